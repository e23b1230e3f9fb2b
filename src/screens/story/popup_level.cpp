/*
 * Fills the briefing of one story level and, on Play, spends the ticked boosters and starts the
 * StartShowVS routine. Opening and filling are separate: Open refreshes offers, lessons, rewards
 * and boosters from stored state, while SetLevelCurrent and then RenderItem bring in the level, in
 * that order. The reward amounts and weights are kept in the profile and not in the popup, so
 * SetRewards writes them there and ShowRewards reads them back. levelCurrent is the number as
 * shown, from 1, and is lowered by one for the rules and the stored keys.
 */
#include "screens/story/popup_level.h"

#include <fmt/core.h>

#include "core/util/format.h"
#include "core/util/parse.h"
#include "engine/anim/animator.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/tutorial/form_tut.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "profile/level_rewards.h"
#include "profile/text/tr.h"
#include "rewards/reward_item.h"
#include "screens/guides/form_guide_booster.h"
#include "screens/story/briefing_rules.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "services/reward_ids.h"

namespace dusk {
namespace {

// Returns a reference into the profile, not a copy. An id other than kHealthBooster gets the
// damage stock, so callers check the id first.
Stored<int>& Owned(int booster) {
  ConfigManager& profile = *ConfigManager::instance;
  return booster == PopupLevel::kHealthBooster ? profile.HPBooster : profile.DMGBooster;
}

// The numbers of a text such as "1-0-2", up to the first that is malformed.
std::vector<int> LeadingInts(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view part : Utils::Split(text, '-')) {
    // Stops instead of skipping, as a skipped part would shift later numbers onto the wrong kind:
    // "1-x-2" gives just 1.
    if (!Utils::IsInt(part)) break;
    numbers.push_back(Utils::GetInt(part));
  }
  return numbers;
}

std::string LevelText(int number) { return fmt::format("{} {}", Tr(Key::Level), number); }

}  // namespace

void PopupLevel::Open() {
  const KS_Interface& services = *KS_Interface::Current;
  const ConfigManager& profile = *ConfigManager::instance;
  btnSale->SetActive(services.saleEnable == 1);
  txt_Sale->text = fmt::format("{}%", services.propo_sale);
  btnDoubleReward->SetActive(profile.IapDouble != 1);
  // Must follow the line above, because ShowDoubled hides the button which that line may have
  // shown.
  if (profile.isDoubleRewarded) ShowDoubled();
  AdvanceLessons();
  // The way back from the shop opens it again without filling it anew.
  ShowRewards();
  ShowBoosters();
  PopupBase::Open();
}

void PopupLevel::Close() {
  // Back to idle before hiding, so that the doubled state does not linger into the next opening.
  txt_X2->Get<Animator>()->Play(kDoubledIdleState);
  txt_X2->SetActive(false);
  PopupBase::Close();
}

void PopupLevel::AdvanceLessons() {
  const Ref<FormTut> overlay = UIManager::instance->formTut;
  if (ShopLesson::step == ShopLesson::kPickLevel) {
    ShopLesson::step = ShopLesson::kPlay;
    // Leaves at once, so the other lessons are not looked at during this opening.
    return overlay->BtnPlayOnPopLevel();
  }
  if (MorrinLesson::step == MorrinLesson::kOpeningBriefing) {
    overlay->Open();
    MorrinLesson::step = MorrinLesson::kPlay;
  }
  // The lesson moves on only while the player's furthest level is the lesson's own.
  if (CapsuleLesson::step == CapsuleLesson::kPickLevel && ConfigManager::instance->LevelMax == CapsuleLesson::kLevel) {
    CapsuleLesson::step = CapsuleLesson::kPlay;
    overlay->Open();
  }
}

// Called on Play. It ends just the lessons that had reached their last step, but closes the
// overlay whatever the step.
void PopupLevel::FinishLessons() {
  if (MorrinLesson::step == MorrinLesson::kPlay) MorrinLesson::step = MorrinLesson::kDone;
  if (CapsuleLesson::step == CapsuleLesson::kPlay && ConfigManager::instance->LevelMax == CapsuleLesson::kLevel) {
    CapsuleLesson::step = CapsuleLesson::kDone;
  }
  CloseIfOpen(UIManager::instance->formTut);
}

void PopupLevel::SetLevelCurrent(int number) {
  levelCurrent = number;
  txtLevel->text = LevelText(number);
}

// Needs levelCurrent to be set already. The level is copied, so that ShowRewards can still read it
// when the popup is opened again without a new one.
void PopupLevel::RenderItem(const Level& level) {
  level_ = level;
  countBoss = level.countEnemyInLevel;
  ShowBosses();
  ShowPower();
  SetRewards();
  ShowRewards();
}

void PopupLevel::ShowBosses() {
  // Child 0 of a frame is the portrait and child 1 stands for an empty slot; with 2 enemies, slots
  // 0 and 1 show portraits and the rest child 1.
  for (int slot = 0; slot < std::ssize(lst_frames_Boss); ++slot) {
    const Ref<Object> portrait = lst_frames_Boss[slot]->Child(0);
    portrait->SetActive(slot < countBoss);
    lst_frames_Boss[slot]->Child(1)->SetActive(slot >= countBoss);
    if (slot >= countBoss) continue;
    // An enemy id outside the list of pictures falls to the nearest end of it.
    portrait->GetInChildren<Image>()->sprite = lstSprs[std::clamp<int>(level_.lstidEnemy[slot], 0, lstSprs.size() - 1)];
  }
}

void PopupLevel::CheckRecommendPower(int level) {
  index_ASCRecommend = RecommendedLevel(static_cast<Hero>(ConfigManager::instance->IndexHero.Get()), level);
}

