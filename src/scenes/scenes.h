// The game's scenes, made known to the engine.
#pragma once

namespace dusk {

// Registers every scene and every template that is loaded by path. The first scene is `kStartupScene`.
void RegisterScenes();

}  // namespace dusk
