// Texts in the player's language. A `Key` names one in the language tables. A `Phrase` names a caption of one screen:
// Phrase("shop.test_store") is the member "test_store" of assets/text/phrases/shop.json, which lists it in the order
// of `LanguageChoose`.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "profile/text/key.h"

namespace dusk {

struct Phrase {
  explicit Phrase(std::string areaAndName) : id(std::move(areaAndName)) {}
  bool operator==(const Phrase&) const = default;

  std::string id;
};

using Caption = std::variant<Key, Phrase>;

// The text as it reads now, or "Localized text not found". A label that must follow a change of language needs a
// `LocalizedText` instead.
std::string Tr(const Caption& caption);

std::string FillIn(std::string_view pattern, fmt::format_args values);

// A line that each language writes whole, in its own word order and punctuation: the text holds "{}" where the
// values go, or "{1}" to take them in another order. A text whose marks do not fit the values is shown as it stands.
template <class... Values>
std::string Tr(const Caption& pattern, const Values&... values) {
  return FillIn(Tr(pattern), fmt::make_format_args(values...));
}

}  // namespace dusk
