/*
 * Formats an ad event as a line of log text.
 */
#include "services/ads/ad_service.h"

#include <fmt/core.h>

#include <array>

namespace dusk {

std::string AdEvent::ToString() const {
  // Kept in the order of AdEvent::Kind, whose value is the index; a kind without a name here makes
  // at() throw.
  static constexpr std::array kNames{
      "InterstitialAdReadyEvent",
      "InterstitialAdLoadFailedEvent",
      "InterstitialAdShowSucceededEvent",
      "InterstitialAdShowFailedEvent",
      "InterstitialAdClickedEvent",
      "InterstitialAdOpenedEvent",
      "InterstitialAdClosedEvent",
      "InterstitialAdRewardedEvent",
      "RewardedVideoAdOpenedEvent",
      "RewardedVideoAdClosedEvent",
      "RewardedVideoAvailabilityChangedEvent",
      "RewardedVideoAdStartedEvent",
      "RewardedVideoAdEndedEvent",
      "RewardedVideoAdRewardedEvent",
      "RewardedVideoAdShowFailedEvent",
      "RewardedVideoAdClickedEvent",
  };
  std::string line = kNames.at(static_cast<std::size_t>(kind));
  // Code 1 with the detail "not ready to show" gives "InterstitialAdShowFailedEvent, code 1: not
  // ready to show"; a code of 0 is left out.
  if (errorCode != 0) line += fmt::format(", code {}", errorCode);
  return detail.empty() ? line : line + ": " + detail;
}

}  // namespace dusk
