#pragma once

namespace dusk {

// The project's version, such as "1.0.0".
const char* GameVersion();

}  // namespace dusk
