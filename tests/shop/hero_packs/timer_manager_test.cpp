/*
 * Runs a sale timer against a label and checks the time shown, the end kept across a restart and
 * the length taken from remote settings. Launch replaces the timer but neither the label nor the
 * stored preferences, as loading a scene again would.
 */
#include "shop/hero_packs/timer_manager.h"

#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "services/remote/remote_settings.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

// The sale of Tarok's next level, running, as a scene that is being loaded sets up its timer.
class TimerManagerTest : public EngineTest {
 protected:
  TimerManagerTest() {
    Prefs::SetInt("sale_trans_tarok_id_1", 1);
    Launch();
  }

  void Launch() {
    if (timer) DestroyImmediate(timer->Self());
    const Ref<Object> holder = Object::Create("TimerManager");
    // The holder stays inactive until key and label are set, so the timer does not start without
    // them.
    holder->SetActive(false);
    timer = holder->Add<TimerManager>();
    timer->key = "timeSaleTransform";
    timer->txtime_InPopup = label;
    holder->SetActive(true);
    Frames(1);
  }

  Ref<Text> label = Object::Create("Label")->Add<Text>();
  Ref<TimerManager> timer;
};

TEST_F(TimerManagerTest, ShowsEveryHourOfALongSaleAndKeepsItsEnd) {
  EXPECT_EQ(label->text, "0:00:59") << "without a stored end it has a minute to go";

  // This is 90,000 seconds. After 1.5 of them the hours read 24 and do not wrap into a day.
  timer->secondToRefill = 25 * 3600;
  timer->ResetTime();
  Play(1.5f);
  EXPECT_EQ(label->text, "24:59:58");

  Launch();
  EXPECT_EQ(label->text, "24:59:58");
}

TEST_F(TimerManagerTest, SettingsWithoutALengthKeepTheOneItHas) {
  const Ref<RemoteSettings> settings = Object::Create("RemoteSettings")->Add<RemoteSettings>();
  ASSERT_TRUE(settings->Apply(R"({"timeSaleTransform": 120})"));
  EXPECT_EQ(timer->secondToRefill, 120);
  // A word in place of the number counts as no length at all.
  for (const char* lacking : {R"({"otherSetting": 5})", R"({"timeSaleTransform": "soon"})"}) {
    ASSERT_TRUE(settings->Apply(lacking));
    EXPECT_EQ(timer->secondToRefill, 120) << lacking;
  }
}

}  // namespace
}  // namespace dusk
