/*
 * Sells a hero from a panel and welcomes the one bought. Init keeps the price and where the panel
 * was opened from; _BuyClick charges that price, hands the hero over, shows the welcome and opens
 * home or the hero shop.
 */
#include "shop/heroes/ui_buy_hero_in_shop_hero.h"

#include "core/sound/sound_manager.h"
#include "core/util/format.h"
#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "screens/home/form_home.h"
#include "screens/ui_manager.h"
#include "shop/heroes/hero_trade.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

// Positions in lstAnimationHero; each hero but Brask gets the first.
int PreviewOf(Hero hero) { return hero == Hero::Brask ? 1 : 0; }

}  // namespace

void UIBuyHeroSuccessfulInShop::Init(Hero bought) {
  ShowOnly(lstAnimationHero, PreviewOf(bought));
  Open();
  popup->Restart();
  SoundManager::PlaySound(Self()->Get<AudioSource>());
}

void UIBuyHeroSuccessfulInShop::_OKClick() {
  UIManager::ClickIfInMenu();
  Close();
}

void UIBuyHeroInShopHero::Init(HeroPrice price, bool isFromHome) {
  heroPrice = price;
  isMenu = isFromHome;
  // Puts away a welcome that may still be open from an earlier purchase.
  SetPopupBuySuccessfulActive(false);
  ShowOnly(lstAnimationHero, PreviewOf(price.Type));
  txtPrice->text = Utils::ConvertToMoneyString(price.Price);
  iconGold->SetActive(price.PaymentType == PaymentType::Gold);
  iconGem->SetActive(price.PaymentType == PaymentType::Gem);
  Open();
}

void UIBuyHeroInShopHero::_BuyClick() {
  // The panel closes before the payment is tried, so it is gone also when that fails; nothing is
  // handed over then.
  _CloseClick();
  if (!PayOrGuide(heroPrice.PaymentType, heroPrice.Price)) return;
  OwnBoughtHero(heroPrice);
  SetPopupBuySuccessfulActive(true);
  UIManager& ui = *UIManager::instance;
  isMenu ? ui.formHome->Open() : ui.OpenFormShopHeroes();
}

void UIBuyHeroInShopHero::SetPopupBuySuccessfulActive(bool state) {
  state ? popupBuySuccessful->Init(heroPrice.Type) : popupBuySuccessful->Close();
}

void UIBuyHeroInShopHero::_CloseClick() {
  UIManager::ClickIfInMenu();
  Close();
}

}  // namespace dusk
