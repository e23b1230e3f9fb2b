/*
 * Keeps the wheel, the curved list and the labels in step with the hero on show, indexHero_.
 * SelectHero writes a playable hero through to the profile, ShowHero rebuilds the list, and
 * GoToCell scrolls it and has SetInforTransform fill in the labels. That last step leaves the cell
 * and its price in levelTransform and costTranform, from which the buy button later charges, so it
 * has to run again after a change of hero or level. Turn only animates the wheel: indexHero_ stays
 * as it is until SelectHero is called.
 */
#include "shop/heroes/form_shop_heroes.h"

#include <fmt/core.h>

#include "core/settings/data_manager.h"
#include "core/util/format.h"
#include "engine/data/text_case.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "screens/menu_background.h"
#include "screens/motion/move_groups.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "shop/heroes/carousel/lookattest.h"
#include "shop/heroes/carousel/s_scroll_view.h"
#include "shop/heroes/hero_trade.h"
#include "shop/heroes/ui_buy_hero_in_shop_hero.h"

namespace dusk {
namespace {

constexpr int kTarok = static_cast<int>(Hero::Tarok);
constexpr int kMorrin = static_cast<int>(Hero::Morrin);
constexpr int kLessonCoins = 2000;
constexpr int kLessonListIndex = 3;
constexpr int kPowerOfFreeLevel = 20000;
constexpr float kHomeHeldSeconds = 1;
constexpr float kBackHomeSeconds = 0.1f;
constexpr float kTurnSeconds = 0.45f;
constexpr Color kUnknownColor = Color::Hex(0x564d4d);

bool IsLessonDue() {
  const ConfigManager& profile = *ConfigManager::instance;
  return ShopLesson::step == ShopLesson::kBuy && profile.IndexHero == kTarok && profile.LvChar <= 1 &&
         profile.Gold >= kLessonCoins;
}

std::string ComingText() { return ToUpper(Tr(Key::Coming)) + "..."; }

}  // namespace

void FormShopHeroes::Open() {
  UIManager& ui = *UIManager::instance;
  ConfigManager& profile = *ConfigManager::instance;
  // Morrin joins with his first transformation.
  if (UIManager::IsHeroOwned(kMorrin) && DataManager::GetLevelCharacter(kMorrin) == 0) {
    // DressModels reads the stored level, so it is raised before SelectHero below. Morrin then
    // owns cells 1 and 2.
    DataManager::SetLevelCharacter(kMorrin, 1);
  }
  FormBase::Open();
  btnHome->interactable = false;
  After(kHomeHeldSeconds, [this] { btnHome->interactable = true; });
  ui.FadeOutLoadingUI();
  shopAnim->MoveIn();
  profile.SetMapMenu(MenuBackground::kHeroes);
  if (const auto services = KS_Interface::Current; services && services->saleEnable == 1) {
    btnSale->Self()->SetActive(true);
    txt_sale->text = fmt::format("{}%", services->propo_sale);
  }

  obj_Charpanel->SetActive(false);
  // Hero 1 stands at angle 0, hence the - 1: hero 3 gives 2 * 72 = 144 degrees.
  SetWheel(static_cast<float>(profile.IndexHero - 1));
  obj_Charpanel->SetActive(true);
  // The fallback for Close. It is set before SelectHero, which replaces it if the profile's hero
  // is owned.
  lastOwnedHero_ = kTarok;
  SelectHero(profile.IndexHero);
  if (!IsLessonDue()) return;

  // Counted from 0, so this is cell 4. With Tarok at stored level 0 or 1 the cell for sale is 2 or
  // 3, so the list starts out past it.
  scroll->GoToIndex(kLessonListIndex);
  ui.formTut->idTut = FormTut::kScrollShop;
  ui.formTut->Open();
}

void FormShopHeroes::Close() {
  // Only an owned hero stays selected: the last one that was on show.
  if (!UIManager::IsHeroOwned(ConfigManager::instance->IndexHero)) SelectHero(lastOwnedHero_);
  StopTurning();
  shopAnim->MoveOUt();
  obj_Charpanel->SetActive(false);
  FormBase::Close();
}

// Quitting goes through Close too, so that a hero who is only on show does not stay the profile's
// selection.
void FormShopHeroes::OnApplicationQuit() {
  if (isOpened) Close();
}

// An id above kPlayableHeroCount is shown but never reaches the profile: its labels are unknown
// and play is disabled. For the others the list opens on the highest owned cell, so LvChar 2 leads
// to cell 3.
void FormShopHeroes::SelectHero(int id) {
  ConfigManager& profile = *ConfigManager::instance;
  const bool isPlayable = id <= kPlayableHeroCount;
  if (isPlayable) {
    profile.IndexHero = id;
    profile.GetDataChar();
    if (UIManager::IsHeroOwned(id)) lastOwnedHero_ = id;
  }
  ShowHero(id);
  btnPlay->interactable = isPlayable;
  if (isPlayable) return GoToCell(profile.LvChar + 1);

  txt_ASC->text = LevelText(1);
  ShowUnknown();
  SetTextActive(false, ComingText());
  scroll->ResetPosition();
}

void FormShopHeroes::ShowHero(int hero) {
  // LastCell and SetInforTransform look prices up by this index, so it changes before a cell is
  // shown.
  indexHero_ = hero;
  snapScrollManager->SetMaxCell(hero);
  snapScrollManager->UpdateData();
  txt_Name->text = ConfigManager::instance->GetHeroName(hero - 1);
  DressModels();
}

// Whatever they last tried on, the heroes go back to the level that they own.
void FormShopHeroes::DressModels() {
  for (int hero = 1; hero <= kPlayableHeroCount; ++hero) {
    lst_Look[hero - 1]->Wear(UIManager::IsHeroOwned(hero) ? DataManager::GetLevelCharacter(hero) : 0);
  }
}

// The list counts from 0 and cells from 1. The labels are filled in directly, without waiting for
// the list to report where it stopped.
void FormShopHeroes::GoToCell(int cell) {
  scroll->GoToIndex(cell - 1);
  SetInforTransform(cell);
}

// At stored level 1 cells 1 and 2 are owned, so cell 3 is the one for sale.
void FormShopHeroes::GoToLevelForSale() { GoToCell(ConfigManager::instance->LvChar + 2); }

int FormShopHeroes::LastCell() const {
  return static_cast<int>(ConfigManager::instance->CostsOf(static_cast<Hero>(indexHero_)).size());
}

// Leaves early for a hero without prices, because std::clamp needs an upper bound of at least 1.
// On the last cell costTranform keeps its former value; HandlerBuy turns that cell away before it
// would charge it.
void FormShopHeroes::SetInforTransform(int cell) {
  const ConfigManager& profile = *ConfigManager::instance;
  if (LastCell() == 0) return;
  const bool isHeroOwned = UIManager::IsHeroOwned(indexHero_);
  levelTransform = std::clamp(cell, 1, LastCell());
  txt_ASC->text = LevelText(levelTransform);

  if (levelTransform == LastCell()) {
    ShowUnknown();
    return SetTextActive(false, isHeroOwned ? ComingText() : "");
  }
  // A level has its power whoever owns the hero; the price says how the hero, or else the level, is got.
  const int levelCost = profile.CostsOf(static_cast<Hero>(indexHero_))[levelTransform - 1];
  // Power is worked out from the price, which would give 0 for a free level, so that one shows a
  // fixed power.
  txt_Power->text = levelCost == 0 ? Utils::ConvertToMoneyString(kPowerOfFreeLevel) : PowerText(levelCost);
  const HeroPrice heroPrice = profile.GetHeroPrice(indexHero_);
  // Until the hero is owned, each cell but the last carries the price of the hero, not of the
  // level. Levels cost gold; a hero may cost gems.
  costTranform = isHeroOwned ? levelCost : heroPrice.Price;
  if (isHeroOwned || indexHero_ != kMorrin) {
    SetIconPayment(isHeroOwned || heroPrice.PaymentType == PaymentType::Gold);
    txt_costTransform->text = costTranform == 0 ? ToUpper(Tr(Key::Free)) : Utils::ConvertToMoneyString(costTranform);
  } else {
    iconPayment->sprite = sprStory;  // Morrin is not sold: he joins when he is beaten in Tarok's story.
    txt_costTransform->text = Tr(Phrase("heroes.beat_him"));
  }
  SetColorText(true);
  SetTextActive(isHeroOwned && levelTransform <= profile.LvChar + 1);
}

void FormShopHeroes::ShowUnknown() {
  txt_costTransform->text = "?????????";
  txt_Power->text = "????????";
  SetColorText(false);
}

void FormShopHeroes::SetColorText(bool isKnown) {
  for (const auto label : {txt_Power, txt_costTransform, txt_ASC}) label->color = isKnown ? kWhite : kUnknownColor;
}

void FormShopHeroes::SetIconPayment(bool isGold) { iconPayment->sprite = isGold ? sprGold : sprGem; }

void FormShopHeroes::SetTextActive(bool active, const std::string& bonus) {
  txt_Unlock->text = bonus.empty() ? ToUpper(Tr(active ? Key::Actived : Key::Unlock)) : bonus;
  txt_Unlock->color = active ? colorTextActive : colorTextUnlock;
  imgBtnBuy->sprite = lstSprBtnBuy[active ? 1 : 0];
}

void FormShopHeroes::SetWheel(float heroesTurned) {
  obj_Charpanel->Child(0)->SetLocalEulerAngles({0, heroesTurned * kDegreesPerHero, 0});
}

// Refuses while a turn is running or the shop is closed. The start is captured once, so a
// SelectHero during the turn does not shift it. Going round needs no special case: from hero 5 a
// step forward runs from 288 to 360 degrees, which is hero 1's place again.
void FormShopHeroes::Turn(int heroes) {
  if (isMoveChar || !isOpened) return;
  IsMove();
  turn_ = Animate(Self(), kTurnSeconds,
                  [this, from = indexHero_ - 1, heroes](float t) {
                    SetWheel(static_cast<float>(from) + static_cast<float>(heroes) * t);
                  })
              .Ease(Ease::InOutSine)
              .OnComplete(this, [this] { CompleteMove(); });
}

// Clears isMoveChar itself, since a flag left set would make Turn refuse from then on. The wheel
// stays at the angle it had reached, so the caller has to set it if it remains in view.
void FormShopHeroes::StopTurning() {
  turn_.Kill();
  CompleteMove();
}

void FormShopHeroes::GoPlay() {
  UIManager::instance->PlaySoundClick();
  if (indexHero_ <= kPlayableHeroCount) PlayStory(static_cast<Hero>(indexHero_));
}

void FormShopHeroes::PlayStory(Hero hero) {
  if (static_cast<int>(hero) != indexHero_) return;
  UIManager& ui = *UIManager::instance;
  if (UIManager::IsHeroOwned(indexHero_)) {
    if (indexHero_ == kTarok && ShopLesson::step == ShopLesson::kPlayInShop) ShopLesson::step = ShopLesson::kOpeningMap;
    // The shop closes only if the story did open.
    if (ui.OpenStorySingle(indexHero_)) Close();
  } else if (indexHero_ == kMorrin) {
    ui.popupInfor->Show(UIConstant::GlobalData::GetStringNotifiKillMorrinFirst());
  } else {
    ui.uiBuyHeroInShop->Init(ConfigManager::instance->GetHeroPrice(indexHero_), false);
  }
}

void FormShopHeroes::OpenShop() { UIManager::instance->OpenShopCoins(); }

void FormShopHeroes::BackHome() {
  After(kBackHomeSeconds, [this] {
    // The shop may have closed during the delay, so this is asked again.
    if (isOpened) UIManager::instance->BackMain();
  });
}

}  // namespace dusk
