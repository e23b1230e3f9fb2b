// What the shop's screens share, in the menu and in a match alike.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace dusk {

// Raises a wait panel, the scene's unless one is given, and asks the store. The store's answer lowers it again.
void BeginPurchase(int itemId, Ref<Object> waitPanel = nullptr);

// Opens the scene's reward popup on what was just paid.
void ShowReward(int idGift, int amount);

// Activates the object at `index` and deactivates the others.
void ShowOnly(const std::vector<Ref<Object>>& objects, int index);

// "7:05:09"
std::string ShortClockText(int seconds);

}  // namespace dusk
