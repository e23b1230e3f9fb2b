// A character on a screen.
#pragma once

#include <string>

#include "engine/anim/skeleton.h"
#include "widgets/widget.h"

namespace dusk::kit {

// At scale 1 a hero is about 250 high. Its position is that of the body's centre; Mirror() makes it face left.
Widget<Skeleton> Figure(Ref<Object> parent, std::string_view rig, float scale = 1, const std::string& skin = {},
                        const std::string& animation = "idle");

}  // namespace dusk::kit
