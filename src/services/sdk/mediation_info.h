// Reads the plug-in's report on the ad networks behind the mediation. Records are separated by "$$$" and their fields
// by "~~~": a number, the network's name, its state (1 when it is available) and a JSON object that holds its id.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {
class AdService;
}

namespace dusk::OrvaneSDK {

enum class MediationAdsNetwork { HouseAds, AdMob, Facebook, VessaAds, Vungle, Other };

std::string_view NameOf(MediationAdsNetwork network);

struct AdsInformation {
  AdsInformation(std::string_view name, int state, std::string id, std::string_view detail);
  std::string ToString() const;

  MediationAdsNetwork Mediation = MediationAdsNetwork::Other;
  std::string Name;
  bool Available;
  std::string Id;
  std::string Detail;
};

namespace MediationInfo {

// Empty, with an error in the log, when the plug-in fails.
std::string GetAdsInformationString(const AdService& service);
// A faulty record is dropped with an error in the log.
std::vector<AdsInformation> GetAdsInformation(std::string_view report);
std::optional<AdsInformation> GetAvailableAdsInformation(std::string_view report);

}  // namespace MediationInfo
}  // namespace dusk::OrvaneSDK
