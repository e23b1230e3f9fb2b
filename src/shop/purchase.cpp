/*
 * Starts store purchases, takes payments in coins or gems, and shows objects for the shop's
 * screens.
 */
#include "shop/purchase.h"

#include "profile/config_manager.h"
#include "profile/ui_constant.h"
#include "rewards/popups/form_gift_reward.h"
#include "screens/guides/form_guide.h"
#include "services/ks_interface.h"
#include "services/loaded_screens.h"

namespace dusk {

void BeginPurchase(int itemId, Ref<Object> waitPanel) {
  UIManager::ClickIfInMenu();
  (waitPanel ? waitPanel : loaded::WaitPanel())->SetActive(true);
  // Comes after the panel is raised, so that an immediate answer finds it there to lower.
  KS_Interface::Current->PurchaseItem(itemId);
}

// Compares before spending, so a refused payment takes nothing; a balance equal to the price is
// enough. Any currency but Gold is treated as gems.
bool PayOrGuide(PaymentType currency, int price) {
  using namespace UIConstant::GlobalData;
  ConfigManager& profile = *ConfigManager::instance;
  const bool isGold = currency == PaymentType::Gold;
  if ((isGold ? profile.Gold : profile.Gem) < price) {
    UIManager::instance->formGuide->Init(currency, isGold ? GetStringNotEnoughCoin() : GetStringNotEnoughGem());
    return false;
  }
  isGold ? profile.SpendGold(price) : profile.SpendGem(price);
  return true;
}

void ShowReward(RewardItem reward) { loaded::GiftPopup()->Show(reward); }

void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
  // An index outside the list, such as -1, hides them all.
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

}  // namespace dusk
