/*
 * Finds the command for a line of the script by its name, table by table, and checks the number of
 * arguments against its usage text.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <algorithm>

namespace dusk::playtest {
namespace {

constexpr std::span<const Command> (*kTables[])() = {
    ProcessCommands, StoreCommands,  WaitCommands,  InputCommands,
    InspectCommands, MonkeyCommands, FightCommands, StageCommands,
};

// Each space in the usage stands for an argument and each bracket makes one optional: "arena HERO
// LEVEL [TRANSFORMS]" takes two or three. Dots lift the upper limit.
bool Fits(std::string_view usage, const Line& line) {
  const auto most = std::ranges::count(usage, ' ');
  const auto least = most - std::ranges::count(usage, '[');
  const auto given = std::ssize(line.arguments);
  return given >= least && (given <= most || usage.find("...") != std::string_view::npos);
}

}  // namespace

const Command& CommandOf(const Line& line) {
  for (const auto table : kTables) {
    for (const Command& command : table()) {
      if (command.usage.substr(0, command.usage.find(' ')) != line.command) continue;
      if (!Fits(command.usage, line)) throw Failure(fmt::format("usage: {}", command.usage));
      return command;
    }
  }
  throw Failure(fmt::format("there is no command \"{}\"", line.command));
}

}  // namespace dusk::playtest
