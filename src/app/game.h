#pragma once

#include <memory>

#include "engine/engine.h"

namespace dusk {

// Starts the game as a new process would: builds the engine and asks for the first scene, which the first step loads.
// Throws std::runtime_error when the profile cannot be opened. To end the game, call `Quit` and destroy the engine.
std::unique_ptr<Engine> LaunchGame(EngineOptions options);

}  // namespace dusk
