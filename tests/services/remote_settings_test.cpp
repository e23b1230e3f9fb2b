/*
 * Serves settings documents from the loopback server and checks which values reach the facade. A
 * test sets the reply first, then launches the services and plays until the document or its
 * failure shows, because the fetch needs real time. Other cases skip the network and hand text
 * straight to Apply.
 */
#include "services/remote/remote_settings.h"

#include "engine/data/resources.h"
#include "services/services_fixture.h"

namespace dusk {
namespace {

struct RemoteSettingsTest : ServicesTest {
  // Launch is left to the tests, since the reply has to be in place before the services ask for
  // it.
  RemoteSettingsTest() : ServicesTest(R"({"remoteSettingsUrl":"@/settings"})") {}
};

TEST_F(RemoteSettingsTest, AServedDocumentReplacesThePackedOneAsAWhole) {
  // Each value tests one conversion: 2.9 is cut to 2, a word where a number belongs gives 0, and
  // the address is kept from its first "?id=" onwards. limitSaveMe is absent and becomes 0 instead
  // of keeping the packed 3.
  server.Serve("/settings", {.body = R"({"coinsToSpin":12.5,"decr_dameboss":"high","check_ShowTipBuyGem":2.9,
                                         "A_Android_UrlPush":"https://store.example/?id=one&x=?id=two"})"});
  Launch();
  ASSERT_TRUE(PlayUntil([] { return Facade().coinToSpinWheel == 12.5f; }));
  EXPECT_EQ(Facade().limitSaveMe, 0);
  EXPECT_EQ(Facade().decDameBoss, 0);
  EXPECT_EQ(Facade().checkShowTipBuyGem, 2);
  EXPECT_EQ(Facade().packageName, "?id=one&x=?id=two");

  // An address without "?id=" leaves the package name alone, whereas the missing coinsToSpin falls
  // back to 0.
  RemoteSettings::Current->Apply(R"({"A_Android_UrlPush":"https://store.example/"})");
  EXPECT_EQ(Facade().coinToSpinWheel, 0);
  EXPECT_EQ(Facade().packageName, "?id=one&x=?id=two");
}

struct BadRemoteSettingsTest : RemoteSettingsTest, testing::WithParamInterface<LoopbackServer::Reply> {};

TEST_P(BadRemoteSettingsTest, LeavesThePackedValues) {
  server.Serve("/settings", GetParam());
  Launch();
  // Waiting for the logged failure matters: before any reply the packed values would be there
  // anyway and the checks would prove nothing.
  ASSERT_TRUE(PlayUntil([&] { return Logged("/settings: ") == 1; }));
  const KS_Interface& values = Facade();
  EXPECT_EQ(values.limitSaveMe, 3);
  EXPECT_GE(std::min({values.timeToWatchSpin, values.timeToWatchFree, values.timeToWatchFreeGem, values.timeShopCoin,
                      values.timeShopBeans, values.timeShopGems}),
            60);
}

INSTANTIATE_TEST_SUITE_P(, BadRemoteSettingsTest,
                         testing::Values(LoopbackServer::Reply{.body = "<html>"}, LoopbackServer::Reply{.body = "[]"},
                                         LoopbackServer::Reply{.body = "{}", .status = 500},
                                         LoopbackServer::Reply{.body = std::string(100'000, ' ') + "{}"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ServicesTest, ADamagedRemoteDocumentDoesNoHarm) {
  Launch();
  int accepted = 0;
  const auto apply = [&](const std::string& text) { accepted += RemoteSettings::Current->Apply(text); };
  WithMutations(*ReadFile(Resources::Path("data/remote_settings.json")), apply);
  // Some damaged copies must still be accepted, or the loop would have exercised nothing but
  // rejection.
  EXPECT_GT(accepted, 0);
  apply(R"({"a":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}");
  // 1e300 is far beyond the range of a float, so a plain conversion could not give the finite
  // value expected here.
  apply(R"({"coinsToSpin":1e300,"A_Android_statusPush":-1e300})");
  EXPECT_TRUE(std::isfinite(Facade().coinToSpinWheel));
}

}  // namespace
}  // namespace dusk
