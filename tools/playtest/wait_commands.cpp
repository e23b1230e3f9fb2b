// Commands that let time pass, and that wait for something to show.
#include <fmt/format.h>

#include "playtest/commands.h"
#include "playtest/run.h"
#include "playtest/survey.h"

namespace dusk::playtest {
namespace {

// Guards the commands that can only go forward. `clock` reads its number directly, since it may
// also go back.
TimeSpan Duration(const Line& line) {
  if (line.Number(0) < 0) throw Failure("time does not pass backwards; `clock` sets the device's clock");
  return TimeSpan::FromSeconds(line.Number(0));
}

// The game plays through this time frame by frame, while `skip` only moves the clock and runs no
// frames.
void Wait(Run& run, const Line& line) { run.Playing().Play(Duration(line).TotalSeconds()); }
void Skip(Run& run, const Line& line) { run.clock.Advance(Duration(line)); }
void MoveClock(Run& run, const Line& line) { run.clock.SetLocalTime(run.clock.UtcNow().AddSeconds(line.Number(0))); }

// The clock has to move between the pause and the return, so that the game finds on resuming that
// the time has gone by.
void Away(Run& run, const Line& line) {
  run.Playing().SetPaused(true);
  run.clock.Advance(Duration(line));
  run.Playing().SetPaused(false);
}

// Takes a new survey at each check, since one is good only for its own frame. The time is optional
// and defaults to kPatienceSeconds.
void AwaitVisibility(Run& run, const Line& line, bool visible) {
  const std::string& name = line.arguments[0];
  const double seconds = line.Number(1, kPatienceSeconds);
  if (run.Playing().PlayUntil([&] { return Survey().Shows(name) == visible; }, seconds)) return;
  throw Failure(fmt::format("{} is {} visible after {} s", name, visible ? "not" : "still", seconds));
}

void Until(Run& run, const Line& line) { AwaitVisibility(run, line, true); }
void Gone(Run& run, const Line& line) { AwaitVisibility(run, line, false); }

// Looks once, at the present frame, and fails at once if the name shows, while `gone` gives it
// time to vanish.
void Absent(Run& run, const Line& line) {
  run.Playing();
  if (Survey().Shows(line.arguments[0])) throw Failure(line.arguments[0] + " is visible");
}

// Any part of a visible label will do, and the text has until kPatienceSeconds to appear.
void See(Run& run, const Line& line) {
  const std::string text = line.TextFrom(0);
  if (run.Playing().PlayUntil([&] { return Survey().Reads(text); }, kPatienceSeconds)) return;
  throw Failure(fmt::format("no visible label contains \"{}\" after {} s", text, kPatienceSeconds));
}

// Like `absent`, a single look without waiting.
void Unseen(Run& run, const Line& line) {
  run.Playing();
  if (Survey().Reads(line.TextFrom(0))) throw Failure(fmt::format("a visible label contains \"{}\"", line.TextFrom(0)));
}

// The words in capitals are read by position, with NAME as argument 0 and the optional S as
// argument 1.
constexpr Command kCommands[] = {
    {"wait S", Wait},        {"skip S", Skip},          {"clock +-S", MoveClock},
    {"away S", Away},        {"until NAME [S]", Until}, {"gone NAME [S]", Gone},
    {"absent NAME", Absent}, {"see TEXT...", See},      {"unseen TEXT...", Unseen},
};

}  // namespace

std::span<const Command> WaitCommands() { return kCommands; }

}  // namespace dusk::playtest
