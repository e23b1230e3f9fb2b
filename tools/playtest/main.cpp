/*
 * Reads the command line, loads the script with its variables filled in, and runs it against a
 * profile folder. Options given as text are checked and converted before the script is loaded, and
 * a bad one throws. Errors travel as exceptions up to the entry point, which prints them and
 * returns a failing exit code; a script that does not succeed gives the same code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "playtest/run.h"

namespace dusk::playtest {
namespace {

constexpr int kSmallestSidePixels = 16;
constexpr int kLargestSidePixels = 8192;

// A profile folder that lasts for one run.
class TemporaryProfile {
 public:
  TemporaryProfile() : path_(std::filesystem::temp_directory_path() / "dusk-playtest-XXXXXX") {
    // mkdtemp replaces the X's within the string itself, so the member holds the real path
    // afterwards.
    if (!mkdtemp(path_.data())) throw Failure("cannot create " + path_);
  }
  ~TemporaryProfile() {
    // With an error code the removal does not throw on a file it cannot delete, which matters in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void ReadSize(const std::string& text, Options& options) {
  char rest = 0;
  const auto fits = [](int side) { return side >= kSmallestSidePixels && side <= kLargestSidePixels; };
  // The trailing %c catches leftovers: 1280x720 reads two values, but 1280x720p reads three and is
  // refused. Five digits at most keep the numbers within an int.
  const int read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest);
  if (read != 2 || !fits(options.width) || !fits(options.height)) throw Failure("--size: not like 1280x720: " + text);
}

DateTime ReadNow(const std::string& text) {
  if (const auto now = DateTime::Parse(text)) return *now;
  throw Failure("--now: not like 2026-03-10T12:00:00: " + text);
}

Variables ReadDefinitions(const std::vector<std::string>& definitions) {
  Variables variables;
  for (const std::string& definition : definitions) {
    // Splits at the first equals sign, so A=b=c sets A to b=c. An empty value is allowed, and a
    // later definition of the same name replaces an earlier one.
    const size_t equals = definition.find('=');
    if (equals == std::string::npos) throw Failure("--define: not like VAR=VALUE: " + definition);
    variables[definition.substr(0, equals)] = definition.substr(equals + 1);
  }
  return variables;
}

int Main(int argc, char** argv) {
  Options options;
  std::string scriptPath, size, now, configPath;
  std::vector<std::string> definitions;

  CLI::App app("Plays Dusk Raiders from a script.", "playtest");
  app.add_option("--profile", options.profileDir, "The profile folder; a fresh temporary one by default");
  app.add_option("--seed", options.seed, "The seed of all random numbers");
  app.add_option("--size", size, "The window's size, WxH");
  app.add_option("--now", now, "The device's local time, such as 2026-03-10T12:00:00");
  app.add_option("--config", configPath, "The game's configuration file");
  app.add_option("--language", options.language, "The device's locale, such as pt_BR");
  // Each use takes a single value; otherwise the option would also swallow the script's path when
  // that follows it.
  app.add_option("--define", definitions, "VAR=VALUE, for ${VAR} in the script")->allow_extra_args(false);
  app.add_flag("--window", options.window, "Draw every frame in a window");
  app.add_flag("--verbose", options.verbose, "Print the game's whole log");
  app.add_option("script", scriptPath, "The script, or - for the standard input")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  }

  if (!size.empty()) ReadSize(size, options);
  if (!now.empty()) options.now = ReadNow(now);
  if (!configPath.empty()) options.config = Config::Load(configPath);
  const Script script = LoadScript(scriptPath, ReadDefinitions(definitions));

  // Declared out here so that the folder outlives the run and is removed when this function
  // returns. A folder named by the user is never removed.
  std::optional<TemporaryProfile> profile;
  if (options.profileDir.empty()) options.profileDir = profile.emplace().Path();
  return RunScript(script, std::move(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace dusk::playtest

int main(int argc, char** argv) {
  // Writing to a closed pipe then fails as an ordinary error instead of killing the process, so
  // destructors still run and the temporary profile is removed.
  std::signal(SIGPIPE, SIG_IGN);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // so that a crash loses nothing that was printed
  try {
    return dusk::playtest::Main(argc, argv);
  } catch (const std::exception& error) {
    // Catching here also makes sure that the stack is unwound, and with it the temporary folder
    // removed.
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
