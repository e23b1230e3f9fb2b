// The store inside a match: the currency shop, and the money packs that its end may offer.
#include "scenes/shared/store/store.h"

#include "match/game_manager.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/shared/common_screens.h"
#include "shop/capsules/capsule_odds.h"

namespace dusk {

void AddStore(const BattleScene& scene) {
  GameManager& match = *scene.manager;
  Object::Create("CapsuleSpendingReset")->Add<CapsuleSpendingReset>();
  match.formShops = BuildCurrencyShop(scene.screens, match.popupInfor, WhereLogIAP::ShopInGame).form;
  match.formPackIAP = BuildPackOffer(scene.popups, WhereLogIAP::PackInGame);
  match.popupGiftPack = BuildPackContents(scene.popups);
  match.loadingIAP = kit::Modal(scene.overlay, "PurchaseWait").Hidden();
  AddWaitingSign(match.loadingIAP);
}

}  // namespace dusk
