// The game's only contact with the ad service. It keeps an interstitial loaded, and brings what the service reports,
// on whatever thread, over to the main thread, where an earned reward goes to the facade.
#pragma once

#include <atomic>

#include "services/ads/ad_service.h"

namespace dusk {

class KS_Ad : public Component {
 public:
  explicit KS_Ad(Ref<AdService> service) : service_(service) {}

  static inline Ref<KS_Ad> Current;

  // False when there was none to show.
  bool ShowRewardedVideoMediated();
  void ShowVideo() { ShowRewardedVideoMediated(); }
  void ShowInterstitialMediated();
  void LoadInterstitialMediated();

  void Awake() override;
  void Start() override { InitAndConfigMediation(); }
  void Update() override;
  void OnApplicationPause(bool isPaused) override { service_->SetPaused(isPaused); }
  void OnDestroy() override;

 private:
  void InitAndConfigMediation();
  void GiveRewardAfterWatchVid();
  void Handle(const AdEvent& event);

  Ref<AdService> service_;
  std::atomic<bool> isWatchedVideo_ = false;
  Mailbox<AdEvent> inbox_;
  bool isRewardDue_ = false;  // A video was shown and has not paid yet.
};

}  // namespace dusk
