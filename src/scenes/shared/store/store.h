// The store's screens that both scenes have, and the pieces that all its screens are made of.
#pragma once

#include <vector>

#include "scenes/shared/service_buttons.h"
#include "widgets/kit.h"

namespace dusk {

class FormCoins;
class FormPackIAP;
class ParticleSystem;
class PopupGiftPack;
class PopupInfor;
class RevealPopup;

// Cards on the page of offers have this size.
inline constexpr Vec2 kOfferCardSize{280, 800};

struct CurrencyShop {
  Ref<FormCoins> form;
  Ref<Object> offers;  // A row that takes more cards.
};

CurrencyShop BuildCurrencyShop(Ref<Object> parent, Ref<PopupInfor> message, WhereLogIAP where);
Ref<FormPackIAP> BuildPackOffer(Ref<Object> parent, WhereLogIAP where);
Ref<PopupGiftPack> BuildPackContents(Ref<Object> parent);

// Binds a button and has it show the store's price of the item; the second makes a new one.
kit::Widget<Button> SellWith(kit::Widget<Button> button, Action buy, int itemId, WhereLogIAP where);
kit::Widget<Button> BuyButton(Ref<Object> parent, kit::Tone tone, Action buy, int itemId, WhereLogIAP where);
// Draws a line through the middle of a label.
void StrikeOut(Ref<Object> label, float width);
// A burst that says how much more a pack holds; the main component is the figure.
kit::Widget<Text> ExtraBurst(Ref<Object> parent, float side, const kit::Words& percent = {});
// Coloured sparks that fly out and fall, each time they are played.
Ref<ParticleSystem> SparkBurst(Ref<Object> parent, int count, float speed);

// Gives a popup its heading, sounds and OK button, for rewards that take up that much height.
void DressReveal(Ref<RevealPopup> popup, Action ok, float height);
// Hides a cell, and lets it spring out when its turn comes.
Ref<Object> RevealCell(Ref<Object> cell);

}  // namespace dusk
