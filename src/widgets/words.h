// What a label says: a text key or a phrase, which follows the player's language, or a fixed text.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "profile/text/localized_text.h"

namespace dusk {
class Text;
}

namespace dusk::kit {

struct Words {
  Words() = default;
  Words(Key key) : caption(key) {}
  Words(Phrase phrase) : caption(std::move(phrase)) {}
  Words(Caption given) : caption(std::move(given)) {}
  Words(std::string fixed) : text(std::move(fixed)) {}
  Words(const char* fixed) : text(fixed) {}

  // The same words with a fixed ending: Words(Key::Level).Then(":").
  Words Then(const std::string& ending) const;
  void ShowOn(Ref<Text> label) const;

  std::optional<Caption> caption;
  TextCase letterCase = TextCase::AsWritten;
  std::string text;  // follows the caption, if there is one
};

// A caption in capitals.
Words Upper(Caption caption);

}  // namespace dusk::kit
