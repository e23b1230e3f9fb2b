#include "profile/text/localize_price.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace dusk {

void LocalizePrice::Awake() { localizePrice = Self()->Get<Text>(); }

void LocalizePrice::OnEnable() {
  StorePrices::Refresh();
  Retrieve();
}

void LocalizePrice::Retrieve() { localizePrice->text = StorePrices::TextOf(idProduct); }

}  // namespace dusk
