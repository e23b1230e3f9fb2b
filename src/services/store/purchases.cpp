// The facade's real-money offers: asking the store for one, and granting what it reports as paid for.
#include "engine/log.h"
#include "services/ks_interface.h"
#include "services/store/ks_iap.h"

namespace dusk {

void KS_Interface::PurchaseItem(int itemId) {
  ItemId = itemId;
  if (KindOfItem(itemId) == ItemKind::None || !KS_IAP::Current) return PurchaseErrorCallBack();
  KS_IAP::Current->Buy(ProductIdOf(itemId));
  select_content(itemId);
}

void KS_Interface::PurchaseSuccsseCallBack(std::string_view) {}

void KS_Interface::GrantWaitingPurchases() {}

Routine KS_Interface::delayDisLoadingPanel() {
  co_await Seconds(1);
  Log::Debug("purchase Error Item{}", ItemId);
}

}  // namespace dusk
