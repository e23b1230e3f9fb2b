/*
 * Attaches shop and advert details to buttons and labels: a click passes through a context
 * component that carries the place and, for purchases, the product.
 */
#include "scenes/shared/service_buttons.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "profile/text/localize_price.h"

namespace dusk {

void NoteVideoPlace(Ref<Object> button, WhereVideoAds where) {
  const auto context = button->Add<SetVideoAdsInforLogManager>();
  context->Where = where;
  // The object must already have its Button, since the handler is added to that component.
  button->Get<Button>()->onClick.Add([context] { context->_Click(); });
}

void NotePurchase(Ref<Object> button, int itemId, WhereLogIAP where) {
  const auto context = button->Add<SetIAPInforLogManager>();
  context->IdProduct = ProductIdOf(itemId);
  context->Where = where;
  button->Get<Button>()->onClick.Add([context] { context->_Click(); });
}

void ShowStorePrice(Ref<Text> label, int itemId) {
  label->Self()->Add<LocalizePrice>(std::string(ProductIdOf(itemId)));
}

}  // namespace dusk
