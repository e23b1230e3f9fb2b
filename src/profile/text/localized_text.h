// Keeps the label on its object showing one key or phrase in the current language, in a letter case of its choice and
// between two fixed texts:
//
//   object->Add<LocalizedText>(Key::Level, TextCase::Upper, ":");
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "profile/text/tr.h"

namespace dusk {

enum class TextCase { AsWritten, Upper, Lower, Sentence, Title };

class LocalizedText : public Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(Caption caption, TextCase letterCase = TextCase::AsWritten, std::string suffix = {});

  // Shows another caption from now on, also after a change of language.
  void Bind(Caption caption);
  // Shows a caption until the label is next redrawn.
  void SetLanguage(const Caption& caption);
  // What the label would show for a caption.
  std::string SetText(const Caption& caption) const;
  void ChangeLanguage() { SetLanguage(key); }
  // Throws for the empty text.
  static std::string FirstLetterToUpperCase(std::string_view text);

  void OnEnable() override { Register(); }
  void Start() override { Register(); }

  bool isNotLocalize = false;  // The label is left alone.
  Caption key;
  // Applied in this order.
  bool isUpper = false;
  bool isLower = false;
  bool isUpperFrChar = false;
  bool isUpperAllFrChar = false;
  bool isStartAddString = false;
  bool isEndAddString = false;
  std::string keyStartString;
  std::string keyEndString;

 private:
  void Register();

  bool isRegistered_ = false;
};

}  // namespace dusk
