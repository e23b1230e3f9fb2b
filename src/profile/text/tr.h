// Texts in the player's language. A `Key` names one in the language tables. A `Phrase` names a caption of one screen:
// Phrase("shop.test_store") is the member "test_store" of assets/text/phrases/shop.json, which lists it in the order
// of `LanguageChoose`.
#pragma once

#include <string>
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

}  // namespace dusk
