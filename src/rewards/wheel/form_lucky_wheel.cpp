/*
 * Runs the lucky wheel's screen and pays what a spin wins. `Reward` pays at once and answers with
 * the prize actually given, which may differ from the one asked for when the hero is near the top
 * level. The amount is kept in `unrevealed_`, so the coin and gem labels can hold it back. While
 * `isPlaying` is set, neither way of closing the screen works.
 */
#include "rewards/wheel/form_lucky_wheel.h"

#include "core/util/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "rewards/missions/achievement_data.h"
#include "rewards/opening_hold.h"
#include "rewards/vip/mission_vip.h"
#include "screens/form_tab.h"
#include "screens/home/form_home.h"
#include "screens/motion/move_groups.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "services/reward_ids.h"

namespace dusk {

namespace {

void ShowTopBar(bool shown) { UIManager::instance->formTab->Self()->SetActive(shown); }

// Answers how many the selected hero had room for.
int GrantLevels(int levels) {
  ConfigManager& profile = *ConfigManager::instance;
  // Levels go to a hero that the player has.
  profile.KeepOwnedHeroSelected();
  profile.LvChar.Load();
  const auto hero = static_cast<Hero>(profile.IndexHero.Get());
  // The last entry of a price list is a level still to come.
  const int top = static_cast<int>(profile.CostsOf(hero).size()) - 2;
  // With 12 prices the top is 10, so a hero at level 9 gains 1 of 2 levels. At or above the top
  // the gain is 0.
  const int gained = std::clamp(top - profile.LvChar, 0, levels);
  // Must run before the level is raised, as it is given both the old level and the new one.
  AchievementFactory::RevealLevels(hero, profile.LvChar, profile.LvChar + gained);
  profile.LvChar += gained;
  // The ladder's mission follows Tarok's levels alone.
  if (hero == Hero::Tarok) MissionVIP::instance->OpenASCTarok += gained;
  return gained;
}

}  // namespace

bool FormLuckyWheel::ProcessKey(KeyCode key) {
  if (key != KeyCode::Escape || !isOpened || !escapeKeyBack) return FormBase::ProcessKey(key);
  // The key counts as handled even when this does nothing, as during a spin.
  CloseWheelDone();
  return true;
}

void FormLuckyWheel::Open() {
  ShowTopBar(false);
  HoldMenuWhileOpening(*this, true);
  animSpin->MoveIn();
  FormBase::Open();
}

void FormLuckyWheel::Close() {
  animSpin->MoveOut();
  FormBase::Close();
  ShowTopBar(true);
}

void FormLuckyWheel::GetCoins(Ref<Text> label) {
  // The prize is already in the profile: 2000 coins plus a prize of 500 still show as 2000 while
  // `unrevealed_` holds it.
  const int hidden = unrevealed_.Type == RewardType::Gold ? unrevealed_.Number : 0;
  label->text = Utils::ConvertToMoneyString(ConfigManager::instance->Gold - hidden);
}

void FormLuckyWheel::GetGems(Ref<Text> label) {
  const int hidden = unrevealed_.Type == RewardType::Gem ? unrevealed_.Number : 0;
  label->text = Utils::ConvertToMoneyString(ConfigManager::instance->Gem - hidden);
}

void FormLuckyWheel::SetActiveScan(bool state) {
  if (Scan) Scan->SetActive(state);
}

void FormLuckyWheel::CloseWheel() {
  if (isPlaying || !IsFullyShown()) return;
  Close();
  UIManager::instance->PlaySoundClick();
  UIManager::instance->formHome->Open();
}

void FormLuckyWheel::CloseWheelDone() {
  const UIManager& ui = *UIManager::instance;
  if (!isPlaying && !ui.img_HideTabs->Self()->IsActive()) ui.formTab->OnClickBack();
}

void FormLuckyWheel::WatchToSpin() { KS_Interface::Current->ShowVideoAd(reward::kWheelSpin); }

void FormLuckyWheel::IsPlaying(bool isPlay) {
  isPlaying = isPlay;
  UIManager::instance->ShieldTopBar(isPlay);
}

int FormLuckyWheel::Reward(int id) {
  wasAtTopLevel = false;
  // An id outside the table pays nothing and is returned unchanged.
  if (id < 0 || id >= std::ssize(kPrizes)) return id;
  if (const int levels = kPrizes[id].levels) {
    const int gained = GrantLevels(levels);
    // When only part of the levels fits, the answer is the one-level prize: two levels with room
    // for one give one.
    if (gained > 0) return gained == levels ? id : kOneLevelPrize;
    wasAtTopLevel = true;
    // With no level left to gain, the substitute prize is paid below, and its id is the answer.
    id = kTopLevelPrize;
  }
  const RewardItem& item = kPrizes[id].item;
  item.PayAndReport(kLogPlace);
  unrevealed_ = item;
  // Gold won here also counts toward the VIP mission for coins earned.
  if (item.Type == RewardType::Gold) MissionVIP::instance->CoinEarn += item.Number;
  return id;
}

}  // namespace dusk
