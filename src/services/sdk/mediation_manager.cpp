/*
 * Shows interstitial and rewarded ads through the service and logs them under a session id. The
 * service's events land in a mailbox on whatever thread raises them, and the frame update takes
 * them out and changes the state on the game's thread. `ReportShow` makes the session id, and the
 * close event sends the outcome under it. `Start` has to come before a show, since it finds the
 * service and first reads whether a video is available.
 */
#include "services/sdk/mediation_manager.h"

#include <random>
#include <utility>

#include "engine/log.h"
#include "services/sdk/mediation_info.h"
#include "services/service_settings.h"

namespace dusk::OrvaneSDK::Advertising {
namespace {

// Version 4. It has to differ between devices, so it does not come from the game's seeded numbers.
std::string NewUuid() {
  std::random_device random;
  // The literal 4 is the version digit. The fourth group keeps 14 random bits under 0x8000, so it
  // runs from 8000 to bfff, as the variant requires.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff, random() & 0xfff,
                     0x8000 | (random() & 0x3fff), random() & 0xffff, random());
}

}  // namespace

void MediationManager::ShowInterstitialAd(std::string_view where, int level) {
  // With none ready, this call only asks for a load: nothing is shown or logged.
  if (!service->IsInterstitialReady()) return service->LoadInterstitial();
  service->ShowInterstitial();
  ReportShow(AdsType::Interstitial, where, level);
}

void MediationManager::ShowRewardedAds(std::function<void()> callback, std::string_view where, int level) {
  Log::Debug("isVideoAvail: {}", isVideoAvail_);
  if (!isVideoAvail_) return;
  rewardedCompleteCallback_ = std::move(callback);
  // Cleared for each video, because a closing interstitial sets this flag too and would otherwise
  // make an unwatched video pay.
  isFinishVideo_ = false;
  isVideoOpen_ = true;
  service->ShowRewardedVideo();
  ReportShow(AdsType::RewardedVideo, where, level);
}

void MediationManager::Start() {
  if (!service) service = Object::FindFirst<AdService>();
  service->Init(ServiceSetting("publisherAdAppKey"));
  service->ValidateIntegration();
  service->LoadInterstitial();
  isVideoAvail_ = service->IsRewardedVideoAvailable();
  // The handler may run on another thread, so it does nothing but post.
  service->events.Subscribe(this, [this](const AdEvent& event) { inbox_.Post(event); });
}

void MediationManager::Update() {
  for (const AdEvent& event : inbox_.Collect()) Handle(event);
}

void MediationManager::OnApplicationPause(bool isPaused) {
  if (service) service->SetPaused(isPaused);
}

void MediationManager::OnDestroy() {
  // The handler holds a bare `this`, so it has to be gone before the object is.
  if (service) service->events.Unsubscribe(this);
}

void MediationManager::ReportShow(AdsType type, std::string_view where, int level) {
  const auto network = MediationInfo::GetAvailableAdsInformation(MediationInfo::GetAdsInformationString(*service));
  // While an ad is open its session id stays, so that its close updates the right entry.
  if (isShowingAds_) return;
  sessionId_ = NewUuid();
  if (!network) return;
  LogManager::LogAds(sessionId_, type, network->Id, NameOf(network->Mediation), network->Name, where, level);
}

void MediationManager::Handle(const AdEvent& event) {
  using enum AdEvent::Kind;
  Log::Debug("{}", event.ToString());
  switch (event.kind) {
    case RewardedVideoAvailabilityChanged: return OnVideoAvailabilityChanged(event.isAvailable);
    case RewardedVideoAdOpened: return OnRewardedOpenEvent();
    case RewardedVideoAdRewarded: return OnRewardedCompleted();
    case RewardedVideoAdClosed: return OnRewardedClosed();
    case InterstitialAdOpened: return OnInterstitialOpenEvent();
    case InterstitialAdRewarded: return OnInterstitialCompletedEvent();
    case InterstitialAdClosed: return OnInterstitialClosedEvent();
    default: return;
  }
}

void MediationManager::OnVideoAvailabilityChanged(bool isAvailable) {
  isVideoAvail_ = isAvailable;
  onVideoAvailableChanged(isAvailable);
}

void MediationManager::OnRewardedClosed() {
  // A service may report a close more than once: the first ends the video, and the others pay nothing again.
  if (!std::exchange(isVideoOpen_, false)) return;
  isShowingAds_ = false;
  // The callback may show the next ad, which begins another session.
  const bool hasPaid = isFinishVideo_;
  const std::string sessionId = sessionId_;
  // The function is copied before the call, as a callback that shows another video replaces the
  // stored one while it runs. An empty one is skipped.
  if (const auto callback = hasPaid ? rewardedCompleteCallback_ : rewardedClosedListenner_) callback();
  LogManager::UpdateLogAds(sessionId, hasPaid ? AdsStatus::Success : AdsStatus::Fail);
}

void MediationManager::OnInterstitialClosedEvent() {
  isShowingAds_ = false;
  isFinishVideo_ = true;
  service->LoadInterstitial();
  LogManager::UpdateLogAds(sessionId_, AdsStatus::Success);
}

}  // namespace dusk::OrvaneSDK::Advertising
