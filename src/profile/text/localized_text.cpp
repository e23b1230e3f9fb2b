/*
 * Composes a label's text from its caption, letter case and fixed texts, and redraws it when the
 * language changes. `OnEnable` and `Start` both lead to `Register`, which subscribes once but
 * redraws at each call. `Bind` replaces the caption that later redraws use, while `SetLanguage`
 * alone leaves it as it was.
 */
#include "profile/text/localized_text.h"

#include <stdexcept>

#include "engine/data/text_case.h"
#include "engine/scene/notifications.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "profile/text/localization_manager.h"

namespace dusk {

// Sets one case flag at most, and none for `AsWritten`. An empty suffix leaves the ending switched
// off.
LocalizedText::LocalizedText(Caption caption, TextCase letterCase, std::string suffix)
    : key(std::move(caption)),
      isUpper(letterCase == TextCase::Upper),
      isLower(letterCase == TextCase::Lower),
      isUpperFrChar(letterCase == TextCase::Sentence),
      isUpperAllFrChar(letterCase == TextCase::Title),
      isEndAddString(!suffix.empty()),
      keyEndString(std::move(suffix)) {}

void LocalizedText::Bind(Caption caption) {
  key = std::move(caption);
  SetLanguage(key);
}

void LocalizedText::SetLanguage(const Caption& caption) {
  // Sentence case throws on an empty text, so the label keeps what it shows.
  const bool lacksFirstLetter = isUpperFrChar && Tr(caption).empty();
  if (!lacksFirstLetter) Self()->Get<Text>()->text = SetText(caption);
}

std::string LocalizedText::SetText(const Caption& caption) const {
  std::string text = Tr(caption);
  if (isUpper) text = ToUpper(text);
  if (isLower) text = ToLower(text);
  if (isUpperFrChar) text = FirstLetterToUpperCase(text);
  if (isUpperAllFrChar) text = ToTitleCase(text);
  // The fixed texts are added after the case changes and keep their own letters.
  if (isStartAddString) text.insert(0, keyStartString);
  if (isEndAddString) text += keyEndString;
  return text;
}

std::string LocalizedText::FirstLetterToUpperCase(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("There is no first letter");
  return ToSentenceCase(text);
}

void LocalizedText::Register() {
  if (isNotLocalize) return;
  // Without this flag, each enabling would add another observer.
  if (!std::exchange(isRegistered_, true)) {
    NotificationCenter::AddObserver(this, LocalizationManager::kChangeLanguage, [this](const NotificationData&) {
      // Asked again at each notice, because the flag may have been set since.
      if (!isNotLocalize) ChangeLanguage();
    });
  }
  SetLanguage(key);
}

}  // namespace dusk
