// A choice of one option from a list that opens on a click. The list is a descendant, best on a canvas of its own so
// that it lies above its neighbours; the button of option N is named "Dropdown.Choose:N".
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace dusk {

class Text;

class Dropdown : public Control {
 public:
  // `checkmark` shows while the option is the chosen one.
  void AddOption(std::string text, Ref<Button> button, Ref<Object> checkmark = {});
  int OptionCount() const { return static_cast<int>(options_.size()); }
  const std::string& OptionText(int index) const { return options_.at(index).text; }

  int Value() const { return value_; }
  void SetValue(int index, bool notify = true);
  // What a press on an option does: closes the list and sets the value.
  void Choose(int index);
  bool IsOpen() const { return open_; }

  Ref<Text> caption;
  Ref<Object> list;
  ControlEvent<int> onValueChanged{*this};

  void Start() override { Show(); }
  void OnEnable() override { SetOpen(false); }
  void Update() override;

 protected:
  void Activate() override { SetOpen(!open_); }

 private:
  struct Option {
    std::string text;
    Ref<Object> checkmark;
  };

  void SetOpen(bool open);
  void Show();

  std::vector<Option> options_;
  int value_ = 0;
  bool open_ = false;
};

}  // namespace dusk
