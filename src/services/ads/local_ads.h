// The built-in ad service, which needs no account and no network. Its rewarded video is a short clip of the game's own,
// and its interstitial a card with a tip.
#pragma once

#include <functional>

#include "services/ads/ad_service.h"
#include "services/game_cover.h"

namespace dusk {

class Image;
class Text;

class LocalAds : public AdService {
 public:
  static constexpr float kVideoSeconds = 5;
  static constexpr float kTipSeconds = 6;

  // Each builds an inactive view, and may set the two fields below.
  std::function<Ref<Object>(Ref<LocalAds>)> buildVideo, buildTip;
  Ref<Text> txtCountdown;
  Ref<Image> imgProgress;

  // The close button. A video that is closed this way pays nothing.
  void Close();

  std::string AdvertiserId() const override { return "none"; }
  std::string Version() const override;
  void Init(std::string_view /*appKey*/) override { isStarted_ = true; }
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return isInterstitialLoaded_; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return isStarted_ && !GameCover::IsAnyShown(); }
  void ShowRewardedVideo() override;
  std::string NetworkReport() const override;

  void Update() override;

 private:
  void Open(bool isVideo);
  void ShowTimeLeft();
  void Raise(AdEvent::Kind kind) { events.Raise({kind}); }
  float Length() const { return isVideo_ ? kVideoSeconds : kTipSeconds; }

  GameCover cover_;
  bool isStarted_ = false;
  bool isInterstitialLoaded_ = false;
  bool isVideo_ = false;
  double openedAt_ = 0;
};

}  // namespace dusk
