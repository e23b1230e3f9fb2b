/*
 * Chooses the clock on each call by a stored setting; when missing, it counts as on.
 */
#include "core/time/game_clock.h"

#include "engine/platform/clock.h"
#include "engine/store/prefs.h"

namespace dusk::GameClock {

DateTime Now() { return Prefs::GetInt(kUseTrustedTimeKey, 1) > 0 ? Clock::TrustedNow() : Clock::Now(); }

}  // namespace dusk::GameClock
