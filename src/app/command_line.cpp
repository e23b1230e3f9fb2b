/*
 * Turns the arguments into a CommandLine, with CLI11 writing most values straight into the result.
 * Requests for help or version leave the parse as exceptions and come back as text in reply.
 * readSize runs inside app.parse, so a bad size becomes a Mistake just as an unknown flag does.
 * The default profile folder is looked up after that block, so its failure stays a plain
 * std::runtime_error.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "engine/platform/version.h"

namespace dusk {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

int ReadSide(std::string_view digits, std::string_view size) {
  int side = 0;
  const char* end = digits.data() + digits.size();
  // The end check rejects trailing characters, as in "720p". Empty or overflowing digits pass it
  // but leave side at 0, which the range check then refuses.
  if (std::from_chars(digits.data(), end, side).ptr != end || side < kSmallestSide || side > kLargestSide) {
    throw std::runtime_error(
        fmt::format("--size: \"{}\" is not WIDTHxHEIGHT, each from {} to {}", size, kSmallestSide, kLargestSide));
  }
  return side;
}

std::string DefaultProfileDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/dusk-raiders";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/dusk-raiders";
  throw std::runtime_error("HOME is not set: say where to keep your progress with --profile");
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine flags;
  const auto readSize = [&flags](const std::string& size) {
    const std::size_t cross = size.find('x');
    flags.width = ReadSide(size.substr(0, cross), size);
    // "1280x720" splits at index 4 into "1280" and "720". Without an "x" the height is empty and
    // so refused.
    flags.height = ReadSide(cross == std::string::npos ? "" : size.substr(cross + 1), size);
  };

  CLI::App app("Dusk Raiders, a 2D fighting game", "dusk-raiders");
  app.set_version_flag("--version", std::string("Dusk Raiders ") + GameVersion() + '\n');
  app.add_option_function<std::string>("--size", readSize, "Size of the window (1280x720)")->type_name("WxH");
  app.add_flag("--fullscreen", flags.fullscreen, "Fill the screen");
  app.add_option("--profile", flags.profileDir, "Where progress is kept (~/.local/share/dusk-raiders)")
      ->type_name("DIR");
  app.add_option("--config", flags.configFile, "A JSON file of settings and service addresses")->type_name("FILE");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Returns before the profile folder is looked up, so help works without HOME. Both CLI11 types
    // derive from std::runtime_error and must be caught before it.
    return {.reply = app.help()};
  } catch (const CLI::CallForVersion& version) {
    return {.reply = version.what()};
  } catch (const std::runtime_error& mistake) {
    throw Mistake(mistake.what(), app.help());
  }
  if (flags.profileDir.empty()) flags.profileDir = DefaultProfileDir();
  return flags;
}

}  // namespace dusk
