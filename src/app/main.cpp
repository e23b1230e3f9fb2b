#include <csignal>
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "app/start_error.h"
#include "engine/data/manifest.h"
#include "engine/data/resources.h"
#include "engine/log.h"
#include "engine/platform/window.h"
#include "engine/store/prefs.h"

namespace dusk {
namespace {

void Play(const CommandLine& flags) {
  const Config config = flags.configFile.empty() ? Config() : Config::Load(flags.configFile);
  if (config.verboseLog) Log::SetSink([](const LogEntry& entry) { fmt::print(stderr, "{}\n", entry.text); });
  Resources::LoadAll();
  CheckManifest(Resources::Root());
  // Before the window, which a profile that cannot be used would leave standing empty.
  Prefs profile(flags.profileDir);

  Window window(
      {.title = "Dusk Raiders", .width = flags.width, .height = flags.height, .fullscreen = flags.fullscreen});
  window.SetIcon(Resources::Path("icon.png"));
  const SystemClock clock;
  SystemDevice device;
  const auto speakers = OpenSpeakers();

  const auto engine = LaunchGame({.seed = std::random_device()(),
                                  .width = RoundToInt(window.LogicalSize().x),
                                  .height = RoundToInt(window.LogicalSize().y),
                                  .prefs = &profile,
                                  .config = config,
                                  .clock = &clock,
                                  .device = &device,
                                  .audio = speakers.get()});
  RunMainLoop(*engine, window);
}

// As other programs of the command line answer a call that they cannot read.
constexpr int kMistypedStatus = 2;

}  // namespace
}  // namespace dusk

int main(int argc, char** argv) {
  // A server that hangs up is an error of that request, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    const auto flags = dusk::CommandLine::Parse(argc, argv);
    if (flags.reply.empty()) {
      dusk::Play(flags);
    } else {
      fmt::print("{}", flags.reply);
    }
    return dusk::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const dusk::CommandLine::Mistake& mistake) {
    fmt::print(stderr, "dusk-raiders: {}\n\n{}", mistake.what(), mistake.usage);
    return dusk::kMistypedStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "dusk-raiders: {}\n", error.what());
    dusk::ShowErrorWindow("Dusk Raiders", dusk::ErrorWindowText(error));
    return EXIT_FAILURE;
  }
}