void PopupLevel::ShowPower() {
  const ConfigManager& profile = *ConfigManager::instance;
  CheckRecommendPower(levelCurrent - 1);
  // LvChar counts from 0 and the recommendation from 1. For Tarok on the level shown as 10, the
  // rule gets 9 and gives 2 + 8 / 4 = 4, so an LvChar of 2, shown as 3, is too weak.
  const bool isTooWeak = profile.LvChar + 1 < index_ASCRecommend;
  img_Hero->sprite = spr_Heroes.at(profile.IndexHero - 1).at(profile.LvChar);
  txt_YourASc->text = LevelText(profile.LvChar + 1);
  txt_YourASc->color = isTooWeak ? tooWeakColor : strongEnoughColor;
  txt_RecommendASC->text = LevelText(index_ASCRecommend);
  img_Arrow_NeedMoreDmg->SetActive(isTooWeak);
}

void PopupLevel::SetRewards() {
  ConfigManager& profile = *ConfigManager::instance;
  const int level = levelCurrent - 1;
  // With a roll of 190, level 3, a furthest level of 5 and 4 enemies: 190 * 13 / 10 = 247, less 2
  // * 50 for the replay is 147, times 4 is 588.
  profile.rewardCoin = EnemyCoins(profile.IndexHero, level, profile.LevelMax, countBoss);

  const std::vector<int> amounts = LeadingInts(level_.RewardBonus);
  const std::vector<int> weights = LeadingInts(level_.RewardPercent);
  for (std::size_t kind = 0; kind < kExtraRewards.size(); ++kind) {
    const ExtraReward& reward = kExtraRewards[kind];
    const bool isClaimed = Prefs::GetInt(reward.ClaimedKey(level, profile.IndexHero)) == 1;
    if (kind < amounts.size()) profile.*reward.amount = amounts[kind];
    // A kind already claimed on this level by this hero gets weight 0, which also hides its tile
    // in ShowRewards.
    if (kind < weights.size()) profile.*reward.weight = isClaimed ? 0 : weights[kind];
  }
  // The number after those of the kinds is the weight of winning none of them.
  if (weights.size() > kExtraRewards.size()) profile.percent_RwNotthing = weights[kExtraRewards.size()];
}

void PopupLevel::ShowRewards() {
  const ConfigManager& profile = *ConfigManager::instance;
  // Tile 0 is for the coins, so the extra kinds start at tile 1.
  lstImgReward[0].amount->text = GainText(profile.rewardCoin);
  // Only what a win can still bring: each kind is won once on a level.
  for (std::size_t kind = 0; kind < kExtraRewards.size(); ++kind) {
    const ExtraReward& reward = kExtraRewards[kind];
    const int amount = profile.*reward.amount;
    lstImgReward[kind + 1].tile->SetActive(amount > 0 && profile.*reward.weight > 0);
    lstImgReward[kind + 1].amount->text = GainText(amount);
  }
  obj_FirstBonus->SetActive(Prefs::GetInt(FirstWinKey(levelCurrent - 1, profile.IndexHero)) == 0);
  // The bool is the index: 0 for a bonus in coins, 1 for the other picture.
  img_GiftFirstBonus->sprite = lst_SprCoinOrGem[!IsFirstWinBonusInCoins(level_.FirstBonus)];
  txt_FirstBonus->text = GainText(level_.FirstBonus);
}

void PopupLevel::SelectBooster(int id) {
  // Also guards the index id - 1 used below.
  if (id != kHealthBooster && id != kDamageBooster) return;
  UIManager::instance->PlaySoundClick();
  // An owned booster is ticked or unticked; with none in stock its guide opens instead.
  if (Owned(id) > 0) return Tick(id, !isTicked_[id - 1]);
  UIManager::instance->formGuideBooster->idBooster = id;
  UIManager::instance->formGuideBooster->Open();
}

void PopupLevel::Tick(int id, bool ticked) {
  isTicked_.at(id - 1) = ticked;
  ShowBoosters();
}

void PopupLevel::ShowBoosters() {
  const auto show = [this](int id, Ref<Image> mark, Ref<Text> label) {
    bool& isTicked = isTicked_[id - 1];
    // Drops a tick whose booster is no longer in stock, for example after it was spent.
    isTicked = isTicked && Owned(id) > 0;
    // A ticked booster is shown as already taken: 3 owned and one ticked shows 2. A negative stock
    // counts as 0.
    const int count = std::max(Owned(id).Get(), 0) - isTicked;
    mark->sprite = lstSpr_TickCheck[isTicked];
    label->text = Utils::ConvertToMoneyString(count);
    return count;
  };
  numberOfBooster1 = show(kHealthBooster, check_Booster1, txt_IndexBooster1);
  numberOfBooster2 = show(kDamageBooster, check_Booster2, txt_IndexBooster2);
}

void PopupLevel::WatchVideoToX2Reward() { KS_Interface::Current->ShowVideoAd(reward::kDoubleReward); }

void PopupLevel::ShowDoubled() {
  txt_X2->SetActive(true);
  txt_X2->Get<Animator>()->Play(kDoubledState);
  btnDoubleReward->SetActive(false);
}

// Boosters leave the stock here and not when ticked, so a briefing closed without playing costs
// none.
void PopupLevel::OnclickPlay() {
  ConfigManager& profile = *ConfigManager::instance;
  if (IsCheckBooster1()) {
    profile.SpendHPBooster(1);
    profile.isUsingBooster1 = true;
  }
  if (IsCheckBooster2()) {
    profile.SpendDMGBooster(1);
    profile.isUsingBooster2 = true;
  }
  FinishLessons();
  UIManager::instance->PlaySoundClick();
  StartRoutine(StartShowVS());
}

}  // namespace dusk
