// What the hero shop's buy button does.
#include <fmt/core.h>

#include "engine/data/text_case.h"
#include "engine/ui/text.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"
#include "profile/hero_pack_grant.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "rewards/missions/achievement_data.h"
#include "rewards/vip/mission_vip.h"
#include "screens/form_tab.h"
#include "screens/notices/form_notifi_achie.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "shop/heroes/carousel/s_scroll_view.h"
#include "shop/heroes/form_shop_heroes.h"
#include "shop/heroes/hero_trade.h"
#include "shop/heroes/popup_buy_heroes.h"
#include "shop/heroes/ui_buy_hero_in_shop_hero.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

// Read at indexHero_ - 1, so the order is that of the hero ids. A playable hero without an entry
// would make at() throw.
constexpr std::array kUpgradePlaces{"UpgradeTarok", "UpgradeMorrin", "UpgradeOltar", "UpgradeBrask"};

void Tell(std::string message) { UIManager::instance->popupInfor->Show(std::move(message)); }

// Runs once the payment has gone through, and moves the lesson on only from kBuy, so other
// purchases leave it alone.
void AdvanceLesson() {
  if (ShopLesson::step != ShopLesson::kBuy) return;
  ShopLesson::step = ShopLesson::kConfirm;
  const UIManager& ui = *UIManager::instance;
  ui.formTab->idTab = TabId::kHeroShop;
  ui.formTab->tab_Prev = TabId::kHome;
  CloseIfOpen(ui.formTut);
}

}  // namespace

void FormShopHeroes::BuyTransform() {
  UIManager::instance->PlaySoundClick();
  if (indexHero_ > kPlayableHeroCount) return Tell(UIConstant::GlobalData::GetStringComingSoon());
  Buy(static_cast<Hero>(indexHero_));
}

void FormShopHeroes::Buy(Hero hero) {
  if (static_cast<int>(hero) != indexHero_) return;
  const bool isHeroOwned = UIManager::IsHeroOwned(indexHero_);
  if (hero == Hero::Morrin && !isHeroOwned) {
    return Tell(UIConstant::GlobalData::GetStringNotifiKillMorrinFirst());
  }
  HandlerBuy(isHeroOwned);
}

// Only one cell can be bought at a time. For an owned hero at stored level 1 that is cell 3, as 1
// and 2 are owned; a hero not yet owned is bought on cell level + 1. Higher cells name the one to
// unlock first, and lower ones do nothing.
void FormShopHeroes::HandlerBuy(bool isHeroOwned) {
  const int level = ConfigManager::instance->LvChar;
  const int cellForSale = level + (isHeroOwned ? 2 : 1);
  // Comes before the other checks, so the last cell is refused even when it is next in line.
  if (levelTransform == LastCell()) return Tell(UIConstant::GlobalData::GetStringComingSoon());
  if (levelTransform > cellForSale) {
    return Tell(Tr(Phrase("notices.unlock_level_first"), cellForSale));
  }
  if (levelTransform < cellForSale) return;

  const HeroPrice heroPrice = ConfigManager::instance->GetHeroPrice(indexHero_);
  // Charges the price that SetInforTransform put on show. If this fails, neither lesson, wheel nor
  // profile has been touched.
  if (!PayOrGuide(isHeroOwned ? PaymentType::Gold : heroPrice.PaymentType, costTranform)) return;
  AdvanceLesson();
  // A wheel that turned on would change the hero under the show.
  StopTurning();
  // A stopped turn can leave the wheel between two heroes, so it is put squarely on the one just
  // paid for.
  SetWheel(static_cast<float>(indexHero_ - 1));
  isHeroOwned ? BuyLevel() : BuyHero();
}

void FormShopHeroes::BuyLevel() {
  ConfigManager& profile = *ConfigManager::instance;
  const auto hero = static_cast<Hero>(indexHero_);
  profile.SpendLogManager(true, costTranform, kUpgradePlaces.at(indexHero_ - 1), levelTransform);
  // The stored level is one below the cell: buying cell 3 stores 2. HandlerBuy lets only the next
  // cell through, so LvChar - 1 below is the level held before.
  profile.LvChar = levelTransform - 1;

  if (hero == Hero::Tarok) MissionVIP::instance->OpenASCTarok = profile.LvChar.Get();
  if (hero == Hero::Morrin) SettleMorrinOffer();
  if (hero == Hero::Tarok || hero == Hero::Morrin) KS_Interface::Current->UnlockTransform(levelTransform, indexHero_);
  for (const Achievement& reached : AchievementFactory::RevealLevels(hero, profile.LvChar - 1, profile.LvChar)) {
    formNotifiAchie->Open();
    formNotifiAchie->txt_des->text = reached.StrInfor;
  }
  // The cell is the same, but it is owned now, so its caption and button have to be drawn again.
  // The popup then reads its cell from levelTransform.
  GoToCell(levelTransform);
  popupSucessBuyheroes->Open();
}

void FormShopHeroes::BuyHero() {
  // The price is fetched before ownership changes and serves both the handover and the welcome
  // panel.
  const HeroPrice paid = ConfigManager::instance->GetHeroPrice(indexHero_);
  OwnBoughtHero(paid);
  // A bought hero starts at stored level 0, which owns cell 1.
  ConfigManager::instance->LvChar = 0;
  popupBuySuccessful->Init(paid.Type);
  UIManager::instance->OpenFormShopHeroes();
}

}  // namespace dusk
