// The menu's screens that sell heroes and their levels.
#pragma once

#include "scenes/menu/menu_scene.h"

namespace dusk {

class FormShopHeroes;

void AddHeroShop(const MenuScene& scene);
// The shop's two carousels, and the popups that finish its purchases.
void AddHeroWheel(Ref<Object> page, Ref<FormShopHeroes> shop);
Ref<Object> AddLevelList(Ref<Object> page, Ref<FormShopHeroes> shop);
void AddHeroShopPopups(const MenuScene& scene);

// The pack carousel, its button on the home screen and its show.
void AddHeroPacks(const MenuScene& scene);

}  // namespace dusk
