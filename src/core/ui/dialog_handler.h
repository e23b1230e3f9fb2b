// Slides and scales a panel. Each motion can end in a call, or in a handler that was registered by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ui/named_handlers.h"
#include "engine/anim/tween.h"

namespace dusk {

class DialogHandler : public Component {
 public:
  using Callback = std::function<void()>;

  static constexpr std::string_view KEY_RESUME = "resume";
  static constexpr std::string_view KEY_QUIT = "quit";
  static constexpr std::string_view KEY_RETRY = "retry";

  virtual void Open() {}
  virtual void Close() {}

  void RunScaleY(float end, float duration, Callback action = {});
  void RunScaleXObject(Ref<Object> rec, float end, float duration, Callback action = {});
  void RunAnimation(Vec2 end, float duration, Callback action = {});
  void RunAnimationX(float end, float duration, Callback action = {});
  void RunAnimationY(float end, float duration, Callback action = {});
  void RunAnimationXObject(Ref<Object> rec, float end, float duration, Callback action = {});
  void RunAnimationYObject(Ref<Object> rec, float end, float duration, Callback action = {});

  void RunAni(Vec2 end, float duration, std::string key) { RunAnimation(end, duration, Runner(std::move(key))); }
  void RunAniX(float end, float duration, std::string key) { RunAnimationX(end, duration, Runner(std::move(key))); }
  void RunAniY(float end, float duration, std::string key) { RunAnimationY(end, duration, Runner(std::move(key))); }

  // Throws when a handler of that name is registered already.
  void AddAction(const Action& handler);
  void RemoveAction(const Action& handler) { handlers_.Remove(handler); }
  void Run(std::string_view key) const { handlers_.Run(key); }

  void Awake() override;

  Ref<Object> rectTransform;  // The panel; its own object unless the scene says otherwise.

 private:
  void Then(Tween tween, Callback action);
  Callback Runner(std::string key);

  NamedHandlers<> handlers_;
};

}  // namespace dusk
