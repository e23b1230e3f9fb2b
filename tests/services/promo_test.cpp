#include "engine/data/resources.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/promo/ks_sale.h"
#include "services/services_fixture.h"
#include "support/crafted_pictures.h"
#include "support/temp_dir.h"

namespace dusk {
namespace {

std::string Sale(std::string_view status, std::string_view link, std::string_view percent) {
  return fmt::format("<sale><status>{}</status><link>{}</link><proportion>{}</proportion></sale>", status, link,
                     percent);
}

std::string App(std::string_view link, std::string_view icon = "icon") {
  return fmt::format("<app><link>{}</link><icon>{}</icon></app>", link, icon);
}

std::string Feed(const std::string& entries) { return "<moregames>" + entries + "</moregames>"; }

std::string Png() {
  const TempDir dir;
  const std::string path = dir.Path("icon.png");
  Bitmap(24, 16, 0xff4080c0).SavePng(path);
  return *ReadFile(path);
}

struct PromoTest : ServicesTest {
  PromoTest() : ServicesTest(R"({"feedHost":"@/","applicationId":"ours"})") {}

  Ref<Image> image = Object::Create("Icon")->Add<Image>();
};

TEST_F(PromoTest, TheServedFeedStartsASaleAndShowsAnotherGame) {
  const std::string other = "https://store.example/?id=other";
  server.Serve("/more_game/files/android.xml",
               {.body = Feed(Sale("1", "?id=ours", "15") + App(other, server.Url("/i")))});
  server.Serve("/i", {.body = Png()});
  Launch();
  ASSERT_TRUE(PlayUntil([] { return Facade().HasMoreGames(); }));
  EXPECT_GE(Time::Now(), 2);
  EXPECT_EQ(Facade().WithSaleBonus(1200), 1380);

  Facade().RandomIconMoregame(image);
  ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(image->sprite); }));
  EXPECT_EQ(image->sprite.Size(), Vec2(24, 16));
  Facade().clickMoreGame();
  EXPECT_THAT(engine.Seams().device.openedUrls, testing::ElementsAre(other));
}

TEST_F(ServicesTest, ReadsAFeedUpToItsFirstFault) {
  const struct {
    std::string feed;
    int paidFor1000;
    std::vector<std::string> links;
  } cases[] = {
      {Feed(Sale("1", "ours", "10") + Sale(" 2 ", "x ours", "20") + Sale("1", "theirs", "90")), 1200, {}},
      {Feed(Sale("0", "ours", "10") + App("a") + App("is ours") + App("b")), 1000, {"a", "b"}},
      {Feed(App("a") + Sale("1", "ours", "10") + Sale("on", "ours", "20")), 1100, {}},
      {Feed(App("a") + "<app><link>b</link></app>" + App("c")), 1000, {"a"}},
      {Feed(Sale("1", "ours", "-500")), 1000, {}},
      {Feed(Sale("1", "ours", "2000000000")), std::numeric_limits<int>::max(), {}},
      {"<!DOCTYPE m [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" + Feed(App("&x;")), 1000, {"&x;"}},
      {"Page not found", 1000, {}},
      {"<moregames>" + App("a"), 1000, {}},
  };
  for (const auto& [feed, paid, links] : cases) {
    const Ref<KS_Interface> facade = Object::Create("Facade")->Add<KS_Interface>();
    KS_Sale::ReadFeed(feed, "ours");
    EXPECT_EQ(facade->WithSaleBonus(1000), paid) << feed;
    EXPECT_EQ(facade->linkApp, links) << feed;
    DestroyImmediate(facade->Self());
  }
}

TEST_F(ServicesTest, DamagedFeedsAndIconsDoNoHarm) {
  Launch();
  WithMutations(Feed(Sale("1", "ours", "10") + App("a") + App("b")), [](const std::string& feed) {
    KS_Sale::ReadFeed(feed, "ours");
    ASSERT_EQ(Facade().linkApp.size(), Facade().linkIcon.size());
  });
  for (const std::string& icon : {Png(), CraftedJpeg({.side = 24, .progressive = true})}) {
    WithMutations(icon, [](const std::string& bytes) {
      std::string refusal;
      const auto pixels = Bitmap::Decode(bytes, {.maxSide = 2048, .maxScans = 64}, refusal);
      ASSERT_TRUE(pixels ? pixels->width <= 2048 && pixels->height <= 2048 : !refusal.empty());
    });
  }
}

