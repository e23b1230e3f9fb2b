// The rewards that bring the player back to the menu: missions, the seven-day gift and the VIP ladder.
#pragma once

#include "scenes/menu/menu_scene.h"

namespace dusk {

class DailyrewardData;
class FormVIP;
class RewardSystem;
class UIMission;

// Adds all of them, with their popups and the new-day handler.
void AddMenuRewards(const MenuScene& scene);

Ref<UIMission> BuildMissions(Ref<Object> parent, Ref<DailyrewardData> tasks);
Ref<RewardSystem> BuildDailyGift(const MenuScene& scene);
Ref<FormVIP> BuildVipScreen(const MenuScene& scene);

}  // namespace dusk
