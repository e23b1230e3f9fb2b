// The rewards that bring the player back to the menu: missions, the seven-day gift, the VIP ladder, the prize
// wheel and the videos.
#pragma once

#include "scenes/menu/menu_scene.h"

namespace dusk {

class DailyrewardData;
class FormFreeCoins;
class FormLuckyWheel;
class FormVIP;
class RewardSystem;
class UIMission;
class UIWatchVideoGetGift;

// Adds all of them, with their popups and the new-day handler.
void AddMenuRewards(const MenuScene& scene);

Ref<UIMission> BuildMissions(Ref<Object> parent, Ref<DailyrewardData> tasks);
Ref<RewardSystem> BuildDailyGift(const MenuScene& scene);
Ref<FormVIP> BuildVipScreen(const MenuScene& scene);
Ref<FormFreeCoins> BuildFreeRewards(const MenuScene& scene);
Ref<FormLuckyWheel> BuildWheelScreen(const MenuScene& scene);
Ref<UIWatchVideoGetGift> BuildVideoGifts(Ref<Object> parent);
// Only the developer's shelf opens it.
void AddBetGame(const MenuScene& scene);

}  // namespace dusk
