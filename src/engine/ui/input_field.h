// One line of typed text. A click starts editing; Return, Escape or a press elsewhere ends it.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace dusk {

class Text;

class InputField : public Control {
 public:
  enum class Content { Any, Integer };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text, bool notify = true);
  bool IsEditing() const { return editing_; }

  Content content = Content::Any;
  int characterLimit = 0;   // 0 is none
  Ref<Text> label;          // shows the text and the caret
  Ref<Object> placeholder;  // shows while it is empty and at rest
  ControlEvent<std::string> onValueChanged{*this};
  ControlEvent<std::string> onEndEdit{*this};

  void Update() override;
  void OnDisable() override { editing_ = false; }

 protected:
  void Activate() override;

 private:
  std::string Edited(const std::string& typed) const;
  void Show();

  std::string text_;
  bool editing_ = false;
  float editingSeconds_ = 0;
};

}  // namespace dusk
