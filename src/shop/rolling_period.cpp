/*
 * Reads the stored end and renews it once reached. The new period counts from now, so periods
 * missed meanwhile are not made up.
 */
#include "shop/rolling_period.h"

#include "core/time/stored_time.h"
#include "engine/math.h"
#include "engine/platform/clock.h"

namespace dusk {

int RollingPeriod::SecondsLeft() const {
  const DateTime now = Clock::TrustedNow();
  DateTime end = StoredTime::ReadTimestamp(key, now);
  if (end <= now) {
    end = now.AddHours(hours);
    StoredTime::WriteTimestamp(key, end);
  }
  return ToInt((end - now).TotalSeconds());
}

}  // namespace dusk
