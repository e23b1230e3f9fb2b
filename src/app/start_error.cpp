/*
 * Words an error for the window: a ProfileError is spelled out with its folder, reason and advice,
 * while another error keeps its own message.
 */
#include "app/start_error.h"

#include <fmt/format.h>

#include "engine/store/prefs.h"

namespace dusk {

std::string ErrorWindowText(const std::exception& error) {
  const auto* profile = dynamic_cast<const ProfileError*>(&error);
  if (!profile) return error.what();
  return fmt::format(
      "Your progress cannot be kept in\n{}\nbecause {}.\n\n{}.\n\nTo keep it in another folder, start the game with "
      "--profile FOLDER.",
      profile->path, profile->reason, profile->advice);
}

}  // namespace dusk
