/*
 * Looks up a key by name, working out single letters by arithmetic and finding the others in a
 * table.
 */
#include "engine/input/input_event.h"

#include <cctype>
#include <utility>

namespace dusk {

std::optional<KeyCode> KeyFromName(std::string_view name) {
  constexpr std::pair<std::string_view, KeyCode> kNamedKeys[] = {
      {"space", KeyCode::Space},         {"escape", KeyCode::Escape}, {"return", KeyCode::Return},
      {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},       {"left", KeyCode::Left},
      {"right", KeyCode::Right},         {"up", KeyCode::Up},         {"down", KeyCode::Down},
  };
  std::string lower(name);
  // tolower is undefined for negative values, which non-ASCII bytes are where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
    // Relies on A to Z being consecutive in KeyCode: "q" lies 16 past 'a' and gives A + 16, which
    // is Q.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
  }
  for (const auto& [keyName, key] : kNamedKeys) {
    if (keyName == lower) return key;
  }
  return std::nullopt;
}

}  // namespace dusk
