/*
 * Edits a UTF-8 string from the text typed each frame while the field is active. Update builds the
 * edited copy and passes it to SetText, which raises the change event only if the text differs.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace dusk {
namespace {

constexpr float kCaretPeriodSeconds = 1;

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// Removes the trailing continuation bytes and then the lead byte, so a two-byte character goes as
// a whole.
void EraseLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text, bool notify) {
  const bool changed = std::exchange(text_, text) != text;
  Show();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::Activate() {
  editing_ = true;
  editingSeconds_ = 0;
}

void InputField::Update() {
  if (editing_) {
    const Input& input = Input::Get();
    editingSeconds_ += Time::UnscaledDelta();
    SetText(Edited(input.TypedText()));
    // Checked after the typed text is applied, so what arrives in the closing frame is part of the
    // final text.
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Escape) || WasPressedOutside()) {
      editing_ = false;
      onEndEdit.Invoke(text_);
    }
  }
  Show();
}

std::string InputField::Edited(const std::string& typed) const {
  std::string text = text_;
  for (const char byte : typed) {
    // A minus counts only at the very start: "-5" passes, while "5-" stays "5".
    const bool numeric = (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
    if (byte == '\b') {
      EraseLastCharacter(text);
    } else if (content == Content::Any || numeric) {
      text += byte;
    }
  }
  while (characterLimit > 0 && std::ranges::count_if(text, StartsCharacter) > characterLimit) EraseLastCharacter(text);
  return text;
}

void InputField::Show() {
  // Activate restarts the clock, so the caret shows at once: visible at 0.3 s, hidden at 0.7 s.
  const bool caret = editing_ && std::fmod(editingSeconds_, kCaretPeriodSeconds) < kCaretPeriodSeconds / 2;
  if (label) {
    label->richText = false;
    label->text = caret ? text_ + "|" : text_;
  }
  if (placeholder) placeholder->SetActive(text_.empty() && !editing_);
}

}  // namespace dusk
