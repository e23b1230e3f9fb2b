#pragma once

namespace dusk {

class Engine;
class Window;

// Plays the game in real time until it quits.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace dusk
