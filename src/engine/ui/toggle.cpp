/*
 * Switches toggles. One that goes on first switches off the others of its group, so their events
 * come before its own.
 */
#include "engine/ui/toggle.h"

namespace dusk {

void Toggle::SetOn(bool on, bool notify) {
  if (std::exchange(on_, on) == on) return;
  if (checkmark_) checkmark_->SetActive(on);
  if (on && group_) {
    // Loops over a copy, because a member's event may run code that changes the group.
    for (const Ref<Toggle> member : std::vector(group_->members_)) {
      if (member && member.Get() != this) member->SetOn(false, notify);
    }
  }
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetCheckmark(Ref<Object> checkmark) {
  checkmark_ = checkmark;
  checkmark->SetActive(on_);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (group_) std::erase(group_->members_, Ref(this));
  group_ = group;
  if (group) group->members_.push_back(this);
}

void Toggle::Activate() {
  if (!on_ || !group_ || group_->allowSwitchOff) SetOn(!on_);
}

}  // namespace dusk
