/*
 * Gives callers the version string held by the DUSK_VERSION macro.
 */
#include "engine/platform/version.h"

namespace dusk {

const char* GameVersion() { return DUSK_VERSION; }

}  // namespace dusk
