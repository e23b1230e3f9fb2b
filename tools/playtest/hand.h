// The scripted player's hand. All that it does enters the game as input events.
#pragma once

#include <string>

#include "engine/input/input_event.h"

namespace dusk::playtest {

class Session;

// These take effect in the next frame. Points are screen pixels from the bottom left.
void FingerDown(Vec2 point, int finger = 0);
void FingerMove(Vec2 point, int finger = 0);
void FingerUp(Vec2 point, int finger = 0);
void PressKey(KeyCode key);
void TypeText(std::string text);

// These play until they are done. A finger that rests before it lifts leaves a list without momentum.
void Drag(Session& session, Vec2 from, Vec2 to, double seconds, double restSeconds = 0);
void Press(Session& session, Vec2 point, double seconds = 0.05);
// Presses the first control of that name that can be pressed within the time, scrolling to it if need be.
bool Tap(Session& session, const std::string& name, double withinSeconds);

}  // namespace dusk::playtest
