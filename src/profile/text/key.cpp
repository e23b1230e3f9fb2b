/*
 * Gives each key its name as text, by which the language tables are searched.
 */
#include "profile/text/key.h"

namespace dusk {
namespace {

constexpr std::string_view kKeyNames[]{
#define DUSK_KEY_NAME(name) #name,
    DUSK_TEXT_KEYS(DUSK_KEY_NAME)
#undef DUSK_KEY_NAME
};

}  // namespace

// A number outside the list gives an empty name.
std::string_view KeyName(Key key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < kKeyCount ? kKeyNames[index] : std::string_view{};
}

}  // namespace dusk
