// The settings of an installation, from the file given with --config. Without one the game opens no connection.
#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"

namespace dusk {

struct Config {
  // Throws a `DataError` that names the file and the entry at fault.
  static Config Load(const std::string& path);

  std::vector<std::string> linkSchemes;  // Links may use these besides http and https.
  std::string caFile;                    // Replaces the system's certificate authorities.
  bool developerTools = true;            // Whether the hidden gestures open the cheat form and developer mode.
  bool verboseLog = false;               // Prints the whole log, not only warnings and errors.
  Json services;                         // Addresses, identifiers and keys, which each service reads for itself.
};

}  // namespace dusk
