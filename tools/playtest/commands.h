// The script's vocabulary. Each file of commands offers a table, and commands.cpp lists the tables.
#pragma once

#include <span>
#include <string_view>

#include "playtest/script.h"

namespace dusk::playtest {

struct Run;

constexpr double kPatienceSeconds = 15;

struct Command {
  // The name and its arguments. One in [brackets] is optional, and one that ends in "..." runs to the end of the line.
  std::string_view usage;
  // Throws Failure when the line does not hold.
  void (*run)(Run& run, const Line& line);
};

std::span<const Command> ProcessCommands();
std::span<const Command> StoreCommands();
std::span<const Command> WaitCommands();
std::span<const Command> InputCommands();
std::span<const Command> InspectCommands();
std::span<const Command> MonkeyCommands();
std::span<const Command> FightCommands();
std::span<const Command> StageCommands();

// The command of a line; throws Failure when there is none, or the arguments do not fit it.
const Command& CommandOf(const Line& line);

}  // namespace dusk::playtest
