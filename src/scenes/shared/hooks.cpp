/*
 * Runs a callback when an object is enabled, and for a FrameHook in every LateUpdate as well.
 */
#include "scenes/shared/hooks.h"

namespace dusk {
namespace {

class ShowHook : public Component {
 public:
  explicit ShowHook(std::function<void()> call) : call_(std::move(call)) {}
  void OnEnable() override { call_(); }

 private:
  std::function<void()> call_;
};

class FrameHook : public ShowHook {
 public:
  using ShowHook::ShowHook;
  void LateUpdate() override { OnEnable(); }
};

}  // namespace

void WhenShown(Ref<Object> object, std::function<void()> call) { object->Add<ShowHook>(std::move(call)); }

void WhileShown(Ref<Object> object, std::function<void()> call) { object->Add<FrameHook>(std::move(call)); }

void ShowWhile(Ref<Object> object, std::function<bool()> condition) {
  object->SetActive(false);
  // The watcher sits on the parent because an inactive object gets no frame calls and could not
  // switch itself back on.
  WhileShown(object->Parent(), [object, condition] { object->SetActive(condition()); });
}

}  // namespace dusk
