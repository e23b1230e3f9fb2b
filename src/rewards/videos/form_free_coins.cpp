#include "rewards/videos/form_free_coins.h"

#include "core/time/stored_time.h"
#include "core/time/time_text.h"
#include "engine/data/text_case.h"
#include "engine/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "profile/text/tr.h"
#include "rewards/opening_hold.h"
#include "rewards/popups/form_gift_reward.h"
#include "rewards/reward_item.h"
#include "screens/form_tab.h"
#include "screens/motion/move_groups.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "services/reward_ids.h"

namespace dusk {

namespace {

constexpr char kJoinedKey[] = "joingr";
constexpr char kRatedKey[] = "rated";
constexpr float kOpeningSeconds = 0.8f;

// Takes up the stored cool-down, and answers whether it still runs. One that has passed, or is no time, is cleared.
bool Restore(FormFreeCoins::Video& video) {
  const DateTime now = Clock::TrustedNow();
  const double seconds = (StoredTime::ReadTimestamp(video.key, now) - now).TotalSeconds();
  video.secondsLeft = std::max(ToInt(seconds), 0);
  if (seconds > 0) return true;
  if (!Prefs::GetString(video.key).empty()) Prefs::SetString(video.key, "");
  video.countdown->SetActive(false);
  return false;
}

}  // namespace

bool FormFreeCoins::Video::IsAvailable() const { return !countdown->IsActive() && Prefs::GetString(key).empty(); }

void FormFreeCoins::Open() {
  str_linkGrJoin = KS_Interface::Current->str_linkJoinGr;
  UIManager::instance->formTab->HoldFor(kOpeningSeconds);
  HoldMenuWhileOpening(*this, true, kOpeningSeconds);
  isJoinGroup = Prefs::GetInt(kJoinedKey) == 1;
  SetJoinGroup();
  txtRate->text = ToUpper(Tr(Key::RateUs));
  if (Prefs::GetInt(kRatedKey) == 1) ShowRated();
  animFreeCoin->MoveIn();
  FormBase::Open();
  for (Video* video : {&coinVideo, &gemVideo}) {
    if (Restore(*video)) StartTimer(*video);
  }
}

void FormFreeCoins::Close() {
  animFreeCoin->MoveOut();
  for (Video* video : {&coinVideo, &gemVideo}) {
    video->timer.Stop();
    video->countdown->SetActive(false);
  }
  FormBase::Close();
}

void FormFreeCoins::OnApplicationPause(bool isPaused) {
  if (isPaused) return;
  Restore(coinVideo);
  Restore(gemVideo);
}

void FormFreeCoins::_DailyGiftClick() { UIManager::instance->OnClickOpenDailyDay(); }

void FormFreeCoins::WatchVideo() {
  if (coinVideo.IsAvailable()) KS_Interface::Current->ShowVideoAd(reward::kFreeCoins);
}

void FormFreeCoins::WatchVideoToEarnGem() {
  if (gemVideo.IsAvailable()) KS_Interface::Current->ShowVideoAd(reward::kFreeGem);
}

void FormFreeCoins::CallTimeWatchVideoCoin() { StartCooldown(coinVideo, KS_Interface::Current->timeToWatchFree); }

void FormFreeCoins::CallTimeWatchVideoGem() { StartCooldown(gemVideo, KS_Interface::Current->timeToWatchFreeGem); }

void FormFreeCoins::StartCooldown(Video& video, float seconds) {
  StoredTime::WriteTimestamp(video.key, Clock::TrustedNow().AddSeconds(seconds));
  video.secondsLeft = ToInt(seconds);
  StartTimer(video);
}

void FormFreeCoins::StartTimer(Video& video) {
  video.timer.Stop();
  video.timer = StartRoutine(CountDownTimer(&video));
}

Routine FormFreeCoins::CountDownTimer(Video* video) {
  while (video->secondsLeft > 0) {
    co_await Seconds(1);
    video->secondsLeft = std::max(video->secondsLeft - 1, 0);
    video->label->text = ClockText(video->secondsLeft);
    video->countdown->SetActive(true);
  }
  Prefs::SetString(video->key, "");
  video->countdown->SetActive(false);
}

void FormFreeCoins::JoinCommunity() {
  if (str_linkGrJoin.empty()) return;
  if (!communityAppLink.empty()) Device::OpenUrl(communityAppLink);
  Device::OpenUrl(str_linkGrJoin);
  if (isJoinGroup) return;

  RewardItem{RewardType::Gold, kJoinCoins}.PayAndReport(kLogPlace);
  Prefs::SetInt(kJoinedKey, 1);
  isJoinGroup = true;
  SetJoinGroup();
  formGiftReward->Show(FormGiftReward::kCoins, kJoinCoins);
}

void FormFreeCoins::SetJoinGroup() {
  txtGoldJoinGroup->Self()->SetActive(!isJoinGroup);
  txtJoinGroup->text = ToUpper(Tr(isJoinGroup ? Key::Joined : Key::Join));
}

void FormFreeCoins::Rate() {
  Log::Debug("Rate it");
  Device::OpenUrl(storePage);
  Prefs::SetInt(kRatedKey, 1);
  ShowRated();
  popupInfor->Show(Tr(Key::ThankYou) + "!\n" + Tr(Key::WishYouHappyGaming));
}

void FormFreeCoins::ShowRated() {
  txtRate->text = "Rated";
  btnRate->interactable = false;
}

}  // namespace dusk
