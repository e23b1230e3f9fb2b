/*
 * Builds the store's screens and popups in a fixed order. The currency shop comes before the
 * special packs, because they add their cards to its row of offers.
 */
#include "scenes/menu/store/menu_store.h"

#include "scenes/shared/store/store.h"
#include "screens/ui_manager.h"

namespace dusk {

void AddStore(const MenuScene& scene) {
  UIManager& ui = *scene.ui;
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
