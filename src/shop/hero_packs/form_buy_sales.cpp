/*
 * Offers Tarok's next level at a reduced coin price for a limited time, in the menu and in a
 * match. Init works out the level and price, shows the form and starts the sale if it has not
 * begun; a press on unlock then pays or refuses and closes the form either way. The state of the
 * sale is stored under a key for the next level, going from not started to running to expired.
 * That key follows the hero's stored level, so raising the level switches to another sale.
 */
#include "shop/hero_packs/form_buy_sales.h"

#include <fmt/core.h>

#include "core/settings/data_manager.h"
#include "core/sound/sound_banks.h"
#include "core/util/format.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "profile/variable_system.h"
#include "rewards/missions/achievement_data.h"
#include "rewards/vip/mission_vip.h"
#include "screens/guides/form_guide.h"
#include "screens/motion/anim_ation_hero.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"
#include "shop/hero_packs/timer_manager.h"
#include "shop/hero_packs/ui_pack_hero.h"
#include "shop/heroes/hero_trade.h"

namespace dusk {
namespace {

constexpr int kTarok = static_cast<int>(Hero::Tarok);
constexpr float kShareOfPrice = 0.8f;
constexpr float kFlashDelaySeconds = 0.1f;

// Read from the stored level on each call, so the answer changes as soon as a purchase is granted.
int NextLevel() { return DataManager::GetLevelCharacter(kTarok) + 1; }

}  // namespace

std::string FormBuySales::NextLevelKey() { return VariableSystem::TarokSaleKey(NextLevel()); }

void FormBuySales::Init() {
  const ConfigManager& profile = *ConfigManager::instance;
  // Levels count from 0 in the data and from 1 on the label. With stored level 2, levelCurrent is
  // 3, which picks the cost and power, and the label shows levelActive, 4.
  levelCurrent = NextLevel();
  levelActive = levelCurrent + 1;
  // There must be a cost listed for the next level, so the form is not for a hero at the top
  // level.
  const int price = profile.lstCostTarok.at(levelCurrent);
  // A price of 1000 gives a sale price of 800. The click charges this stored value, so it matches
  // what the label showed.
  costSale = ToInt(static_cast<float>(price) * kShareOfPrice);
  txt_CostDefault->text = Utils::ConvertToMoneyString(price);
  txt_CostSale->text = Utils::ConvertToMoneyString(costSale);
  txt_Soz->text = LevelText(levelActive);
  txt_Power->text = profile.GetHeroPower(Type, levelCurrent);
  Open();
  SetHeroAnimation(levelCurrent);
  SetTimeCownDown();
  SetCountDown();
}

// The sale timer and the pack's own countdown can each end the sale, so they start together and are equally long.
void FormBuySales::SetTimeCownDown() {
  timeCountDownInit = ToInt(TimerManager::current->secondToRefill);
  // Opening the form again during a sale stops here, which keeps the time already used up.
  if (Prefs::GetInt(NextLevelKey()) != kNotStarted) return;
  TimerManager::current->ResetTime();
  ResetAllCountDownTime();
  Prefs::SetInt(NextLevelKey(), kRunning);
}

void FormBuySales::OnClickUnlock() {
  ConfigManager& profile = *ConfigManager::instance;
  if (profile.Gold < costSale) {
    Refuse();
  } else {
    profile.SpendGold(costSale);
    profile.SpendLogManager(true, costSale, "ShopHero", 0);
    Celebrate();
  }
  _CloseClick();
}

void FormBuySales::PurchaseSuccessful() {
  ConfigManager& profile = *ConfigManager::instance;
  // The key has to go before the level rises: afterwards NextLevelKey would name the following
  // level's sale, and this one's state would stay behind.
  Prefs::DeleteKey(NextLevelKey());
  DataManager::SetLevelCharacter(kTarok, levelCurrent);
  // The profile holds a separate level for the hero in use, which would otherwise lag behind.
  if (profile.IndexHero == kTarok) profile.LvChar = levelCurrent;
  AchievementFactory::RevealLevels(Type, levelCurrent - 1, levelCurrent);
  MissionVIP::instance->OpenASCTarok = levelCurrent;
}

// A match and the menu have their own guide and sound objects, so the match is looked for first
// and the menu is used only without one.
void FormBuySales::Refuse() {
  if (const auto match = GameManager::instance) {
    match->soundUI->PlayListSoundUi(SoundUI::kRefuse);
    match->formGuide->Init(PaymentType::Gold, Tr(Key::YouDontEnoughCoinToActive) + "\n" + Tr(Key::ClickShopToBuyCoins));
    return;
  }
  UIManager::instance->formGuide->Init(PaymentType::Gold, UIConstant::GlobalData::GetStringNotEnoughCoin());
  SoundOnMenu::Instance()->PlayListSoundUi(SoundOnMenu::kRefuse);
}

// The menu's carousel grants the level itself, so that its show can start from the level that Tarok had.
void FormBuySales::Celebrate() {
  if (const auto match = GameManager::instance) {
    PurchaseSuccessful();
    match->popupInfor->Show(
        Tr(Phrase("notices.exclaim_above"), Tr(Key::Congratulations),
           Tr(Phrase("notices.bought_level"), levelActive, ConfigManager::instance->GetHeroName(Type))));
    ShowUnlockSuccess();
    match->btn_SaleHeroes->Self()->SetActive(false);
    match->soundUI->PlayListSoundUi(SoundUI::kCoinReward);
    return;
  }
  UIManager::instance->uiPackHero->PurchaseSuccessful(Type);
  SoundOnMenu::Instance()->PlayListSoundUi(SoundOnMenu::kLevelBought);
}

// Switching the fade off first makes the later activation a real change even if it was already on.
void FormBuySales::ShowUnlockSuccess() {
  img_FadeUi->SetActive(false);
  After(kFlashDelaySeconds, [this] { img_FadeUi->SetActive(true); });
}

void FormBuySales::SetHeroAnimation(int level) { heroAnimation->SetSkinLevel(level); }

// In the menu the form sits with the hero pack screen, which has to close along with it.
void FormBuySales::_CloseClick() {
  Close();
  if (UIManager::instance) UIManager::instance->uiPackHero->_CloseClick();
}

void FormBuySales::_DoneCountDownTime() {
  // After a purchase the key already names the next level, so a countdown that ends late does not
  // expire a sale that has not begun.
  if (Prefs::GetInt(NextLevelKey()) == kNotStarted) return;
  // Both timers may arrive here. The second finds the sale expired and the form closed, and merely
  // repeats the same state.
  Prefs::SetInt(NextLevelKey(), kExpired);
  if (Self()->IsActiveInHierarchy()) _CloseClick();
  if (GameManager::instance) return GameManager::instance->btn_SaleHeroes->Self()->SetActive(false);
  UIManager::instance->uiPackOnMenu->Init();
}

}  // namespace dusk
