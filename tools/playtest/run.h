// A script being carried out. Each launch of the game is a child process, so that it starts as fresh as a real one and
// a crash can be reported with its line. The child carries on with the script until the game ends, then hands back what
// outlives the game: the place in the script, the device's clocks and the script's memory.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "playtest/options.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace dusk::playtest {

struct Run {
  explicit Run(Options given) : options(std::move(given)), clock(options.now) {}

  // The running game; fails when there is none.
  Session& Playing();
  // Returns in the child at once, and in the parent when the child has ended.
  void Launch();
  // Ends the child, without any of the game's closing calls.
  [[noreturn]] void EndProcess();
  // Ends the child and the script, which has held.
  [[noreturn]] void EndScript();

  const Options options;
  VirtualClock clock;
  std::unique_ptr<Session> session;
  bool isChild = false;
  int launches = 0;
  std::vector<std::string> allowedErrors;
  std::map<std::string, std::string> remembered;

  // Memory that parent and child share.
  struct Shared {
    size_t nextLine = 0;
    // Of the running launch, so that a kill can be told with the frame that it fell in.
    std::int64_t framesBegun = 0, framesEnded = 0;
    char handover[1 << 20];
  };
  Shared* shared = nullptr;
};

// Returns whether every line held. A failure is explained on the standard error.
bool RunScript(const Script& script, Options options);

}  // namespace dusk::playtest
