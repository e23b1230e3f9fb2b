#include "shop/purchase.h"

#include <fmt/core.h>

#include "match/game_manager.h"
#include "rewards/popups/form_gift_reward.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"

namespace dusk {

void BeginPurchase(int itemId, Ref<Object> waitPanel) {
  UIManager::ClickIfInMenu();
  if (!waitPanel) waitPanel = UIManager::instance ? UIManager::instance->obj_panelIAP : GameManager::instance->loadingIAP;
  waitPanel->SetActive(true);
  KS_Interface::Current->PurchaseItem(itemId);
}

void ShowReward(int idGift, int amount) {
  const auto popup = UIManager::instance ? UIManager::instance->formGiftReward : GameManager::instance->formGiftReward;
  popup->Show(idGift, amount);
}

void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

std::string ShortClockText(int seconds) {
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace dusk
