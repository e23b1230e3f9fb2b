// Commands that press, drag and type.
#include <fmt/format.h>

#include "engine/render/screen.h"
#include "playtest/commands.h"
#include "playtest/hand.h"
#include "playtest/run.h"
#include "playtest/survey.h"

namespace dusk::playtest {
namespace {

// Scripts give fractions of the window from its top left.
Vec2 PointAt(const Line& line, size_t index) {
  // In a window of 1280x720, 0.25 0.1 becomes (320, 648), as the engine's y runs upwards.
  return Vec2(line.Number(index), 1 - line.Number(index + 1)) * Screen::Size();
}

// Takes a new survey at the moment of failure, so the message tells what is in the way now.
[[noreturn]] void FailToPress(const std::string& name) {
  throw Failure(fmt::format("{} cannot be pressed after {} s: {}", name, kPatienceSeconds, Survey().Obstacle(name)));
}

void TapButton(Run& run, const Line& line) {
  if (!Tap(run.Playing(), line.TextFrom(0), kPatienceSeconds)) FailToPress(line.TextFrom(0));
}

// The result is dropped, so a button that is not there does not fail the script. Without S there
// is a single attempt. The name is one word here, as the word after it is the time.
void TryButton(Run& run, const Line& line) { Tap(run.Playing(), line.arguments[0], line.Number(1, 0)); }

void Slide(Run& run, const Line& line) {
  Session& session = run.Playing();
  const std::string& name = line.arguments[0];
  Vec2 grip{0}, goal{0};
  // Besides answering, this stores the grip and the goal. The search stops at the first target
  // with a press point, so both values belong to that target once it returns true.
  const auto inReach = [&] {
    const Survey survey;
    return std::ranges::any_of(survey.Targets(), [&](const Survey::Target& target) {
      const auto point = HasName(*target.control, name) ? survey.PressPoint(target) : std::nullopt;
      const Rect track = ScreenRect(target.control->Owner());
      grip = point.value_or(grip);
      // A track from x 100 to 300 and a fraction of 0.25 give a goal at x 150, level with the
      // grip.
      goal = {track.min.x + track.Width() * line.Number(1), grip.y};
      return point.has_value();
    });
  };
  if (!session.PlayUntil(inReach, kPatienceSeconds)) FailToPress(name);
  // When the grip is within a twentieth of the window's height of the goal, 36 pixels at 720, the
  // finger presses the goal itself instead of dragging there.
  const bool nearGrip = glm::distance(grip, goal) < Screen::Size().y / 20;
  Drag(session, nearGrip ? goal : grip, goal, 0.2);
}

// A press is a drag that goes nowhere, so S is how long the finger stays down.
void TouchPoint(Run& run, const Line& line) {
  Session& session = run.Playing();
  Press(session, PointAt(line, 0), line.Number(2));
}

void DragFinger(Run& run, const Line& line) {
  Session& session = run.Playing();
  Drag(session, PointAt(line, 0), PointAt(line, 2), line.Number(4));
}

void Key(Run& run, const Line& line) {
  Session& session = run.Playing();
  const auto key = KeyFromName(line.arguments[0]);
  // An unknown name fails before any event is queued.
  if (!key) throw Failure(fmt::format("there is no key \"{}\"", line.arguments[0]));
  PressKey(*key);
  // The queued events take effect in the next frame, so one is played before the following command
  // runs.
  session.Step();
}

void Type(Run& run, const Line& line) {
  Session& session = run.Playing();
  TypeText(line.TextFrom(0));
  session.Step();
}

constexpr Command kCommands[] = {
    {"tap NAME...", TapButton},  {"try NAME [S]", TryButton},        {"slide NAME FRACTION", Slide},
    {"touch X Y S", TouchPoint}, {"drag X1 Y1 X2 Y2 S", DragFinger}, {"key NAME", Key},
    {"type TEXT...", Type},
};

}  // namespace

std::span<const Command> InputCommands() { return kCommands; }

}  // namespace dusk::playtest
