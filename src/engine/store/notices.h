// How the store's notices begin. The rest of each, a path or a cause, is for the log.
#pragma once

namespace dusk {

inline constexpr const char* kDamagedNotice = "Your saved game was damaged";
inline constexpr const char* kUnsavedNotice = "Your progress cannot be saved";  // for want of space on the disk
inline constexpr const char* kRefusedNotice = "Your saved game refuses the game's changes";

}  // namespace dusk
