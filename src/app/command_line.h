// The flags of the game's executable.
#pragma once

#include <string>

namespace dusk {

struct CommandLine {
  // Throws std::runtime_error with one line that names a bad flag.
  static CommandLine Parse(int argc, const char* const* argv);

  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string profileDir;
  std::string configFile;
  std::string reply;  // The answer to --help or --version; the game prints it and does not start.
};

}  // namespace dusk
