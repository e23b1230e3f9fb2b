/*
 * Keeps the end of a wait both in memory and in the settings, measured on the trusted clock. Start
 * writes the end, Load takes it up again, and Expire clears it when its moment has come.
 */
#include "shop/cooldown.h"

#include <algorithm>

#include "core/time/stored_time.h"
#include "engine/math.h"
#include "engine/platform/clock.h"
#include "engine/store/prefs.h"

namespace dusk {

void Cooldown::Start(float seconds) {
  end_ = Clock::TrustedNow().AddSeconds(seconds);
  form_ == Form::Packed ? StoredTime::WriteTimestamp(key_, *end_) : StoredTime::WriteDateTime(key_, *end_);
}

void Cooldown::Load() {
  end_ = form_ == Form::Packed ? StoredTime::ReadTimestamp(key_) : StoredTime::ReadDateTime(key_);
  if (!end_ || *end_ <= Clock::TrustedNow()) Clear();
}

bool Cooldown::Expire() {
  // The end itself counts as passed, as it does in Load.
  if (!end_ || *end_ > Clock::TrustedNow()) return false;
  Clear();
  return true;
}

int Cooldown::SecondsLeft() const {
  // Between the end and the next Expire the difference is negative, hence the floor of 0.
  return end_ ? std::max(ToInt((*end_ - Clock::TrustedNow()).TotalSeconds()), 0) : 0;
}

void Cooldown::Clear() {
  end_.reset();
  Prefs::SetString(key_, "");
}

}  // namespace dusk
