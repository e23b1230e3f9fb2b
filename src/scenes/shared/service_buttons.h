// What a screen's builder adds to its video and buy buttons, after it has bound them.
#pragma once

#include "services/button_context.h"
#include "services/reward_ids.h"
#include "services/store/catalog.h"

namespace dusk {

class Text;

// A press on the button notes the place, and the product, that the logging server will be told.
void NoteVideoPlace(Ref<Object> button, WhereVideoAds where);
void NotePurchase(Ref<Object> button, int itemId, WhereLogIAP where);
// Makes the label show the store's price of the item.
void ShowStorePrice(Ref<Text> label, int itemId);

}  // namespace dusk
