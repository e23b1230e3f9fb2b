// The settlement of a match: progress, counters and everything that it pays. It runs in one frame, so the store takes
// all of it or none.
#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "core/random/random_by_weight.h"
#include "core/settings/data_manager.h"
#include "core/util/format.h"
#include "engine/anim/animator.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/result/form_end_game.h"
#include "match/result/form_unlock_morrin.h"
#include "match/result/log_place.h"
#include "match/result/popup_watch_ads.h"
#include "match/tutorial/form_tut.h"
#include "match/tutorial/guide_tutorial_in_game.h"
#include "profile/config_manager.h"
#include "profile/level_rewards.h"
#include "rewards/missions/achievement_data.h"
#include "rewards/vip/mission_vip.h"
#include "screens/story/briefing_rules.h"
#include "services/ks_interface.h"

namespace dusk {
namespace {

constexpr int kTarok = static_cast<int>(Hero::Tarok);
constexpr int kMorrin = static_cast<int>(Hero::Morrin);
constexpr int kLevelThatUnlocksMorrin = 7;
// Paid twice over, it is the price of the transformation that the hero-shop lesson buys.
constexpr int kFirstWinCoins = 1000;

constexpr int kCountUpCoins = 10, kDoubledCountUpCoins = 15;
constexpr float kCountUpDelaySeconds = 0.5f, kSecondsPerCoin = 0.1f;

// Where each of `kExtraRewards` goes. Gems are paid in the level's amount; the others one item, whatever their label
// says.
constexpr std::array kLootBalances{&ConfigManager::Gem, &ConfigManager::HPBooster, &ConfigManager::DMGBooster,
                                   &ConfigManager::CapsuleNormal, &ConfigManager::CapsuleRare};

// A failure costs the player that step only.
template <class Step>
void TryStep(std::string_view failureEvent, Step step) {
  try {
    step();
  } catch (const std::exception&) {
    KS_Interface::Current->LogEventCustom(failureEvent);
  }
}

void Reveal(int achievement) { AchievementFactory::SaveReveal(achievement, AchievementData::instance->lst()); }

// Opens the next level when the furthest one was won, and answers the hero's furthest level.
int AdvanceStory(ConfigManager& profile) {
  const int hero = profile.IndexHero;
  const int furthest = ConfigManager::StoredLevelMax(hero);
  if (furthest != profile.LevelSelected) return furthest;

  if (furthest < ConfigManager::StoryLevelRange(hero).max) {
    profile.LevelMax = furthest + 1;
    KS_Interface::Current->level_up(furthest + 1, hero);
    return furthest + 1;
  }
  if (hero == kTarok) {
    Prefs::SetInt("level100passed", 1);
    Reveal(AchievementFactory::kTarokStoryComplete);
  }
  if (hero == kMorrin) Prefs::SetInt("level100passed_morrin", 1);
  return furthest;
}

}  // namespace

void GameManager::SetInforEndGame() {
  if (!configManager) configManager = ConfigManager::instance;
  ConfigManager& profile = *configManager;
  profile.LevelPre = profile.LevelCurrent;
  ++profile.CountMatch;
  PromoteOtherGame();
  profile.LevelLogManager(ToInt<int>(TimeGamePlay), isWin);

  formEndGame->obj_FrameWin->SetActive(isWin);
  formEndGame->obj_frameLose->SetActive(!isWin);
  // As the briefing told them, before this win opens the next level.
  const int enemyCoins =
      isWin ? EnemyCoins(profile.IndexHero, profile.LevelSelected, profile.LevelMax, gameView->levelData.soBoss) : 0;
  const int furthest = isWin ? AdvanceStory(profile) : 0;
  isWin ? SettleWin(furthest, enemyCoins) : SettleLoss();
  OfferMoneyPacks(furthest);
  AskForRating(furthest);

  goldAll = goldEarns + goldLevel;
  profile.Gold += goldAll;
  // The VIP ladder counts as earned all the coins that the result screen's total shows.
  MissionVIP::instance->CoinEarn += goldAll;
  CheckSaleTransforms();

  formEndGame->Open();
  formEndGame->ShowReward();
  formEndGame->CheckDaily();
  // The total is all the coins that the screen shows paid, the first-win bonus among them.
  CountUpTo(goldAll + firstWinCoins_, kCountUpCoins);

  isSettled_ = true;
  const bool isDoubled = profile.IapDouble == 1 || profile.isDoubleRewarded;
  if (isDoubled) AddDoubleCoins();
  LogMatchCoins(isDoubled ? 2 * goldAll : goldAll);

  OfferMorrinPack();
  StartCapsuleLesson(furthest);
}

void GameManager::SettleWin(int furthest, int enemyCoins) {
  ConfigManager& profile = *configManager;
  ++MissionVIP::instance->MatchWin;
  TryStep("Crash_random_reward", [this] { DrawLoot(); });
  // A player who has won has nothing left to learn from the first match's guide.
  if (!IsGuideDone()) guide_TutNew->Finish();

  if (ShopLesson::step == ShopLesson::kNotStarted && profile.IndexHero == kTarok && profile.LvChar <= 1) {
    ShopLesson::step = ShopLesson::kBuy;
    profile.LvChar = 1;
    formTuts->idTut = FormTut::kToHeroShop;
    formTuts->Open();
    goldEarns = goldLevel = kFirstWinCoins;
  } else {
    goldEarns += enemyCoins;
  }

  ++profile.CountMatchWin;
  Reveal(AchievementFactory::kFirstWin);

  if (furthest >= kLevelThatUnlocksMorrin && DataManager::GetUnlockTransform(kMorrin) != 1) {
    DataManager::SetUnlockTrans(kMorrin, 1);
    // He joins with his first transformation, or keeps a higher one that he already holds.
    DataManager::SetLevelCharacter(kMorrin, std::max(1, DataManager::GetLevelCharacter(kMorrin)));
    formUnlockMorrin->Open();
  }
  TryStep("Crash_first_win_bonus", [this] { PayFirstWinBonus(); });
}

void GameManager::SettleLoss() {
  ConfigManager& profile = *configManager;
  goldLevel = 0;
  if (profile.LevelCurrent != 0) ++profile.CountMatchLose;
  for (int pack = 0; pack < kOfferedPackCount; ++pack) {
    if (profile.OpenedPack(pack) == 1 && profile.BoughtPack(pack) != 1) ++profile.CountMatchLoseShowPack(pack);
  }
}

void GameManager::DrawLoot() {
  ConfigManager& profile = *configManager;
  const int drawn =
      rdScript->RandomSixElement(profile.percent_RwGem, profile.percent_RwBooster1, profile.percent_RwBooster2,
                                 profile.percent_RwCapsule1, profile.percent_RwCapsule2, profile.percent_RwNotthing);
  if (drawn >= std::ssize(kExtraRewards)) return;

  const ExtraReward& loot = kExtraRewards.at(drawn);
  const std::string key = loot.ClaimedKey(profile.LevelSelected, profile.IndexHero);
  if (Prefs::GetInt(key) == 1) return;

  const Ref<Object> element = lstReward.at(drawn + 1);
  element->SetActive(true);
  element->Child(1)->Get<Text>()->text = Utils::ConvertToMoneyString(profile.*loot.amount);
  profile.*kLootBalances[drawn] += loot.amount == &ConfigManager::rewardGem ? profile.rewardGem : 1;
  Prefs::SetInt(key, 1);
}

void GameManager::PayFirstWinBonus() {
  ConfigManager& profile = *configManager;
  const std::string key = FirstWinKey(profile.LevelSelected, profile.IndexHero);
  if (Prefs::GetInt(key) != 0) return;

  const int bonus = gameView->firstBonusMatch;
  const bool inCoins = IsFirstWinBonusInCoins(bonus);
  lstBonus.at(0)->SetActive(true);
  lstBonus.at(1)->SetActive(true);
  lstBonus.at(1)->Get<Text>()->text = Utils::ConvertToMoneyString(bonus);
  lstBonus.at(2)->Child(0)->Get<Image>()->sprite = formEndGame->sprGoldGem.at(inCoins ? 1 : 0);
  (inCoins ? profile.Gold : profile.Gem) += bonus;
  if (inCoins) {
    firstWinCoins_ = bonus;
    MissionVIP::instance->CoinEarn += bonus;
  }
  Prefs::SetInt(key, 1);
}

// A match's coins are doubled once, whether by the briefing's video, by double coins owned, or bought here.
void GameManager::AddDoubleCoins() {
  if (std::exchange(isDoubled_, true)) return;
  configManager->Gold += goldAll;
  MissionVIP::instance->CoinEarn += goldAll;
  // No video is watched here: the briefing's video was counted when it was watched, and a purchase is none.
  const Ref<Object> stamp = formEndGame->img_chugnnhan->Self();
  stamp->SetActive(true);
  stamp->Get<Animator>()->Play(FormEndGame::kStampState);
  // On top of whatever the total shows by now, a bonus video's coins among them.
  CountUpTo(formEndGame->goldAll + goldAll, kDoubledCountUpCoins);
}

// Bought before the settlement, double coins are owned by the time it pays, and it doubles them itself.
void GameManager::DoubleCoinsBought() {
  if (!isSettled_ || isDoubled_) return;
  AddDoubleCoins();
  LogMatchCoins(goldAll);
}

void GameManager::LogMatchCoins(int coins) {
  if (const auto place = LogPlace("WinGame", configManager->IndexHero)) {
    configManager->AddLogManager(true, coins, *place, configManager->LevelSelected);
  }
}

bool GameManager::WatchAdsWinSuccessful() {
  const Ref<PopupWatchAds> bonus = formEndGame ? formEndGame->popupWatchAdsWin : nullptr;
  if (!bonus || bonus->isPaid) return false;
  // The bonus writes the total, which the rest of a count-up would overwrite.
  countUp_.Stop();
  return formEndGame->WatchAdsWinSuccessful(goldAll);
}

void GameManager::CountUpTo(int total, int lastCoins) {
  const int start = std::max(total - lastCoins, 0);
  formEndGame->goldAll = total;
  formEndGame->txt_GoldTotal->text = Utils::ConvertToMoneyString(start);
  countUp_.Stop();
  countUp_ = StartRoutine(IEIncCoins(total, start, formEndGame->txt_GoldTotal, kSecondsPerCoin));
}

Routine GameManager::IEIncCoins(int coins, int start, Ref<Text> txt, float time) {
  co_await Seconds(kCountUpDelaySeconds);
  while (start < coins) {
    txt->text = Utils::ConvertToMoneyString(++start);
    co_await Seconds(time);
  }
  txt->text = Utils::ConvertToMoneyString(start);
}

}  // namespace dusk
