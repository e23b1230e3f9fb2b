// The window that tells of an error that ends the game. SDL shows its box from a process of its own, forked, which a
// signal to the game would leave standing, and it turns Ctrl+C into an event that nothing reads while the box waits.
// So the box runs here in a process group of its own, and Ctrl+C or a request to terminate ends that group and then
// the game, as the signal ends any program.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <string_view>

#include "engine/platform/quiet_probe.h"
#include "engine/platform/window.h"

namespace dusk {
namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM};

volatile std::sig_atomic_t boxGroup = 0;

extern "C" void EndWithTheBox(int number) {
  if (boxGroup > 0) kill(-boxGroup, SIGKILL);
  std::signal(number, SIG_DFL);
  raise(number);
}

void ShowBox(const std::string& title, const std::string& message) {
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  const QuietProbe quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy" && driver != "evdev") {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

void ShowErrorWindow(const std::string& title, const std::string& message) {
  // Held back until the handlers know the box's group, so that no signal can come between and leave the box behind.
  sigset_t ending, usual;
  sigemptyset(&ending);
  for (const int number : kEndingSignals) sigaddset(&ending, number);
  sigprocmask(SIG_BLOCK, &ending, &usual);

  const pid_t box = fork();
  if (box == 0) {
    setpgid(0, 0);
    sigprocmask(SIG_SETMASK, &usual, nullptr);
    ShowBox(title, message);
    _exit(0);
  }
  if (box < 0) {
    sigprocmask(SIG_SETMASK, &usual, nullptr);
    return ShowBox(title, message);
  }

  setpgid(box, box);  // as the box does, whichever comes first
  boxGroup = box;
  std::array<struct sigaction, kEndingSignals.size()> before{};
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], nullptr, &before[i]);
    // A game started with Ctrl+C ignored, as from the background, keeps ignoring it.
    if (before[i].sa_handler == SIG_IGN) continue;
    struct sigaction ends {};
    ends.sa_handler = EndWithTheBox;
    sigaction(kEndingSignals[i], &ends, nullptr);
  }
  sigprocmask(SIG_SETMASK, &usual, nullptr);

  while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
  }
  boxGroup = 0;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &before[i], nullptr);
}

}  // namespace dusk
