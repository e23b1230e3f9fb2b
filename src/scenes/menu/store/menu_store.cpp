#include "scenes/menu/store/menu_store.h"

#include "scenes/shared/store/store.h"
#include "screens/ui_manager.h"

namespace dusk {

void AddStore(const MenuScene& scene) {
  UIManager& ui = *scene.ui;
  // The top bar can open the shop from the capsule screen, which then waits beneath it.
  AddCapsules(scene);
  const CurrencyShop shop = BuildCurrencyShop(scene.screens, ui.popupInfor, WhereLogIAP::ShopMenu);
  ui.formcoins = shop.form;
  AddSpecialPacks(scene, shop.offers);
  AddPassLevelPack(scene);
  AddPackCarousel(scene);
  ui.formPackIAP = BuildPackOffer(scene.popups, WhereLogIAP::PackMenu);
  ui.popupGiftPack = BuildPackContents(scene.popups);
  AddOldCapsuleOpener(scene);
}

}  // namespace dusk
