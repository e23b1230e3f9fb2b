/*
 * Runs the page of free rewards: a coin video and a gem video that rest between viewings, joining
 * a group, and rating. Open brings everything up to date from Prefs and KS_Interface, and Update
 * keeps drawing the two videos. Joining pays once, and the stored mark and isJoinGroup together
 * keep it so. Rating pays nothing and just leaves its mark.
 */
#include "rewards/videos/form_free_coins.h"

#include "core/time/time_text.h"
#include "engine/data/text_case.h"
#include "engine/log.h"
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
#include "services/service_settings.h"

namespace dusk {

namespace {

// Players' marks are stored under these names. With another name for the first, those who have
// joined would count as new and be paid again.
constexpr char kJoinedKey[] = "joingr";
constexpr char kRatedKey[] = "rated";
// Replaces the default of HoldMenuWhileOpening and also holds the tabs, so that both are held
// equally long.
constexpr float kOpeningSeconds = 0.8f;

}  // namespace

void FormFreeCoins::Update() {
  for (RestingVideo* video : {&coinVideo, &gemVideo}) video->Draw(ClockText);
}

void FormFreeCoins::Open() {
  // Taken anew at each opening; JoinCommunity works with this copy.
  str_linkGrJoin = KS_Interface::Current->str_linkJoinGr;
  UIManager::instance->formTab->HoldFor(kOpeningSeconds);
  HoldMenuWhileOpening(*this, true, kOpeningSeconds);
  isJoinGroup = Prefs::GetInt(kJoinedKey) == 1;
  SetJoinGroup();
  txtRate->text = ToUpper(Tr(Key::RateUs));
  // Comes after the plain label is set, because it overwrites that text.
  if (Prefs::GetInt(kRatedKey) == 1) ShowRated();
  animFreeCoin->MoveIn();
  FormBase::Open();
  for (RestingVideo* video : {&coinVideo, &gemVideo}) video->cooldown.Load();
}

void FormFreeCoins::Close() {
  animFreeCoin->MoveOut();
  FormBase::Close();
}

void FormFreeCoins::_DailyGiftClick() { UIManager::instance->OnClickOpenDailyDay(); }

// The two videos rest independently, each for its own length from KS_Interface.
void FormFreeCoins::CallTimeWatchVideoCoin() { coinVideo.cooldown.Start(KS_Interface::Current->timeToWatchFree); }

void FormFreeCoins::CallTimeWatchVideoGem() { gemVideo.cooldown.Start(KS_Interface::Current->timeToWatchFreeGem); }

// The group's address comes from the remote settings, so it has to be a web page, whatever further schemes the
// configuration allows; only the app link that the configuration itself names may use one of those. The reward is for
// a group that was shown.
void FormFreeCoins::JoinCommunity() {
  if (!IsWebAddress(str_linkGrJoin)) return;
  // The two opens are separate statements, so the web page is tried even after the app link has
  // worked, and one success is enough for the reward.
  const bool inApp = !communityAppLink.empty() && Device::OpenUrl(communityAppLink);
  const bool onTheWeb = Device::OpenUrl(str_linkGrJoin);
  // A player who has joined can still visit the group, but gets no second reward.
  if (isJoinGroup || !(inApp || onTheWeb)) return;

  const RewardItem reward{RewardType::Gold, kJoinCoins};
  reward.PayAndReport(kLogPlace);
  Prefs::SetInt(kJoinedKey, 1);
  // Set before SetJoinGroup, which reads it to hide the coins and change the label.
  isJoinGroup = true;
  SetJoinGroup();
  // Only announces the reward; it was paid above.
  formGiftReward->Show(reward);
}

void FormFreeCoins::SetJoinGroup() {
  txtGoldJoinGroup->Self()->SetActive(!isJoinGroup);
  txtJoinGroup->text = ToUpper(Tr(isJoinGroup ? Key::Joined : Key::Join));
}

void FormFreeCoins::Rate() {
  Log::Debug("Rate it");
  Device::OpenUrl(storePage);
  // Stored whether or not the store page opened; no reward depends on it.
  Prefs::SetInt(kRatedKey, 1);
  ShowRated();
  popupInfor->Show(Tr(Phrase("notices.exclaim_above"), Tr(Key::ThankYou), Tr(Key::WishYouHappyGaming)));
}

// The button is passed by value so that the routine keeps its own reference over the wait.
Routine FormFreeCoins::DisableButtonForSeconds(Ref<Object> button, float seconds) {
  button->Get<Button>()->interactable = false;
  co_await Seconds(seconds);
  button->Get<Button>()->interactable = true;
}

void FormFreeCoins::ShowRated() {
  txtRate->text = ToUpper(Tr(Phrase("rewards.rated")));
  btnRate->interactable = false;
}

}  // namespace dusk
