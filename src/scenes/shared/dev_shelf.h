// The developer's shelf: buttons for what no screen opens. It shows in developer mode and with the cheat form.
#pragma once

#include <string>

#include "engine/ui/action.h"
#include "scenes/shared/scene_layers.h"

namespace dusk {

// Adds nothing unless the developer tools are switched on.
void AddDevEntry(const SceneLayers& scene, const std::string& caption, Action action);

}  // namespace dusk
