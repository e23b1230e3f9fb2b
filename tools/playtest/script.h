// A play script, read into a flat list of commands: includes are pulled in, loops unrolled and variables filled in.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dusk::playtest {

// A line that did not hold, or that makes no sense.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Line {
  // Argument `index` as a number.
  double Number(size_t index) const;
  double Number(size_t index, double fallback) const { return index < arguments.size() ? Number(index) : fallback; }
  // Argument `index` and all that follows it, with its spaces.
  std::string TextFrom(size_t index) const;
  std::string Describe() const { return place + ": " + text; }

  std::string place;  // "file:line", and what led there
  std::string text;
  std::string command;
  std::vector<std::string> arguments;
};

using Script = std::vector<Line>;
using Variables = std::map<std::string, std::string>;

// "-" is the standard input. Both throw Failure.
Script LoadScript(const std::string& path, const Variables& variables);
Script ParseScript(std::istream& source, const std::string& path, const Variables& variables);

std::optional<double> ParseNumber(const std::string& text);

}  // namespace dusk::playtest
