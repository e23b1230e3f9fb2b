/*
 * Keeps the store's price texts and hands its answers to the facade. The first instance to wake
 * connects itself to the store and then loads the prices.
 */
#include "services/store/ks_iap.h"

#include "core/scene/singleton.h"
#include "services/ks_interface.h"

namespace dusk {

void KS_IAP::LocalizedPrice() {
  if (Current) Current->prices_ = Current->store_->Prices();
}

std::string KS_IAP::Localized(std::string_view productId) {
  if (!Current) return {};
  const auto price = Current->prices_.find(productId);
  return price == Current->prices_.end() ? std::string() : price->second;
}

void KS_IAP::Awake() {
  // A later instance leaves here, before it could replace the first one's handlers.
  if (!KeepFirstInstance(Current, this)) return;
  store_->onCompleted = [self = Ref(this)](const std::string& productId, const std::string& transactionId) {
    // The store may answer after this component has gone.
    if (self) self->Complete(productId, transactionId);
  };
  store_->onFailed = [] {
    if (KS_Interface::Current) KS_Interface::Current->PurchaseErrorCallBack();
  };
  LocalizedPrice();
}

void KS_IAP::Complete(const std::string& productId, const std::string& transactionId) {
  // Without a receipt a report cannot be told from a repeat, and each purchase is reported once.
  if (transactionId.empty() || completed_.insert(transactionId).second) {
    KS_Interface::Current->PurchaseSuccsseCallBack(productId);
  }
}

}  // namespace dusk
