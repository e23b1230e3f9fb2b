// The files that ship with the game: the "assets" folder beside the executable, or the installed share folder. A text
// resource is named by its path under data/ without the extension: "datagame", "Localize/English". They never change
// while the game runs, so they are parsed once and need no engine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "engine/data/xml.h"

namespace dusk {

class Resources {
 public:
  static const std::string& Root();
  // The full path of a file under the root, such as "art/index.json", whether or not it exists.
  static std::string Path(std::string_view file);
  static bool Exists(std::string_view file);

  // Empty when there is no such text resource.
  static std::optional<std::string> LoadText(std::string_view name);
  // These throw a `DataError` when the resource is missing or does not parse.
  static Json LoadJson(std::string_view name);
  static Xml LoadXml(std::string_view name);
  // Parses every text resource now, so that a bad one stops the game at its start and not in the middle of a match.
  static void LoadAll();
  // A JSON file anywhere under the root, such as "rigs/tarok.json". Not cached: its reader keeps what it builds.
  static Json ReadJsonFile(std::string_view file);

  // Stands in for a text resource while it lives, for tests and tools.
  class Override {
   public:
    Override(std::string name, std::string text);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

   private:
    std::string name_;
  };
};

// The whole of any regular file; empty when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace dusk
