// What the command line asks of a run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/game.h"

namespace dusk::playtest {

struct Options {
  std::string profileDir;
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  DateTime now{2026, 3, 10, 12};
  Config config;
  std::string language = "en";
  bool window = false;
  bool verbose = false;
  // The driver's own tests put small scenes in the game's place.
  std::function<std::unique_ptr<Engine>(EngineOptions)> launch = LaunchGame;
};

}  // namespace dusk::playtest
