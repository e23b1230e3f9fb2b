// The menu's carousel of hero packs, and the button on the home screen that opens it.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "profile/hero.h"
#include "shop/hero_packs/hero_pack.h"

namespace dusk {

class UIBoughtHeroPack;

// The heroes whose pack is on offer, in order.
std::vector<Hero> HeroesWithPack();

class UIPackHero : public Component {
 public:
  // Opens on that hero's pack; the others on offer follow it.
  void Init(Hero first);
  void Close() { Self()->SetActive(false); }
  // Grants that hero's pack, whichever one is shown, and starts the show.
  void PurchaseSuccessful(Hero bought);
  // The grants alone, without the show.
  void TarokPurchaseSuccessful() { PackOf(Hero::Tarok)->PurchaseSuccessful(); }
  void MorrinPurchaseSuccessful() { PackOf(Hero::Morrin)->PurchaseSuccessful(); }
  void OltarPurchaseSuccessful() { PackOf(Hero::Oltar)->PurchaseSuccessful(); }
  void BraskPurchaseSuccessful() { PackOf(Hero::Brask)->PurchaseSuccessful(); }
  void _CloseClick();
  void _PreviousClick() { Step(-1); }
  void _NextClick() { Step(1); }

  std::array<Ref<HeroPack>, kPlayableHeroCount> packs;  // By hero.
  Ref<UIBoughtHeroPack> uiBoughtHeroPack;
  Ref<Object> btnPrevious, btnNext;

 private:
  Ref<HeroPack> PackOf(Hero hero) const { return packs.at(static_cast<int>(hero) - 1); }
  void Step(int by);
  void Show(int position);

  std::vector<Hero> order_;
  int position_ = 0;
};

class UIPackOnMenu : public Component {
 public:
  // It shows while any pack is on offer.
  void Init();
  void _Click();

  Ref<UIPackHero> uiPackHero;
};

}  // namespace dusk
