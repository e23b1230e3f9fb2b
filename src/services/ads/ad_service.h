// What the game needs of an ad-mediation service. It is called on the main thread, and may answer on any.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/threads.h"

namespace dusk {

struct AdEvent {
  enum class Kind {
    InterstitialAdReady,
    InterstitialAdLoadFailed,
    InterstitialAdShowSucceeded,
    InterstitialAdShowFailed,
    InterstitialAdClicked,
    InterstitialAdOpened,
    InterstitialAdClosed,
    InterstitialAdRewarded,
    RewardedVideoAdOpened,
    RewardedVideoAdClosed,
    RewardedVideoAvailabilityChanged,
    RewardedVideoAdStarted,
    RewardedVideoAdEnded,
    RewardedVideoAdRewarded,
    RewardedVideoAdShowFailed,
    RewardedVideoAdClicked,
  };

  Kind kind;
  int errorCode = 0;
  std::string detail;  // An error's description, or the name of a placement's reward.
  bool isAvailable = false;

  // One line for the log.
  std::string ToString() const;
};

class AdService : public Component {
 public:
  virtual std::string AdvertiserId() const = 0;
  virtual std::string Version() const = 0;
  virtual void ValidateIntegration() {}
  virtual void SetClientSideCallbacks(bool /*enabled*/) {}
  virtual void SetUserId(std::string_view /*userId*/) {}
  virtual void SetPaused(bool /*isPaused*/) {}
  virtual void Init(std::string_view appKey) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  // The plug-in's report on the networks behind the mediation; see `MediationInfo`. It may throw.
  virtual std::string NetworkReport() const = 0;

  EventSource<AdEvent> events;
};

}  // namespace dusk
