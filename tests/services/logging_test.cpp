#include "app/game.h"
#include "engine/platform/version.h"
#include "engine/ui/image.h"
#include "profile/config_manager.h"
#include "services/analytics/analytics_startup.h"
#include "services/logging/log_manager.h"
#include "services/logging/messages.h"
#include "services/logging/net_manager.h"
#include "services/logging/net_sender.h"
#include "services/service_settings.h"
#include "services/services_fixture.h"

namespace dusk {
namespace {

class LoggingTest : public ServicesTest {
 protected:
  explicit LoggingTest(bool trustsServer = true) : ServicesTest(Logging(), trustsServer) { Launch(); }
  ~LoggingTest() override { EXPECT_EQ(Logged(kApiKey), 0); }
};

TEST_F(LoggingTest, PostsEachKindOfMessageExactly) {
  server.Serve("/", {.body = "noted"});
  ConfigManager& profile = *ConfigManager::instance;
  profile.IndexHero = 3;
  profile.LevelSelected = 4;
  const std::string device = fmt::format(R"(,"country":"US","version":"{}","platform":"android")", GameVersion());
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { profile.LevelLogManager(75, true); },
       R"("level":5,"difficulty":"oltar","duration":75,"status":"pass","where":"")" + device},
      {[&] { profile.AddLogManager(true, 500, "ShopFree", 0); },
       R"("flowType":"source","itemType":"shopfree","itemId":"","currency":"Gold","amount":500,"level":0)" + device},
      {[&] { profile.SpendLogManager(false, 8, "Sh\"op", 2); },
       R"("flowType":"sink","itemType":"sh\"op","itemId":"","currency":"Gem","amount":8,"level":2)" + device},
      {[] { LogManager::LogInApp("p", "t", "k", "c", "$1", "ShopMenu", 3); },
       R"("productId":"p","transactionId":"t","purchaseToken":"k","currencyCode":"c","price":"$1",)"
       R"("where":"ShopMenu","level":3)" +
           device},
      {[] { LogManager::LogAds("s", AdsType::RewardedVideo, "i", "o", "n", "SaveMe", 1); },
       R"("sessionId":"s","type":"RewardedVideo","adId":"i","adSource":"o","adName":"n","adWhere":"SaveMe","level":1)" +
           device},
      {[] { LogManager::UpdateLogAds("s", AdsStatus::Success); }, R"("sessionId":"s","status":"Success")"},
      {[] { LogManager::LogTimeLoadGame(5'000'000'000, 7); }, R"("timeLoadGame":5000000000,"level":7)"},
  };
  int sent = 0;
  for (const auto& [send, members] : cases) {
    engine.Seams().clock.SetLocalTime(DateTime(2026, 1, 1));
    send();
    ++sent;
    ASSERT_TRUE(PlayUntil([&] { return Logged("Response: noted") == sent; }));
    const LoopbackServer::Request seen = server.Requests().back();
    EXPECT_EQ(seen.body, R"({"clientTime":1767225600000,)" + members + "}");
    EXPECT_EQ(seen.method + " " + seen.target, "POST /?apikey=" + std::string(kApiKey));
    EXPECT_THAT(seen.headers, testing::IsSupersetOf({testing::Pair("Accept", "text/json"),
                                                     testing::Pair("Content-Type", "application/json"),
                                                     testing::Pair("Transfer-Encoding", "chunked")}));
  }
}

TEST_F(LoggingTest, StampsLocalTime) {
  const VirtualClock east(DateTime(1970, 1, 1, 3), TimeSpan::FromTicks(3 * TimeSpan::kTicksPerHour));
  const Clock clock(east);
  EXPECT_THAT(VTNetWork::CSLoadGameLog(0, 0).ToJson(), testing::StartsWith(R"({"clientTime":10800000,)"));
}

TEST_F(LoggingTest, SendsOnlyWhileTheSwitchIsOne) {
  for (const int position : {0, 2, 1}) {
    Prefs::SetInt("keyIsOpenPushLog", position);
    LogManager::LogTimeLoadGame(0, position);
  }
  ASSERT_TRUE(PlayUntil([] { return Logged("Response:") > 0; }));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_THAT(server.Requests()[0].body, testing::EndsWith(R"("level":1})"));
}

TEST_F(LoggingTest, GivesUpOnASilentServerWhileTheGamePlaysOn) {
  server.Serve("/", {.hang = true});
  const auto start = std::chrono::steady_clock::now();
  LogManager::LogTimeLoadGame(0, 0);
  ASSERT_TRUE(PlayUntil([&] { return Logged(server.Url("/: ")) == 1; }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4900));
  EXPECT_GT(Time::Frame(), 300);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(LoggingTest, WarnsOfARefusal) {
  const std::string closed = LoopbackServer().Url();
  VTNetWork::NetManager::Instance().uri = closed + "?apikey=" + std::string(kApiKey);
  LogManager::LogTimeLoadGame(0, 0);
  EXPECT_TRUE(PlayUntil([&] { return Logged(closed + ": ") == 1; }));
}

// A provider handed in at start in place of the built-in one, as services.cpp hands that one in.
class AnalyticsProviderTest : public ServicesTest {
 protected:
  struct Recorder : LocalAnalytics {
    void LogEvent(std::string_view event, std::string_view json) override { events.emplace_back(event, json); }
    std::vector<std::pair<std::string, std::string>> events;
  };

  AnalyticsProviderTest() : ServicesTest(Logging()) {
    const Ref<Object> services = Object::Create("Services");
    services->Add<NetSender>();
    services->Add<AnalyticsStartup>(provider = services->Add<Recorder>());
    Frames(2);
  }
  ~AnalyticsProviderTest() override { EXPECT_EQ(Logged(kApiKey), 0); }

  Ref<Recorder> provider;
};

TEST_F(AnalyticsProviderTest, ReceivesEveryEventThatTheLoggingServerIsPosted) {
  server.Serve("/", {.body = "noted"});
  LogManager::LogTimeLoadGame(1500, 2);
  LogManager::UpdateLogAds("s", AdsStatus::Fail);
  LogManager::LogResource("Source", "Shop", "", "Gem", 3, 0);
  ASSERT_TRUE(PlayUntil([&] { return Logged("Response: noted") == 3; }));
  using namespace VTNetWork::CoreEvents;
  EXPECT_THAT(provider->events,
              testing::ElementsAre(testing::Key(kLoadGameLog), testing::Key(kUpdateAdLog), testing::Key(kResourceLog)));
  std::vector<std::string> given, posted;
  for (const auto& [event, json] : provider->events) given.push_back(json);
  for (const LoopbackServer::Request& request : server.Requests()) posted.push_back(request.body);
  EXPECT_THAT(given, testing::UnorderedElementsAreArray(posted));
}

struct UntrustedLoggingTest : LoggingTest {
  UntrustedLoggingTest() : LoggingTest(false) {}
};

TEST_F(UntrustedLoggingTest, TellsAServerWithAnUnknownCertificateNothing) {
  LogManager::LogTimeLoadGame(0, 0);
  EXPECT_TRUE(PlayUntil([&] { return Logged(server.Url("/: ")) == 1; }));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ServicesTest, OpensNoConnectionWithoutAnAddress) {
  struct Tripwire : HttpTransport {
    void Start(std::shared_ptr<HttpExchange> exchange) override { ADD_FAILURE() << exchange->request.url; }
    void Poll() override {}
  } tripwire;
  const Http http(tripwire);
  Launch();
  LogManager::LogTimeLoadGame(0, 0);
  Facade().RandomIconMoregame(Object::Create("Icon")->Add<Image>());
  Play(10);
}

TEST(ServiceSettingsTest, ASettingOfTheWrongTypeStopsTheLaunchAndIsNamed) {
  const std::pair<const char*, const char*> cases[]{{R"({"adAppKey": 12345678})", "adAppKey"},
                                                    {R"({"feedHost": {}})", "feedHost"},
                                                    {R"({"loggingUrls": "https://logs.example"})", "loggingUrls"},
                                                    {R"({"loggingUrls": {"game": 1}})", "loggingUrls.game"}};
  for (const auto& [services, entry] : cases) {
    EngineOptions options;
    options.config.services = Json::Parse(services);
    EXPECT_THAT([&] { LaunchGame(options); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(entry)));
  }
  EXPECT_NO_THROW(CheckServiceSettings(Json::Parse(R"({"feedHost": "", "loggingUrls": {"game": ""}})")));
}

TEST(ServiceSettingsTest, AnAddressIsLoggedWithoutItsSecrets) {
  EXPECT_EQ(WithoutSecrets("https://me:secret@logs.example:8443/a@b?apikey=1"), "https://logs.example:8443/a@b");
  EXPECT_EQ(WithoutSecrets(""), "");
}

}  // namespace
}  // namespace dusk
