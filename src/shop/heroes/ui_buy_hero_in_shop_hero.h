// The panel that sells Oltar or Brask for coins or gems, and the one that welcomes a hero who was bought.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "profile/hero.h"

namespace dusk {

class Text;
class TweenAnimation;

class UIBuyHeroSuccessfulInShop : public Component {
 public:
  void Init(Hero bought);
  void Open() { Self()->SetActive(true); }
  void Close() { Self()->SetActive(false); }
  void _OKClick();

  Ref<TweenAnimation> popup;
  std::vector<Ref<Object>> lstAnimationHero;  // Oltar, then Brask.
};

class UIBuyHeroInShopHero : public Component {
 public:
  void Init(HeroPrice price, bool isFromHome);
  void Open() { Self()->SetActive(true); }
  void Close() { Self()->SetActive(false); }
  void _BuyClick();
  void _CloseClick();
  void SetPopupBuySuccessfulActive(bool state);

  HeroPrice heroPrice;
  bool isMenu = false;  // Home opened it, not the hero shop.
  Ref<Text> txtPrice;
  Ref<Object> iconGold, iconGem;
  std::vector<Ref<Object>> lstAnimationHero;  // Oltar, then Brask.
  Ref<UIBuyHeroSuccessfulInShop> popupBuySuccessful;
};

}  // namespace dusk
