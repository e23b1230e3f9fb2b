/*
 * Runs the rounds of video gifts. A finished video enters at `WatchVideoSuccessful`, which raises
 * the counters, pays random coins, lengthens the bar and redraws the boxes. Clicking a ready box
 * leads to `GetReward`, and the last box to `EndRound`, which clears the round's progress. Counts,
 * open boxes, fill and round live in the profile and the preferences. The two `currentNumber...`
 * fields mirror the stored counts and have to change along with them.
 */
#include "rewards/videos/ui_watch_video_get_gift.h"

#include "core/time/auto_count_down_time_on_day.h"
#include "core/util/format.h"
#include "engine/anim/tween.h"
#include "engine/store/prefs.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/variable_system.h"
#include "rewards/popups/ui_reward.h"
#include "rewards/videos/gift_box_watch_ads.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "services/reward_ids.h"

namespace dusk {

namespace {

constexpr char kFillKey[] = "CurrentFillAmountWatchVideo";
constexpr char kLogPlace[] = "UIWatchVideo";
constexpr int kFewestCoins = 100;
constexpr float kFillSeconds = 0.5f;

float StoredFill() { return Clamp01(Prefs::GetFloat(kFillKey)); }

// The fill is a running sum of shares, not worked out from the video count, so whatever resets one
// must reset the other, as `EndRound` does.
void AddFillAmount(float share) { Prefs::SetFloat(kFillKey, Clamp01(StoredFill() + share)); }

bool AreAllBoxesOpen() {
  for (int box = 0; box < UIWatchVideoGetGift::kBoxes; ++box) {
    if (!ConfigManager::instance->IsBoxOpen(box)) return false;
  }
  return true;
}

}  // namespace

void UIWatchVideoGetGift::Init() {
  // Comes first because it may zero the stored daily count that is read below.
  SetANewDay();
  const ConfigManager& profile = *ConfigManager::instance;
  currentNumberVideoWatched = std::clamp(profile.VideoNumberWatched.Get(), 0, videoNumberTotal);
  currentNumberVideoWatchedOnDay = std::clamp(profile.VideoNumberWatchOnDay.Get(), 0, videoNumberTotalOnDay);
  Self()->SetActive(true);
  UpdateThis();
  SetActiveCountDownTime(CheckDoneVideoWatchedOnDay());
}

void UIWatchVideoGetGift::SetANewDay() {
  // Any difference starts a new day, so the step from day 365 to day 1 does too.
  if (VariableSystem::DayOfYearWatchVideo == VariableSystem::DayOfYear()) return;
  VariableSystem::DayOfYearWatchVideo = VariableSystem::DayOfYear();
  ConfigManager::instance->VideoNumberWatchOnDay = currentNumberVideoWatchedOnDay = 0;
}

void UIWatchVideoGetGift::UpdateThis() {
  SetWarning(false);
  txtCoinUpTo->text = Utils::ConvertToMoneyString(coinUpTo);
  for (const auto& box : lstGiftBox) box->Open(currentNumberVideoWatched);
  txtNumberVideoWatched->text = std::to_string(currentNumberVideoWatched) + '/' + std::to_string(videoNumberTotal);
  InitFillAmount();
  for (const auto& preview : lstGiftVideo) preview->Init({}, false);
}

void UIWatchVideoGetGift::InitFillAmount() {
  // A tween left from an earlier update would go on writing `fillAmount` against the new one.
  Tweens::Kill(imgFillAmount);
  imgFillAmount->fillAmount = 0;
  TweenField(imgFillAmount, &Image::fillAmount, StoredFill(), kFillSeconds);
}

void UIWatchVideoGetGift::SetWarning(bool isShown) { txtWarning->Self()->SetActive(isShown); }

void UIWatchVideoGetGift::SetActiveCountDownTime(bool isActive) {
  isActive ? objCountDownTime->Running() : objCountDownTime->Close();
}

void UIWatchVideoGetGift::_WatchVideoClick() {
  UIManager::ClickIfInMenu();
  // This only asks for the ad; coins and progress come with `WatchVideoSuccessful`. With the
  // round's videos used up, the click instead warns if a box is still unopened.
  if (currentNumberVideoWatched < videoNumberTotal) return KS_Interface::Current->ShowVideoAd(reward::kGiftPanel);
  SetWarning(!AreAllBoxesOpen());
}

void UIWatchVideoGetGift::_CloseClick() {
  UIManager::ClickIfInMenu();
  Self()->SetActive(false);
}

void UIWatchVideoGetGift::WatchVideoSuccessful() {
  ConfigManager& profile = *ConfigManager::instance;
  // A video watched after midnight counts toward the new day, also while the panel that was opened before it shows.
  SetANewDay();
  // Raised before `GetFillFactor` reads it. At the round's total it stays put, while the video
  // still pays coins and counts for the day.
  if (currentNumberVideoWatched < videoNumberTotal) profile.VideoNumberWatched = ++currentNumberVideoWatched;
  AddGoldWatchOneVideo();
  AddFillAmount(GetFillFactor());
  UpdateThis();
  profile.VideoNumberWatchOnDay = ++currentNumberVideoWatchedOnDay;
  SetActiveCountDownTime(CheckDoneVideoWatchedOnDay());
}

void UIWatchVideoGetGift::AddGoldWatchOneVideo() {
  AddReward({{RewardType::Gold, Random::Between(kFewestCoins, coinUpTo)}});
}

// The share of the bar that the latest video adds. The segment is the number of boxes already
// passed. With the first box at 10, video 10 still belongs to segment 0 and video 11 to segment 1.
// A segment of 20 percent over 10 videos gives 20 / 100 / 10 = 0.02 for each.
float UIWatchVideoGetGift::GetFillFactor() const {
  if (currentNumberVideoWatched <= 0) return 0;
  const auto segment =
      std::ranges::count_if(lstGiftBox, [this](const auto& box) { return box->numberMax < currentNumberVideoWatched; });
  return arrFillFactor[segment] / 100 / arrFillStep[segment];
}

// Scales a copy, so the base amounts stay as they are for later rounds. With factors 1, 1.5 and 2,
// round 5 is held at the last index, and 500 becomes 1000.
std::vector<RewardItem> UIWatchVideoGetGift::ContentsOf(int idBox) const {
  const int lastRound = static_cast<int>(lstGiftRoundFactor.size()) - 1;
  const float factor = lstGiftRoundFactor[std::clamp(VariableSystem::WatchVideoRound.Get(), 0, lastRound)];
  auto contents = lstVideoGift.at(idBox - 1);
  for (RewardItem& item : contents) item.Number = RoundToInt(factor * item.Number);
  return contents;
}

void UIWatchVideoGetGift::AddReward(std::vector<RewardItem> rewards) {
  for (const RewardItem& item : rewards) item.PayAndReport(kLogPlace);
  UIReward->Init(std::move(rewards));
}

void UIWatchVideoGetGift::GetReward(int idBox) {
  ConfigManager::instance->IsBoxOpen(idBox - 1) = true;
  // Paid before `EndRound` raises the round, so the last box still uses the factor of the round it
  // belongs to.
  AddReward(ContentsOf(idBox));
  if (AreAllBoxesOpen()) EndRound();
}

void UIWatchVideoGetGift::EndRound() {
  ConfigManager& profile = *ConfigManager::instance;
  profile.VideoNumberWatched = currentNumberVideoWatched = 0;
  for (int box = 0; box < kBoxes; ++box) profile.IsBoxOpen(box) = false;
  Prefs::SetFloat(kFillKey, 0);
  ++VariableSystem::WatchVideoRound;
  // Comes last, because the boxes reread their open flags and the bar its stored fill.
  UpdateThis();
}

void UIWatchVideoGetGift::ShowReward(int idBox) {
  if (idBox < 1 || idBox > kBoxes) return;
  for (int box = 0; box < kBoxes; ++box) lstGiftVideo[box]->Init(ContentsOf(box + 1), box + 1 == idBox);
}

}  // namespace dusk
