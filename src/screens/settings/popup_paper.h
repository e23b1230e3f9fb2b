// The update notes, in the language chosen in the game. A game in English on a French or German device shows them in
// the device's language. They are read again only when the language has changed since they were last shown.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace dusk {

class Text;

class PopupPaper : public Component {
 public:
  void OnEnable() override;
  void Open();
  void Close();

  // The notes by entry name. An entry that the file lacks shows as empty.
  std::map<std::string, std::string, std::less<>> Language;
  Ref<Text> txt_labelUpdate, txt_Caption, txt_Title, txt_CaptionNew;
  Ref<Text> txt_TitleNew1, txt_TitleNew2, txt_TitleNew3, txt_TitleEnd, txtNext;

 private:
  std::string resource_;
};

}  // namespace dusk
