/*
 * `Awake` finds the label that `Retrieve` writes to, so it has to run before `OnEnable` and
 * `Start`, which both set the price.
 */
#include "profile/text/localize_price.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "services/store/ks_iap.h"

namespace dusk {

void LocalizePrice::Awake() { localizePrice = Self()->Get<Text>(); }

void LocalizePrice::OnEnable() {
  KS_IAP::LocalizedPrice();
  Retrieve();
}

void LocalizePrice::Retrieve() { localizePrice->text = KS_IAP::Localized(idProduct); }

}  // namespace dusk
