// The facade's videos: asking for one, and paying what its reward id stands for.
#include <utility>

#include "core/settings/data_manager.h"
#include "engine/log.h"
#include "match/buttons/button_manager.h"
#include "match/game_view.h"
#include "match/hud/form_bean.h"
#include "match/result/form_save_me.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "rewards/missions/dailyreward_data.h"
#include "rewards/popups/form_gift_reward.h"
#include "rewards/vip/mission_vip.h"
#include "rewards/wheel/mini_game_controller.h"
#include "screens/popup_infor.h"
#include "services/ads/ks_ad.h"
#include "services/ks_interface.h"
#include "services/loaded_screens.h"
#include "services/logging/log_manager.h"

namespace dusk {
namespace {

// Each grant answers whether the video paid anything.
bool GrantWheelSpin(ConfigManager& profile, UIManager& ui) {
  const int spins = ++profile.SpinWheelVideo;
  if (spins == 1) DailyrewardFactory::SaveReveal(DailyrewardFactory::kVideoSpin1, DailyrewardData::instance->lst());
  if (spins == 3) DailyrewardFactory::SaveReveal(DailyrewardFactory::kVideoSpin3, DailyrewardData::instance->lst());
  ui.miniController->ValidateRound();
  return true;
}

bool GrantRevive(GameManager& match) {
  const Ref<FormSaveMe> offer = loaded::OpenReviveOffer();
  if (!offer) return false;
  match.isCanReborn = true;
  offer->StopCount();
  offer->Close();
  match.popupInfor->Show(Tr(Key::RespawnNowAreYouReady));
  return true;
}

bool GrantMana(GameManager& match) {
  match.gameView->Mana = match.gameView->MaxManaPL;
  match.UpdateMana();
  CloseIfOpen(match.formBean);
  return true;
}

// In a fight the bean is eaten on the spot, and counts against the match's limit. Once the fight is over, or the match
// has had all the beans that it allows, it goes into the stock: a watched video always gives its bean.
bool GrantBean(ConfigManager& profile, GameManager& match) {
  if (match.isEndGame || match.timesUseBeans >= match.limitUseBeans) {
    profile.AddBean(1);
    match.SetCountBeans(profile.Beans);
    match.formGiftReward->Show(FormGiftReward::kBeans, 1);
  } else {
    ++match.timesUseBeans;
    match.buttonManager->ShowBeanUses();
    match.popupInfor->Show(Tr(Key::FullPowerReadyToFight));
    match.isWatchedEarnBean = true;
    match.UpdateManaRegen();
  }
  return true;
}

bool Grant(ConfigManager& profile, int id) {
  if (const Ref<GameManager> match = GameManager::instance) {
    if (id == reward::kRevive) return GrantRevive(*match);
    if (id == reward::kMana) return GrantMana(*match);
    if (id == reward::kWinBonus) return match->WatchAdsWinSuccessful();
    if (id == reward::kBean) return GrantBean(profile, *match);
  }
  if (id == reward::kWheelSpin && UIManager::instance) return GrantWheelSpin(profile, *UIManager::instance);
  return profile.RewardSuccessVideo(id);
}

}  // namespace

void KS_Interface::ShowVideoAd(int id) {
  RewardId = id;
  const bool isShowing = KS_Ad::Current && KS_Ad::Current->ShowRewardedVideoMediated();
  if (isShowing) isRewardDue_ = true;
  const Ref<FormSaveMe> offer = loaded::OpenReviveOffer();
  if (isShowing && id == reward::kRevive && offer) offer->CheckVideoCanPlay();
}

void KS_Interface::ShowInterstitialAd() {
  Log::Debug("ShowInterstitialAd");
  if (KS_Ad::Current) KS_Ad::Current->ShowInterstitialMediated();
}

void KS_Interface::HandlerCloseVideo() {
  Log::Debug("HandlerCloseVideo {}", RewardId);
  if (!isSuccessWatchVideo_) return OnFailedAdVideo();
  // A service may report one video more than once, and only the first report of a video that was asked for pays.
  if (!std::exchange(isRewardDue_, false)) return;

  const Ref<ConfigManager> profile = ConfigManager::instance;
  LogManager::LogAds("", AdsType::RewardedVideo, "", "", "", profile ? profile->WhereAdsVideo : "",
                     DataManager::GetLevelCharacter(static_cast<int>(Hero::Tarok)));
  // The VIP ladder's mission asks for videos watched that paid, whatever they paid for.
  if (profile && Grant(*profile, RewardId)) MissionVIP::instance->CountVideo();
}

void KS_Interface::OnFailedAdVideo() {
  isRewardDue_ = false;  // A report that comes after all pays nothing.
  const Ref<FormSaveMe> offer = loaded::OpenReviveOffer();
  if (RewardId == reward::kRevive && offer) offer->pauseRun = false;
}

}  // namespace dusk
