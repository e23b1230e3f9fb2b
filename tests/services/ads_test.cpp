#include "services/ads/ks_ad.h"
#include "services/ads/local_ads.h"
#include "services/services_fixture.h"

namespace dusk {
namespace {

using enum AdEvent::Kind;

constexpr std::string_view kAdMessage = "cs_ad_log";

// Shows nothing and reports nothing, until a test raises an event.
struct ScriptedAds : LocalAds {
  void LoadInterstitial() override { ++loads; }
  void ShowRewardedVideo() override { ++videos; }
  bool IsRewardedVideoAvailable() const override { return hasVideo; }

  int loads = 0, videos = 0;
  bool hasVideo = true;
};

class AdWrapperTest : public ServicesTest {
 protected:
  AdWrapperTest() {
    holder->Add<KS_Interface>();
    holder->Add<KS_Ad>(&service);
    Frames(1);
  }

  Ref<Object> holder = Object::Create("Services");
  ScriptedAds& service = *holder->Add<ScriptedAds>();
};

TEST_F(AdWrapperTest, RewardsFromAnotherThreadPayTheLastIdOnceOnTheNextFrame) {
  Facade().ShowVideoAd(reward::kShopCoins);
  Facade().ShowVideoAd(reward::kShopGem);
  std::thread([&] {
    for (const auto kind : {RewardedVideoAdRewarded, RewardedVideoAdRewarded, RewardedVideoAdClosed}) {
      service.events.Raise({kind});
    }
  }).join();
  EXPECT_EQ(Logged(kAdMessage), 0);
  Frames(5);
  EXPECT_EQ(Logged(kAdMessage), 1);
  EXPECT_EQ(Logged("HandlerCloseVideo 9"), 1);
}

TEST_F(AdWrapperTest, AsksForNoVideoThatIsNotThereAndDropsARewardWithoutAFacade) {
  service.hasVideo = false;
  Facade().ShowVideoAd(reward::kShopCoins);
  EXPECT_EQ(service.videos, 0);

  Destroy(Ref<Component>(KS_Interface::Current));
  Frames(1);
  service.events.Raise({RewardedVideoAdRewarded});
  Frames(1);
  EXPECT_EQ(Logged(kAdMessage), 0);
}

TEST_F(AdWrapperTest, LoadsTheNextInterstitialAfterEachButRetriesOnlyOnRequest) {
  const std::pair<AdEvent::Kind, int> steps[] = {{InterstitialAdReady, 1},
                                                 {InterstitialAdClosed, 2},
                                                 {InterstitialAdShowFailed, 3},
                                                 {InterstitialAdLoadFailed, 3}};
  for (const auto& [kind, loads] : steps) {
    service.events.Raise({kind});
    Frames(1);
    EXPECT_EQ(service.loads, loads);
  }
  Facade().ShowInterstitialAd();
  EXPECT_EQ(service.loads, 4);
}

TEST_F(ServicesTest, TheGameStandsStillUnderOneCoverAtATime) {
  Launch();
  Facade().ShowInterstitialAd();
  const double frozenAt = Time::Now();
  Facade().ShowVideoAd(reward::kShopCoins);
  Facade().PurchaseItem(item::kRemoveAds);
  Input::Get().Push({.kind = InputEvent::Kind::KeyDown, .key = KeyCode::Space});
  Frames(1);
  EXPECT_FALSE(Input::Get().GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Object::Find("LocalStore"));

  Play(LocalAds::kTipSeconds - 0.5f);
  EXPECT_EQ(Time::Now(), frozenAt);
  Play(2);
  EXPECT_FALSE(Object::Find("LocalAds"));
  EXPECT_EQ(Logged(kAdMessage), 0);
  EXPECT_EQ(Logged("purchase Error Item25"), 1);
}

}  // namespace
}  // namespace dusk
