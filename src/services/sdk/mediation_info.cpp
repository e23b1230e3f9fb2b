/*
 * Reads the ad service's text report into one AdsInformation per network. Records are separated by
 * "$$$" and their fields by "~~~"; the second field is the name, the third the state and the
 * fourth a JSON detail. GetAdsInformation splits the report, ReadRecord takes a record apart, IdOf
 * finds its id, and the constructor works out the network from the name.
 */
#include "services/sdk/mediation_info.h"

#include <algorithm>
#include <array>

#include "core/util/parse.h"
#include "engine/data/json.h"
#include "engine/log.h"
#include "services/ads/ad_service.h"

namespace dusk::OrvaneSDK {
namespace {

struct Network {
  // What NameOf and ToString give out; it may differ from the marker, as a reported "HalcyonAds"
  // is listed as "HouseAds".
  std::string_view name;
  std::string_view marker;  // A reported name belongs to the first network whose marker it contains.
};

// In the order of `MediationAdsNetwork`.
constexpr std::array<Network, 6> kNetworks{{
    {"HouseAds", "Halcyon"},
    {"AdMob", "AdMob"},
    {"Facebook", "Facebook"},
    {"VessaAds", "Vessa"},
    {"Vungle", "Vungle"},
    {"Other", ""},
}};

// Tried in this order: the first member present is taken, even if its text is blank.
constexpr std::array kIdMembers{"placementId", "PlacementId", "adUnitId", "zoneId", "unitId"};

// The pieces are views into `text`, which must outlive them. Empty ones are dropped, so "a~~~~~~b"
// gives just "a" and "b".
std::vector<std::string_view> NonEmptyPieces(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    if (!piece.empty()) pieces.push_back(piece);
    // The last piece has no separator after it, hence the limit: "a~~~b" loses 4 characters, then
    // 1 rather than 4.
    text.remove_prefix(std::min(text.size(), piece.size() + separator.size()));
  }
  return pieces;
}

std::string OwnId(const Json& detail) {
  const auto member = std::ranges::find_if(kIdMembers, [&](const char* name) { return detail.Has(name); });
  return member == kIdMembers.end() ? std::string() : detail[*member].Text();
}

// Networks without an id of their own share out the house group's instances; `taken` counts those handed out.
std::string IdOf(const Json& detail, int& taken) {
  const std::string id = OwnId(detail);
  // An id of blanks counts as none, yet it is what comes back, blanks included, when no instance
  // can be found for it.
  if (!Utils::Trim(id).empty()) return id;

  std::optional<Json> groups = detail;
  for (const char* member : {"controllerConfig", "instancesMap", "rewardedVideo"}) {
    groups = groups->Find(member);
    if (!groups) return id;
  }
  for (const Json& group : groups->Elements()) {
    if (group.String("demandGroupName", "") != "HalcyonAds") continue;
    const Json instances = group.Find("instances").value_or(Json());
    // The count moves on only when an instance is handed out. With two instances, the first two
    // records that need one get numbers 0 and 1, and a third keeps its own id.
    return instances.Count() > taken ? instances[taken++].Text() : id;
  }
  groups->Fail("has no HalcyonAds group");
}

AdsInformation ReadRecord(std::string_view record, int& taken) {
  const std::vector<std::string_view> fields = NonEmptyPieces(record, "~~~");
  // The first field is counted but not read.
  if (fields.size() < 4) throw DataError("a record has too few fields");
  const Json detail = Json::Parse(fields[3], "detail");
  if (!detail.IsObject()) detail.Fail("is not an object");
  return {fields[1], Utils::GetInt(fields[2]), IdOf(detail, taken), fields[3]};
}

}  // namespace

std::string_view NameOf(MediationAdsNetwork network) { return kNetworks.at(static_cast<std::size_t>(network)).name; }

AdsInformation::AdsInformation(std::string_view name, int state, std::string id, std::string_view detail)
    : Name(name), Available(state == 1), Id(std::move(id)), Detail(detail) {
  // The marker of "Other" is empty and is found in any name, so that entry must stay last; it also
  // means the search always ends on an entry.
  const auto isNamed = [name](const Network& network) { return name.find(network.marker) != std::string_view::npos; };
  // The position in the table becomes the enum value: a name containing "Vungle" stops at index 4.
  Mediation = static_cast<MediationAdsNetwork>(std::ranges::find_if(kNetworks, isNamed) - kNetworks.begin());
}

std::string AdsInformation::ToString() const {
  return fmt::format("{};{};{};{}", Name, Available ? "True" : "False", Id, NameOf(Mediation));
}

std::string MediationInfo::GetAdsInformationString(const AdService& service) {
  try {
    return service.NetworkReport();
  } catch (const std::exception& error) {
    // The empty text returned here yields an empty list from GetAdsInformation.
    Log::Error("MediationInfo: {}", error.what());
    return {};
  }
}

std::vector<AdsInformation> MediationInfo::GetAdsInformation(std::string_view report) {
  std::vector<AdsInformation> networks;
  // Shared by the records of one report, so two networks do not get the same instance; the next
  // report starts again from the first.
  int taken = 0;
  for (const std::string_view record : NonEmptyPieces(report, "$$$")) {
    // Inside the loop, so a malformed record is logged and left out while the others are still
    // read.
    try {
      networks.push_back(ReadRecord(record, taken));
    } catch (const DataError& error) {
      Log::Error("GetAdsInformation: {}", error.what());
    }
  }
  return networks;
}

std::optional<AdsInformation> MediationInfo::GetAvailableAdsInformation(std::string_view report) {
  // The report's order decides: the first network with state 1 wins, after the whole report has
  // been read.
  for (const AdsInformation& network : GetAdsInformation(report)) {
    if (network.Available) return network;
  }
  return std::nullopt;
}

}  // namespace dusk::OrvaneSDK
