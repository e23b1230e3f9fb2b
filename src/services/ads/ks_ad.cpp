/*
 * Shows ads through the mediation service and turns its reports into calls on the facade. Start
 * subscribes a callback that only stores: a reward becomes an atomic flag, other events go to the
 * mailbox, and two kinds are dropped. Update then takes both up on the main thread, the reward
 * before the events, so that isRewardDue_ tells a paid video from one that ended unpaid.
 */
#include "services/ads/ks_ad.h"

#include "core/scene/singleton.h"
#include "engine/log.h"
#include "services/ks_interface.h"
#include "services/service_settings.h"

namespace dusk {

using enum AdEvent::Kind;

bool KS_Ad::ShowRewardedVideoMediated() {
  Log::Debug("ShowRewardedVideoMediated");
  if (!service_->IsRewardedVideoAvailable()) {
    Log::Debug("no rewarded video is available");
    return false;
  }
  isRewardDue_ = true;
  service_->ShowRewardedVideo();
  return true;
}

void KS_Ad::ShowInterstitialMediated() {
  Log::Debug("ShowInterstitialMediated");
  if (service_->IsInterstitialReady()) return service_->ShowInterstitial();
  // This call shows nothing; the load is for a later one.
  service_->LoadInterstitial();
  Log::Debug("no interstitial is ready");
}

void KS_Ad::LoadInterstitialMediated() {
  Log::Debug("LoadInterstitialMediated");
  service_->LoadInterstitial();
}

void KS_Ad::Awake() { KeepFirstInstance(Current, this); }

void KS_Ad::Update() {
  // Collected first: a video's reward comes before its close, so a close in hand means that its reward is visible too.
  const std::vector<AdEvent> events = inbox_.Collect();
  Guard(this, [this] { GiveRewardAfterWatchVid(); });
  for (const AdEvent& event : events) Handle(event);
}

void KS_Ad::OnDestroy() {
  if (service_) service_->events.Unsubscribe(this);
}

void KS_Ad::InitAndConfigMediation() {
  Log::Debug("advertiser id: {}", service_->AdvertiserId());
  Log::Debug("ad service version: {}", service_->Version());
  service_->ValidateIntegration();
  service_->SetClientSideCallbacks(true);
  service_->SetUserId(ServiceSetting("adUserId", "VantorPlay"));
  service_->Init(ServiceSetting("adAppKey"));
  service_->events.Subscribe(this, [this](const AdEvent& event) {
    if (event.kind == RewardedVideoAdRewarded) {
      isWatchedVideo_ = true;
    } else if (event.kind != RewardedVideoAvailabilityChanged && event.kind != InterstitialAdRewarded) {
      inbox_.Post(event);
    }
  });
  LoadInterstitialMediated();
}

void KS_Ad::GiveRewardAfterWatchVid() {
  // The exchange takes and clears the flag in one step, so a reward reported meanwhile waits for
  // the next frame, and several reports before one frame pay once.
  if (!isWatchedVideo_.exchange(false)) return;
  isRewardDue_ = false;
  if (!KS_Interface::Current) return;
  KS_Interface::Current->OnRewardAdcallback();
  KS_Interface::Current->HandlerCloseVideo();
}

void KS_Ad::Handle(const AdEvent& event) {
  if (event.kind == InterstitialAdClosed || event.kind == InterstitialAdShowFailed) service_->LoadInterstitial();
  Log::Debug("{}", event.ToString());
  const bool endsVideo = event.kind == RewardedVideoAdClosed || event.kind == RewardedVideoAdShowFailed;
  // After a paid video the flag is already false, so its close is ignored; a video that ended
  // unpaid reports failure, once.
  if (endsVideo && std::exchange(isRewardDue_, false) && KS_Interface::Current) {
    KS_Interface::Current->OnFailedAdVideo();
  }
}

}  // namespace dusk
