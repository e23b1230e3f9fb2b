// The way from home into a match: the story maps, the briefing with its versus intro, and the teammate picker.
#pragma once

#include "scenes/menu/menu_scene.h"

namespace dusk {

class PopupLevel;
class PopupRemoveDown;

void AddStoryMap(const MenuScene& scene);
void AddTeammatePicker(const MenuScene& scene);

Ref<PopupLevel> BuildBriefing(const MenuScene& scene);
void AddVersus(Ref<PopupLevel> popup);
Ref<PopupRemoveDown> BuildLevelDrop(Ref<Object> parent);

}  // namespace dusk
