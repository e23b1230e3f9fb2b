/*
 * Turns the JSON settings file into a `Config`, starting from the defaults and checking each entry
 * as it is read. An entry that does not fit is reported through its own JSON value, which knows
 * its place in the file.
 */
#include "engine/platform/config.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/data/resources.h"

namespace dusk {
namespace {

std::string ReadScheme(const Json& entry) {
  const std::string scheme = entry.String();
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
  // An empty scheme fails as well, because its `scheme[0]` is the terminating zero. "my-app"
  // passes, while "1app" and "app:" do not.
  if (!std::isalpha(static_cast<unsigned char>(scheme[0])) || !std::ranges::all_of(scheme, isAllowed)) {
    entry.Fail("is not a link scheme");
  }
  return scheme;
}

}  // namespace

Config Config::Load(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) throw DataError(path + ": cannot be read");

  Config config;
  for (const auto& [name, value] : Json::Parse(*text, path).Members()) {
    if (name == "linkSchemes") {
      for (const Json& entry : value.Elements()) config.linkSchemes.push_back(ReadScheme(entry));
    } else if (name == "caFile") {
      // A relative name counts from the folder of the settings file, and an absolute one replaces
      // that folder.
      config.caFile = std::filesystem::path(path).parent_path() / value.String();
      if (!ReadFile(config.caFile)) value.Fail("names a file that cannot be read");
    } else if (name == "developerTools") {
      config.developerTools = value.Bool();
    } else if (name == "verboseLog") {
      config.verboseLog = value.Bool();
    } else if (name == "services") {
      if (!value.IsObject()) value.Fail("is not an object");
      config.services = value;
    } else {
      // Refusing unknown names keeps a misspelt setting from being silently ignored.
      value.Fail("is not a known setting");
    }
  }
  return config;
}

}  // namespace dusk
