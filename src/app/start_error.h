// What the player is told when the game cannot go on: the terminal has the error's own line, and the window says it at
// more length.
#pragma once

#include <exception>
#include <string>

namespace dusk {

std::string ErrorWindowText(const std::exception& error);

}  // namespace dusk
