// The flags of the game's executable.
#pragma once

#include <stdexcept>
#include <string>

namespace dusk {

struct CommandLine {
  // A flag that the game does not know, or a value that it cannot read: the player mistyped, and is told how to call
  // the game rather than shown a window.
  struct Mistake : std::runtime_error {
    Mistake(const std::string& what, std::string usage) : std::runtime_error(what), usage(std::move(usage)) {}

    std::string usage;  // what --help prints
  };

  // Throws Mistake with one line that names a bad flag, or std::runtime_error when there is nowhere to keep progress.
  static CommandLine Parse(int argc, const char* const* argv);

  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string profileDir;
  std::string configFile;
  std::string reply;  // The answer to --help or --version; the game prints it and does not start.
};

}  // namespace dusk
