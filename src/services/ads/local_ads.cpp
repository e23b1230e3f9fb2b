/*
 * Plays a built-in clip or tip card over the frozen game and raises ad events as it goes. A show
 * request opens the cover, and Update counts unscaled time and closes it when its length is
 * reached, unless Close comes first. The reward is raised just before a video closes by itself, so
 * an early close pays nothing.
 */
#include "services/ads/local_ads.h"

#include "engine/platform/version.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dusk {
namespace {

using enum AdEvent::Kind;

AdEvent Refusal(AdEvent::Kind kind) { return {.kind = kind, .errorCode = 1, .detail = "not ready to show"}; }

}  // namespace

void LocalAds::Close() {
  // With nothing showing, a press raises no events.
  if (!cover_.Hide()) return;
  Raise(isVideo_ ? RewardedVideoAdClosed : InterstitialAdClosed);
  events.Raise({.kind = RewardedVideoAvailabilityChanged, .isAvailable = true});
}

std::string LocalAds::Version() const { return std::string(GameVersion()); }

void LocalAds::LoadInterstitial() {
  isInterstitialLoaded_ = true;
  Raise(InterstitialAdReady);
}

void LocalAds::ShowInterstitial() {
  // The exchange runs first, so the loaded card is used up even when another cover causes the
  // refusal.
  if (!std::exchange(isInterstitialLoaded_, false) || GameCover::IsAnyShown()) {
    return events.Raise(Refusal(InterstitialAdShowFailed));
  }
  Open(false);
  Raise(InterstitialAdOpened);
  Raise(InterstitialAdShowSucceeded);
}

void LocalAds::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) return events.Raise(Refusal(RewardedVideoAdShowFailed));
  Open(true);
  Raise(RewardedVideoAdOpened);
  Raise(RewardedVideoAdStarted);
}

std::string LocalAds::NetworkReport() const { return R"(0~~~Halcyon~~~1~~~{"placementId":"built-in"})"; }

void LocalAds::Update() {
  if (!cover_.IsShown()) return;
  ShowTimeLeft();
  if (Time::UnscaledNow() - openedAt_ < Length()) return;
  if (isVideo_) {
    Raise(RewardedVideoAdEnded);
    events.Raise({.kind = RewardedVideoAdRewarded, .detail = "reward"});
  }
  Close();
}

void LocalAds::Open(bool isVideo) {
  // Must be set before ShowTimeLeft, which depends on it through Length().
  isVideo_ = isVideo;
  openedAt_ = Time::UnscaledNow();
  cover_.Show(isVideo ? buildVideo(this) : buildTip(this));
  ShowTimeLeft();
  events.Raise({.kind = RewardedVideoAvailabilityChanged, .isAvailable = false});
}

void LocalAds::ShowTimeLeft() {
  const auto played = static_cast<float>(Time::UnscaledNow() - openedAt_);
  // Rounded up: 1.2 seconds into a 5-second video, 3.8 remain and the text reads 4.
  if (txtCountdown) txtCountdown->text = std::to_string(ToInt(std::ceil(Length() - played)));
  if (imgProgress) imgProgress->fillAmount = played / Length();
}

}  // namespace dusk
