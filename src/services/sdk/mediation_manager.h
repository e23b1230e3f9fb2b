// The publisher SDK's ad manager, which reports every ad and its outcome to the logging server. The game's screens go
// through `KS_Ad` instead, and no scene holds this one: beside that wrapper it would start the service a second time.
#pragma once

#include <functional>
#include <string>

#include "services/ads/ad_service.h"
#include "services/logging/log_manager.h"
#include "services/sdk/singletons.h"

namespace dusk::OrvaneSDK::Advertising {

class MediationManager : public OSDK_PersistentSingleton<MediationManager> {
 public:
  Ref<AdService> service;  // The one in the scene, unless it is set before the start.
  std::function<void(bool)> onVideoAvailableChanged = [](bool) {};

  bool CheckCanShowInterstitialAds() const { return true; }
  bool IsVideoAdsAvailable() const { return service->IsRewardedVideoAvailable(); }
  void ShowInterstitialAd(std::string_view where, int level);
  // The callback runs when the video closes, if it has paid; the listener if it has not.
  void ShowRewardedAds(std::function<void()> callback, std::string_view where, int level);
  void AddRewardedClosedListenner(std::function<void()> listener) { rewardedClosedListenner_ = std::move(listener); }

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;
  void OnDestroy() override;

 private:
  void ReportShow(AdsType type, std::string_view where, int level);
  void Handle(const AdEvent& event);
  void OnVideoAvailabilityChanged(bool isAvailable);
  void OnRewardedOpenEvent() { isShowingAds_ = true; }
  void OnRewardedCompleted() { isFinishVideo_ = true; }
  void OnRewardedClosed();
  void OnInterstitialOpenEvent() { isShowingAds_ = true; }
  void OnInterstitialCompletedEvent() { isFinishVideo_ = true; }
  void OnInterstitialClosedEvent();

  Mailbox<AdEvent> inbox_;
  std::function<void()> rewardedCompleteCallback_, rewardedClosedListenner_;
  std::string sessionId_ = "00000000-0000-0000-0000-000000000000";
  bool isVideoAvail_ = false;
  bool isFinishVideo_ = false;
  bool isShowingAds_ = false;
  bool isVideoOpen_ = false;  // A rewarded video was shown and has not closed.
};

}  // namespace dusk::OrvaneSDK::Advertising
