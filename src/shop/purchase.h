// What the shop's screens share, in the menu and in a match alike.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "profile/hero.h"
#include "rewards/reward_item.h"

namespace dusk {

// Raises a wait panel, the scene's unless one is given, and asks the store. The store's answer lowers it again.
void BeginPurchase(int itemId, Ref<Object> waitPanel = nullptr);

// In the menu: spends the price, or opens the dialog on what is missing. Answers whether it was paid.
bool PayOrGuide(PaymentType currency, int price);

// Opens the scene's reward popup on what was just paid.
void ShowReward(RewardItem reward);

// Activates the object at `index` and deactivates the others.
void ShowOnly(const std::vector<Ref<Object>>& objects, int index);

}  // namespace dusk
