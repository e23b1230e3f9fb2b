// The social network's SDK. The game only ever starts it, and the built-in one contacts nobody.
#pragma once

#include "engine/log.h"

namespace dusk::SocialSdk {

inline void Init() { Log::Debug("the social SDK has started"); }

}  // namespace dusk::SocialSdk
