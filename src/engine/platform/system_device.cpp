/*
 * Reaches the system through POSIX and SDL: the locale comes from the environment, the model from
 * uname, rumble goes through SDL's game controllers and links go to xdg-open. The first vibration
 * starts the controller subsystem, and the destructor stops it only if that start succeeded.
 */
#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/platform/device.h"

namespace dusk {
namespace {

constexpr Uint16 kRumbleStrength = 0xB000;

}  // namespace

SystemDevice::~SystemDevice() {
  if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

DeviceInfo SystemDevice::Info() const {
  DeviceInfo info;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty is passed over, so an empty LC_ALL still lets LANG decide.
    if (const char* locale = std::getenv(variable); locale && *locale) {
      info = ParseLocale(locale);
      break;
    }
  }
  if (utsname system{}; uname(&system) == 0) info.model = std::string(system.sysname) + ' ' + system.machine;
  return info;
}

void SystemDevice::Vibrate(float seconds) {
  if (!controllersReady_) controllersReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  for (int index = 0; controllersReady_ && index < SDL_NumJoysticks(); ++index) {
    // A controller stays open, or its rumble would end at once; closing the subsystem closes them all.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    if (!controller) controller = SDL_GameControllerOpen(index);
    if (!controller) continue;
    // SDL counts in milliseconds: 0.25 seconds becomes 250.
    SDL_GameControllerRumble(controller, kRumbleStrength, kRumbleStrength, static_cast<Uint32>(seconds * 1000));
  }
}

bool SystemDevice::OpenUrl(const std::string& url) {
  std::string program = "xdg-open";
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  // Success means only that the opener started, not that it opened the link.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace dusk
