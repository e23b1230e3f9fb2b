/*
 * Holds the options, the chosen index and the open state, and redraws list, caption and checkmarks
 * through Show after each change.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/text.h"

namespace dusk {

void Dropdown::AddOption(std::string text, Ref<Button> button, Ref<Object> checkmark) {
  // The count is read before the option is stored, so the first button is bound to 0, the second
  // to 1.
  button->onClick.Add(BIND(this, Dropdown, Choose, OptionCount()));
  options_.push_back({std::move(text), checkmark});
  Show();
}

void Dropdown::SetValue(int index, bool notify) {
  // With no options the inner minimum is at most -1 and the outer maximum makes it 0.
  index = std::max(0, std::min(index, OptionCount() - 1));
  const bool changed = std::exchange(value_, index) != index;
  Show();
  if (changed && notify) onValueChanged.Invoke(index);
}

void Dropdown::Choose(int index) {
  SetOpen(false);
  SetValue(index);
}

void Dropdown::Update() {
  if (open_ && WasPressedOutside()) SetOpen(false);
}

void Dropdown::SetOpen(bool open) {
  open_ = open;
  Show();
}

void Dropdown::Show() {
  if (list) list->SetActive(open_);
  if (caption && !options_.empty()) caption->text = OptionText(value_);
  for (int i = 0; i < OptionCount(); ++i) {
    if (options_[i].checkmark) options_[i].checkmark->SetActive(i == value_);
  }
}

}  // namespace dusk
