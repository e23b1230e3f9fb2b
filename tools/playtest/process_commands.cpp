// Commands that start and end the game.
#include "playtest/commands.h"
#include "playtest/run.h"

namespace dusk::playtest {
namespace {

void Launch(Run& run, const Line&) { run.Launch(); }

// The closing calls come first and may fail on logged errors; EndProcess does not return.
void Quit(Run& run, const Line&) {
  run.Playing().Quit();
  run.EndProcess();
}

// Called only for its check: without a running game, EndProcess would end the parent itself.
void Kill(Run& run, const Line&) {
  run.Playing();
  run.EndProcess();
}

void Doom(Run& run, const Line& line) { run.Playing().KillLater(ToInt(line.Number(0)), ToInt(line.Number(1))); }

void Close(Run& run, const Line& line) { run.Playing().CloseAfter(ToInt(line.Number(0))); }

void Scene(Run& run, const Line& line) {
  Session& session = run.Playing();
  Scenes::Load(line.arguments[0]);
  session.Step();
}

// The list is handed back when the child ends, so the text stays allowed in later launches too.
void Allow(Run& run, const Line& line) { run.allowedErrors.push_back(line.TextFrom(0)); }

constexpr Command kCommands[] = {
    {"launch", Launch},     {"quit", Quit},        {"kill", Kill},           {"doom FRAME MICROSECONDS", Doom},
    {"close FRAME", Close}, {"scene NAME", Scene}, {"allow TEXT...", Allow},
};

}  // namespace

std::span<const Command> ProcessCommands() { return kCommands; }

}  // namespace dusk::playtest
