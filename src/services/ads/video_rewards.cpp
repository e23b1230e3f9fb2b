// The facade's videos: asking for one, and paying what its reward id stands for.
#include "core/settings/data_manager.h"
#include "engine/log.h"
#include "profile/config_manager.h"
#include "services/ads/ks_ad.h"
#include "services/ks_interface.h"
#include "services/logging/log_manager.h"

namespace dusk {

void KS_Interface::ShowVideoAd(int id) {
  RewardId = id;
  if (KS_Ad::Current) KS_Ad::Current->ShowRewardedVideoMediated();
}

void KS_Interface::ShowInterstitialAd() {
  Log::Debug("ShowInterstitialAd");
  if (KS_Ad::Current) KS_Ad::Current->ShowInterstitialMediated();
}

void KS_Interface::HandlerCloseVideo() {
  Log::Debug("HandlerCloseVideo {}", RewardId);
  if (!isSuccessWatchVideo_) return OnFailedAdVideo();
}

void KS_Interface::OnFailedAdVideo() {}

}  // namespace dusk
