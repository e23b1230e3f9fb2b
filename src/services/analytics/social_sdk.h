// The social network's SDK. The game only ever starts it, once a run, and the built-in one contacts nobody.
#pragma once

#include <utility>

#include "engine/log.h"

namespace dusk::SocialSdk {

inline void Init() {
  static bool started = false;
  if (std::exchange(started, true)) return;
  Log::Debug("the social SDK has started");
}

}  // namespace dusk::SocialSdk
