// How the store's notices begin. The rest of each, a path or a cause, is for the log.
#pragma once

namespace dusk {

inline constexpr const char* kDamagedNotice = "Your saved game was damaged";
inline constexpr const char* kUnsavedNotice = "Your progress cannot be saved";

}  // namespace dusk
