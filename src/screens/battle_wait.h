// What the loading screen and the versus intro both do while the player waits for a battle.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "profile/text/key.h"

namespace dusk {

class Image;
class Text;

// One of the tips from the first to `last`.
std::string RandomTip(Key last);
// Shows another of them every few seconds, for a while.
Routine RotateTips(Ref<Text> label, Key last);
// Leaves a moment to read, then loads the scene and shows how far that has come.
Routine LoadWithProgress(std::string scene, Ref<Image> bar, Ref<Text> percent);

}  // namespace dusk
