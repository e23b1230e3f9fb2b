// The hero shop: five heroes on a wheel, and the transformation levels of the one in front on a curved list. It sells
// an owned hero's next level, and Oltar and Brask themselves (form_shop_heroes_buy.cpp).
//
// Cells are numbered from 1, as the player sees levels: a hero at stored level L owns the cells up to L + 1. The last
// cell of every list is a level still to come.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "profile/hero.h"
#include "screens/form_base.h"

namespace dusk {

class Button;
class FormNotifiAchie;
class GEAnimShopHeroes;
class Image;
class lookattest;
class PopupBuyHeroes;
class SnapScrollManager;
class SScrollView;
class UIBuyHeroSuccessfulInShop;

class FormShopHeroes : public FormBase {
 public:
  static constexpr int kHeroCount = 5;
  static constexpr float kDegreesPerHero = 360.f / kHeroCount;

  void Open() override;
  void Close() override;
  void OnApplicationQuit() override;

  // The hero on show. The fifth is never the profile's.
  int IndexHero() const { return indexHero_; }
  void SelectHero(int id);
  // Shows that cell's price and power.
  void SetInforTransform(int cell);
  void GoToLevelForSale();

  void BuyTransform();
  void GoPlay();
  // What those two buttons do for each hero. They do nothing unless that hero is on show.
  void BuyTarok() { Buy(Hero::Tarok); }
  void BuyMorrin() { Buy(Hero::Morrin); }
  void BuyOltar() { Buy(Hero::Oltar); }
  void BuyBrask() { Buy(Hero::Brask); }
  void PlayTarokStory() { PlayStory(Hero::Tarok); }
  void PlayMorrinStory() { PlayStory(Hero::Morrin); }
  void PlayOltarStory() { PlayStory(Hero::Oltar); }
  void PlayBraskStory() { PlayStory(Hero::Brask); }

  void OpenShop();
  void BackHome();
  void NextCharacter() { Turn(1); }
  void PrevCharacter() { Turn(-1); }
  void IsMove() { isMoveChar = true; }
  void CompleteMove() { isMoveChar = false; }

  int levelTransform = 1;  // The cell on show.
  int costTranform = 0;
  int Cellindex = 0;  // The list's selected cell, counted from 0.
  bool isMoveChar = false;

  Ref<PopupBuyHeroes> popupSucessBuyheroes;
  Ref<UIBuyHeroSuccessfulInShop> popupBuySuccessful;
  Ref<FormNotifiAchie> formNotifiAchie;
  Ref<Text> txt_Name, txt_Power, txt_ASC, txt_costTransform, txt_sale, txt_Unlock;
  Ref<Image> iconPayment, imgBtnBuy;
  Sprite sprGold, sprGem, sprStory;
  std::array<Sprite, 2> lstSprBtnBuy;  // For a level that is not owned, and for one that is.
  Color colorTextActive, colorTextUnlock;
  Ref<Button> btnSale, btnHome, btnPlay;
  Ref<Object> obj_Charpanel;  // Its first child is the wheel.
  std::vector<Ref<lookattest>> lst_Look;
  Ref<SScrollView> scroll;
  Ref<SnapScrollManager> snapScrollManager;
  Ref<GEAnimShopHeroes> shopAnim;

 private:
  void ShowHero(int hero);
  void GoToCell(int cell);
  void DressModels();
  void SetWheel(float heroesTurned);
  void Turn(int heroes);
  void StopTurning();
  void ShowUnknown();
  void SetColorText(bool isKnown);
  void SetIconPayment(bool isGold);
  // Dresses the buy button for a level that is owned or not. A `bonus` replaces its usual caption.
  void SetTextActive(bool active, const std::string& bonus = {});

  int LastCell() const;
  void PlayStory(Hero hero);
  void Buy(Hero hero);
  void HandlerBuy(bool isHeroOwned);
  void BuyLevel();
  void BuyHero();

  int indexHero_ = 1;
  // The profile follows the hero on show, also one that is not owned; this one is selected again when the shop closes.
  int lastOwnedHero_ = 1;
  Tween turn_;
};

}  // namespace dusk
