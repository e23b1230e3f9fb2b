// The alphabet for a cipher that swaps characters. The game itself enciphers nothing.
#pragma once

#include <string_view>

namespace dusk::Constant {

inline constexpr std::string_view RESOURCE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace dusk::Constant