TEST_F(PromoTest, TheRotationTakesTwentyStepsUnlessItIsStopped) {
  Launch();
  Facade().linkApp = {"a"};
  const auto stepsWithin = [&](int seconds) {
    int steps = 0;
    for (int frame = 0; frame < seconds * 60; ++frame, Frames(1))
      steps += !std::exchange(Facade().UrlMoreGame, "").empty();
    return steps;
  };
  Facade().RandomIconMoregame(image);
  EXPECT_EQ(stepsWithin(120), 20);

  Facade().RandomIconMoregame(image);
  EXPECT_EQ(stepsWithin(7), 2);
  Facade().StopRandomMoreGame(image);
  EXPECT_EQ(stepsWithin(20), 0);
}

TEST_F(PromoTest, AnIconIsFetchedOnceAndOneThatCostsTooMuchIsDroppedWithAWarning) {
  server.Serve("/endless",
               {.body = CraftedJpeg({.side = 2048, .components = 1, .progressive = true, .detailScans = 57000})});
  server.Serve("/large", {.body = GradientPng(2048, 2048)});
  Launch();
  Facade().linkApp = {"a"};
  Facade().linkIcon = {server.Url("/endless")};
  image->sprite = Sprite::White();
  Facade().RandomIconMoregame(image);
  ASSERT_TRUE(PlayUntil([] { return Logged("is not shown: it comes in more than 64 scans") > 0; }));
  Play(30);
  const auto icons = std::ranges::count(server.Requests(), "/endless", &LoopbackServer::Request::target);
  EXPECT_EQ(icons, 1);
  EXPECT_EQ(Logged("is not shown"), 1);
  EXPECT_EQ(image->sprite, Sprite::White());

  // The promotion popup's icon comes the same way, shrunk to what it is shown at.
  const Ref<Image> popupIcon = Object::Create("Popup")->Add<Image>();
  Facade().linkIconPush = server.Url("/large");
  Facade().EnablePushPopup(Object::Create("Name")->Add<Text>(), popupIcon);
  ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(popupIcon->sprite); }));
  EXPECT_EQ(popupIcon->sprite.Size(), Vec2(256));
}

TEST_F(PromoTest, OnlyWebLinksAreOpenedOrFetchedAndABadIconChangesNothing) {
  server.Serve("/garbage", {.body = "not a picture"});
  server.Serve("/good", {.body = Png()});
  Launch();
  const Device allowsMore(engine.Seams().device, {"file"});
  const Ref<Text> name = Object::Create("Name")->Add<Text>();
  image->sprite = Sprite::White();
  for (const std::string& icon : {server.Url("/garbage"), "file://" + Resources::Path("art/ui_0.png")}) {
    Facade().linkIconPush = icon;
    Facade().EnablePushPopup(name, image);
  }
  const Ref<Image> doomed = Object::Create("Doomed")->Add<Image>();
  const Ref<Image> witness = Object::Create("Witness")->Add<Image>();
  Facade().linkIconPush = server.Url("/good");
  Facade().EnablePushPopup(name, doomed);
  DestroyImmediate(doomed->Self());
  ASSERT_TRUE(PlayUntil([&] { return server.Requests().size() >= 2; }));
  Facade().EnablePushPopup(name, witness);
  ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(witness->sprite); }));
  EXPECT_EQ(image->sprite, Sprite::White());

  Facade().linkAppPush = Facade().UrlMoreGame = "file:///etc/passwd";
  Facade().packageName = "?id=other";
  Facade().clickMoreGame();
  EXPECT_FALSE(Facade().ClickDownloadGame());
  EXPECT_TRUE(engine.Seams().device.openedUrls.empty());
  EXPECT_EQ(Prefs::GetString("Downloaded"), "");
}

}  // namespace
}  // namespace dusk
