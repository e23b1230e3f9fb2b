/*
 * Builds the words of a label and shows them: a caption goes through a LocalizedText added to the
 * label's object, while a fixed text is written straight into the label.
 */
#include "widgets/words.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace dusk::kit {

Words Words::Then(const std::string& ending) const {
  Words longer = *this;
  longer.text += ending;
  return longer;
}

void Words::ShowOn(Ref<Text> label) const {
  if (caption) {
    label->Self()->Add<LocalizedText>(*caption, letterCase, text)->ChangeLanguage();
  } else {
    label->text = text;
  }
}

Words Upper(Caption caption) {
  Words words(std::move(caption));
  words.letterCase = TextCase::Upper;
  return words;
}

}  // namespace dusk::kit
