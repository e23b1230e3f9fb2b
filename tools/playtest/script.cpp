/*
 * Turns script text into the flat list of lines that a run performs. Read drops comments and empty
 * lines but keeps the line numbers; Expand then parses each line and either appends it or hands it
 * to Include or Repeat, which call Expand again. Each include and each round of a loop works on
 * its own copy of the scope, so its variables and trail do not leak into the lines after it.
 * Anything that makes no sense ends the reading with a Failure that names the place.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

namespace dusk::playtest {
namespace {

// Stops a file that includes itself, directly or through others, before the recursion runs away.
constexpr int kMaxIncludeDepth = 16;
constexpr const char* kBlanks = " \t\r";

struct SourceLine {
  int number;
  std::string text;
};

// What the lines being expanded inherit from the includes and loops around them.
struct Scope {
  std::string path;
  Variables variables;
  std::string trail;
  int depth = 0;
};

// A line of one word has no blank, and the whole of it is then compared.
bool EndsInText(std::string_view line) {
  constexpr std::string_view kTextCommands[] = {"see", "unseen", "type", "allow", "set", "expect"};
  return std::ranges::count(kTextCommands, line.substr(0, line.find_first_of(kBlanks))) > 0;
}

// In a text, a '#' with a word stuck to it is no comment: "see Rank #1".
std::string WithoutComment(std::string text) {
  text.erase(0, text.find_first_not_of(kBlanks));
  // "see Rank #1 # top" is cut to "see Rank #1", as only a '#' between blanks counts. The space
  // added for the search lets a lone '#' at the very end count too. Without a comment the position
  // is npos, which the next line limits to the length.
  const size_t comment = EndsInText(text) ? std::min((text + ' ').find(" # "), text.find("\t#")) : text.find('#');
  text.erase(std::min(comment, text.size()));
  text.erase(text.find_last_not_of(kBlanks) + 1);
  return text;
}

std::vector<SourceLine> Read(std::istream& source) {
  std::vector<SourceLine> lines;
  std::string text;
  // Skipped lines are counted too, so the numbers match the file.
  for (int number = 1; std::getline(source, text); ++number) {
    text = WithoutComment(text);
    if (!text.empty()) lines.push_back({number, text});
  }
  return lines;
}

Line Parse(const SourceLine& source, const Scope& scope) {
  Line line{.place = fmt::format("{}:{}{}", scope.path, source.number, scope.trail), .text = source.text};
  for (size_t at = 0; (at = line.text.find("${", at)) != std::string::npos;) {
    const size_t close = line.text.find('}', at);
    // Without a closing brace this looks up a meaningless name, which does no harm because `close`
    // is tested before the result is used.
    const auto variable = scope.variables.find(line.text.substr(at + 2, close - at - 2));
    if (close == std::string::npos || variable == scope.variables.end()) {
      throw Failure(line.Describe() + "\n  this variable has no value; give it one with --define or `for`");
    }
    line.text.replace(at, close + 1 - at, variable->second);
    // Goes on behind the inserted value, so a "${" inside a value is not filled in again and
    // cannot loop forever.
    at += variable->second.size();
  }

  // Split only after the variables are filled in, so a value with spaces becomes several
  // arguments.
  std::istringstream words(line.text);
  words >> line.command;
  for (std::string word; words >> word;) line.arguments.push_back(word);
  return line;
}

// `loop` is the index of the `for` itself, which raises the count to 1. Inner loops raise it
// further, so their `end` lines do not close the outer one.
size_t FindEnd(std::span<const SourceLine> lines, size_t loop, const Line& header) {
  int open = 0;
  for (size_t i = loop; i < lines.size(); ++i) {
    if (lines[i].text.starts_with("for ")) ++open;
    if (lines[i].text == "end" && --open == 0) return i;
  }
  throw Failure(header.Describe() + "\n  this loop has no `end`");
}

void Expand(std::span<const SourceLine> lines, const Scope& scope, Script& script);

void Include(const Line& line, Scope scope, Script& script) {
  // Included paths are relative to the including file, not to the working directory.
  scope.path = (std::filesystem::path(scope.path).parent_path() / line.TextFrom(0)).lexically_normal();
  scope.trail = fmt::format(" (from {})", line.place);
  std::ifstream file(scope.path);
  if (!file) throw Failure(line.Describe() + "\n  cannot read " + scope.path);
  if (++scope.depth > kMaxIncludeDepth) throw Failure(scope.path + " includes itself");
  Expand(Read(file), scope, script);
}

void Repeat(const Line& header, std::span<const SourceLine> body, const Scope& scope, Script& script) {
  if (header.arguments.size() < 3 || header.arguments[1] != "in") {
    throw Failure(header.Describe() + "\n  usage: for VAR in VALUE...");
  }
  // "for x in 1 2" expands the body twice, each time parsed anew with its own value of x. An outer
  // variable of the same name is hidden only within the round.
  for (const std::string& value : std::span(header.arguments).subspan(2)) {
    Scope round = scope;
    round.variables[header.arguments[0]] = value;
    round.trail = fmt::format(" [{}={}]{}", header.arguments[0], value, scope.trail);
    Expand(body, round, script);
  }
}

void Expand(std::span<const SourceLine> lines, const Scope& scope, Script& script) {
  for (size_t i = 0; i < lines.size(); ++i) {
    Line line = Parse(lines[i], scope);
    if (line.command == "include") {
      Include(line, scope, script);
    } else if (line.command == "for") {
      const size_t end = FindEnd(lines, i, line);
      Repeat(line, lines.subspan(i + 1, end - i - 1), scope, script);
      // The loop's own increment then steps past the `end`.
      i = end;
    } else {
      script.push_back(std::move(line));
    }
  }
}

}  // namespace

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading plus, so one is skipped.
  const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, value);
  // The whole text must be used up, so "1.5x" is refused; "inf" and "nan" would parse and are
  // refused as well.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double Line::Number(size_t index) const {
  if (const auto value = ParseNumber(arguments.at(index))) return *value;
  throw Failure(fmt::format("\"{}\" is not a number", arguments[index]));
}

std::string Line::TextFrom(size_t index) const {
  size_t at = 0;
  // Each pass skips one word, and the first skips the command: index 0 of "see Rank #1" gives
  // "Rank #1". Past the last word the position stays npos.
  for (size_t word = 0; word <= index; ++word) at = text.find_first_not_of(kBlanks, text.find_first_of(kBlanks, at));
  return at == std::string::npos ? std::string() : text.substr(at);
}

Script ParseScript(std::istream& source, const std::string& path, const Variables& variables) {
  Script script;
  Expand(Read(source), {.path = path, .variables = variables}, script);
  return script;
}

Script LoadScript(const std::string& path, const Variables& variables) {
  if (path == "-") return ParseScript(std::cin, "stdin", variables);
  std::ifstream file(path);
  // On Linux a directory can be opened as a stream, and would read as an empty script.
  if (!file || std::filesystem::is_directory(path)) throw Failure("cannot read the script " + path);
  return ParseScript(file, path, variables);
}

}  // namespace dusk::playtest
