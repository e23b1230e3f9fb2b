/*
 * Covers the parts around the ad and analytics services: reading a plug-in's text report, showing
 * rewarded videos, keeping single instances and starting analytics. The report tests only parse
 * strings, while the others build objects and advance frames so that raised events and replaced
 * instances take effect before the checks. Results are read from callbacks, component state and
 * the log history.
 */
#include "services/ads/local_ads.h"
#include "services/analytics/analytics_startup.h"
#include "services/sdk/mediation_info.h"
#include "services/sdk/mediation_manager.h"
#include "services/services_fixture.h"

namespace dusk {
namespace {

using namespace OrvaneSDK;

// Three records below carry this same text, yet different ids are expected: "i0" for AdMob
// Halcyon, "i1" for VessaAds, and the zoneId, a single space, for admob. Which entry is used thus
// depends on the network's name.
const std::string kShared =
    R"({"zoneId":" ","controllerConfig":{"instancesMap":{"rewardedVideo":[)"
    R"({"demandGroupName":"Other"},{"demandGroupName":"HalcyonAds","instances":["i0","i1"]}]}}})";
// Records are split by $$$ and fields by ~~~. The doubled separators leave an empty record and an
// empty field, and both are skipped. A state of "1" reads as True, while "0" and "on" read as
// False. PlacementId is preferred to unitId, although it comes second.
const std::string kReport = R"(x~~~Vungle~~~0~~~{"unitId":"late","PlacementId":"early"}$$$$$$)"
                            R"(1~~~~~~My AdMob~~~1~~~{"adUnitId":"unit"}$$$2~~~AdMob Halcyon~~~on~~~)" +
                            kShared + "$$$3~~~VessaAds~~~1~~~" + kShared + "$$$4~~~admob~~~1~~~" + kShared;

std::vector<std::string> Read(const std::string& report) {
  std::vector<std::string> lines;
  for (const AdsInformation& network : MediationInfo::GetAdsInformation(report)) lines.push_back(network.ToString());
  return lines;
}

TEST_F(ServicesTest, ReadsThePlugInReport) {
  EXPECT_THAT(Read(kReport), testing::ElementsAre("Vungle;False;early;Vungle", "My AdMob;True;unit;AdMob",
                                                  "AdMob Halcyon;False;i0;HouseAds", "VessaAds;True;i1;VessaAds",
                                                  "admob;True; ;Other"));
  // Vungle comes first but is off, so the answer is My AdMob, the first record that is on.
  EXPECT_EQ(MediationInfo::GetAvailableAdsInformation(kReport)->Id, "unit");
}

TEST_F(ServicesTest, DropsOnlyTheFaultyRecordsOfAReport) {
  // One record has too few fields, one has cut-off JSON and one has no video entries. The Facebook
  // record behind each must still be read.
  for (const std::string faulty :
       {"1~~~A~~~1", "1~~~A~~~1~~~{", R"(1~~~A~~~1~~~{"controllerConfig":{"instancesMap":{"rewardedVideo":[]}}})"}) {
    EXPECT_THAT(Read(faulty + "$$$1~~~Facebook~~~1~~~{}"), testing::ElementsAre("Facebook;True;;Facebook"));
    EXPECT_TRUE(ClaimError("GetAdsInformation: ")) << faulty;
  }
  WithMutations(kReport, Read);
  // Whether an error was logged depends on the damage drawn, so here the result is not checked.
  ClaimError("GetAdsInformation: ");
}

TEST_F(ServicesTest, TheAdManagerReportsEachVideoAndItsOutcome) {
  Launch();
  const auto manager = Advertising::MediationManager::Instance();
  Frames(1);
  std::string outcomes;
  manager->AddRewardedClosedListenner([&] { outcomes += "closed "; });
  // This video is closed after one second and so fails: the close listener runs and the reward
  // callback does not. The second one plays for six seconds and succeeds, which gives "closed
  // second".
  manager->ShowRewardedAds([&] { outcomes += "first "; }, "Here", 2);
  Play(1);
  Object::FindFirst<LocalAds>()->Close();
  Frames(1);
  manager->ShowRewardedAds([&] { outcomes += "second"; }, "Here", 2);
  Play(6);
  // A service that reports the close once more pays nothing again.
  Object::FindFirst<LocalAds>()->events.Raise({AdEvent::Kind::RewardedVideoAdClosed});
  Frames(1);

  EXPECT_EQ(outcomes, "closed second");
  EXPECT_EQ(Logged(R"("adId":"built-in","adSource":"HouseAds","adName":"Halcyon","adWhere":"Here","level":2)"), 2);
  EXPECT_EQ(Logged(R"("status":"Fail")"), 1);
  EXPECT_EQ(Logged(R"("status":"Success")"), 1);
}

struct Humble : OSDK_PersistentHumbleSingleton<Humble> {};
struct Persistent : OSDK_PersistentSingleton<Persistent> {};

TEST_F(ServicesTest, TheFirstPersistentAndTheNewestHumbleInstanceWin) {
  const auto first = Persistent::Instance();
  const auto old = Humble::Instance();
  Frames(1);
  // A second Persistent is refused at once, so Add gives back nothing. With Humble it is the older
  // instance that goes, and its reference is empty after the next frame.
  EXPECT_FALSE(Object::Create("Second")->Add<Persistent>());
  const auto newest = Object::Create("Newest")->Add<Humble>();
  Frames(1);
  EXPECT_EQ(Persistent::Instance(), first);
  EXPECT_FALSE(old);
  EXPECT_EQ(Humble::Instance(), newest);
}

TEST_F(ServicesTest, AnalyticsStartFromAnotherThreadAndNeverLogTheToken) {
  struct Slow : LocalAnalytics {
    // Doing nothing here leaves the outcome of the check to the test, which raises it by hand.
    void CheckAndFixDependencies() override {}
  };
  const Ref<Object> holder = Object::Create("Analytics");
  Slow& service = *holder->Add<Slow>();
  const auto startup = holder->Add<AnalyticsStartup>(&service);
  Frames(1);
  // A failed check must leave collection off without ending the matter: the Available raised later
  // still starts it.
  service.dependenciesChecked.Raise(DependencyStatus::UnavailableMissing);
  Frames(1);
  EXPECT_TRUE(ClaimError("analytics cannot start"));
  EXPECT_FALSE(service.isCollecting);

  // The thread is joined before the next frame, so all three events have been raised by the time
  // the main thread runs on.
  std::thread([&] {
    service.dependenciesChecked.Raise(DependencyStatus::Available);
    service.tokenReceived.Raise("s3cret");
    service.messageReceived.Raise({.data = {{"gift", "yes"}}});
  }).join();
  Frames(1);
  EXPECT_TRUE(startup->isInit_analytics && service.isCollecting && service.registersToken);
  EXPECT_EQ(Logged("gift: yes"), 1);
  EXPECT_EQ(Logged("s3cret"), 0);
}

}  // namespace
}  // namespace dusk
