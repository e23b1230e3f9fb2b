/*
 * Runs the countdowns on a virtual clock, so hours pass without waiting. Skip moves only that
 * clock, as if the game were closed, while Play runs frames. Since Open replaces the component,
 * whatever survives a second Open must come from the stored prefs.
 */
#include "core/time/count_down_times.h"

#include "core/time/auto_count_down_time_on_day.h"
#include "core/time/game_clock.h"
#include "core/time/simple_timers.h"
#include "core/time/time_text.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

class CountDownTest : public EngineTest {
 protected:
  // A two-hour offer, as a newly loaded scene starts it.
  void Open(bool runOffGame) {
    // The old component has to go first, or two timers would drive the same label and prefs key.
    if (timer) DestroyImmediate(timer->Self());
    timer = Object::Create("Timer")->Add<CountDownTimes>();
    timer->countDowns.push_back(
        {.keyName = "offer", .initTime = 2, .txtCountDownTime = label, .DoneCountDown = [this] { ++reports; }});
    timer->Init(runOffGame);
  }
  void Skip(double seconds) { engine.Seams().clock.Advance(TimeSpan::FromSeconds(seconds)); }

  Ref<Text> label = Object::Create("Label")->Add<Text>();
  Ref<CountDownTimes> timer;
  int reports = 0;
};

TEST(TimeTextTest, SwitchesToDaysAtOneDay) {
  // 3725.9 s is 1 h 2 min 5.9 s and the fraction is dropped; 90061 s is one day, one hour and 61
  // s, and the rest below an hour is dropped. A negative rest shows as zero.
  const std::pair<double, const char*> cases[]{
      {3725.9, "01:02:05"}, {86399, "23:59:59"}, {90061, "1d 01h"}, {-0.01, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(RemainingTimeText(seconds), text);
}

TEST_F(CountDownTest, RunsOnWhileTheGameIsClosedAndReportsOnce) {
  Open(true);
  EXPECT_EQ(label->text, "02:00:00");
  // 7198 of 7200 s are gone, so 1.5 s more leaves half a second and the next two seconds cross the
  // end.
  Skip(7198);
  Open(true);
  Play(1.5f);
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(timer->GetDoneWithIndex(0));

  Play(2);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(label->Self()->IsActive());
  EXPECT_TRUE(timer->GetDoneWithIndex(0));

  Open(true);
  EXPECT_EQ(reports, 2) << "one that is over says so at once";
  Play(1);
  EXPECT_EQ(reports, 2);
}

TEST_F(CountDownTest, CanWaitWhileTheGameIsClosed) {
  Open(false);
  Play(9.5f);
  Skip(36'000);
  Open(false);
  // Of 7200 s only the 9.5 s played count, which leaves 7190 whole seconds; the ten hours skipped
  // take nothing off.
  EXPECT_EQ(timer->GetCurrentTotalSeconds(0), 7190);
}

TEST_F(CountDownTest, ItsHandlerMayRestartIt) {
  Open(true);
  // The handler resets the timer that is still reporting its end, so hiding the label afterwards
  // would undo the restart.
  timer->countDowns[0].DoneCountDown = [this] { timer->ResetAllTime(); };
  Skip(8000);
  timer->Init(true);
  Play(1.5f);
  EXPECT_EQ(label->text, "01:59:58");
  EXPECT_TRUE(label->Self()->IsActive());
}

TEST_F(CountDownTest, ATimeThatCannotBeReadCountsAsMissing) {
  // Each text fails to read as a timestamp, and the countdown then starts again from its full two
  // hours.
  for (const char* text : {"", "0", "soon", "2026-13-45T00:00:00", "99999999999999999999", "4000000000000000000"}) {
    Prefs::SetString("offer", text);
    Prefs::SetString("offerOn", "later");
    EXPECT_FALSE(StoredTime::ReadTimestamp("offer")) << text;
    Open(false);
    EXPECT_NEAR(timer->GetCurrentTotalSeconds(0), 7200, 1) << text;
  }
  StoredTime::WriteTimestamp("end", Clock::Now());
  EXPECT_EQ(StoredTime::ReadTimestamp("end"), Clock::Now());
}

TEST_F(CountDownTest, MidnightFollowsTheGameClock) {
  const auto midnight = Object::Create("Midnight")->Add<AutoCountDownTimeOnDay>();
  midnight->txtTime = label;
  midnight->eventDoneCountDown = [this] { ++reports; };
  engine.Seams().clock.SetLocalTime({2030, 1, 1, 23, 59, 58});
  midnight->Running();
  Frames(1);
  // The game clock still stands at noon, so nearly twelve hours remain although the device says
  // 23:59:58.
  EXPECT_EQ(label->text, "11:59:59") << "setting the device's clock changes nothing";

  // With 0 stored here the countdown follows the device's clock, where midnight is two seconds
  // off.
  Prefs::SetInt("keyUseCheatTime", 0);
  midnight->Running();
  Play(4);
  EXPECT_EQ(reports, 1);
}

TEST_F(CountDownTest, ATimeOfDayResetsWhenItsWaitIsOver) {
  TimeHandler::SetTime("wait");
  // 58 of the 60 seconds are over before the handler loads, which leaves two to play.
  Skip(58);
  Object::Create("Handler")->Add<TimeHandler>()->LoadTimeToReset("wait", 60, false, label, [this] { ++reports; });
  Play(1.5f);
  EXPECT_EQ(label->text, "00:00:01");
  Play(1);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Prefs::GetString("wait"), "");
}

}  // namespace
}  // namespace dusk
