// Tweens: values that glide to a target over time.
//
//   MoveTo(Self(), home, 0.4f).Ease(Ease::Linear).OnComplete(this, [this] { Land(); });
//
// A tween reads its starting value when it first moves, goes on while its object is inactive, and dies with its target.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/object.h"
#include "engine/service.h"

namespace dusk {

enum class LoopType { Restart, Yoyo };

// A handle; dropping it leaves the tween running, and every operation on a finished or empty one does nothing.
class Tween {
 public:
  // Shows the tween at an eased fraction of its way.
  using Apply = std::function<void(float)>;
  static constexpr int kForever = -1;

  Tween() = default;
  // `begin` is called when the tween first moves.
  Tween(Ref<Entity> target, float seconds, std::function<Apply()> begin);

  // The default is out-quad.
  Tween Ease(dusk::Ease ease) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween Unscaled() const;
  Tween Id(std::string id) const;
  // The call is skipped when `owner`, usually the component that it captures, is gone by then.
  Tween OnComplete(Ref<Entity> owner, std::function<void()> call) const;

  bool IsPlaying() const;
  void Pause() const;
  void Play() const;
  void Kill() const;

 private:
  friend class Tweens;
  struct State;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<State> state_;
};

class Tweens : public Service<Tweens> {
 public:
  // Ends every tween on that object or component, or of that id, where it is.
  static void Kill(Ref<Entity> target);
  static void KillById(std::string_view id);
  static bool IsTweening(Ref<Entity> target);

  void Step();

 private:
  friend class Tween;

  std::vector<std::shared_ptr<Tween::State>> running_;
};

// Calls `apply` with the eased fraction, from 0 to 1.
Tween Animate(Ref<Entity> target, float seconds, Tween::Apply apply);

// Glides whatever `get` and `set` reach: a float, a vector, a colour, or an int in whole steps.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(Ref<Entity> target, Get get, Set set, std::type_identity_t<Value> to, float seconds) {
  return Tween(target, seconds, [=]() -> Tween::Apply {
    return [from = get(), set, to](float t) {
      if constexpr (std::is_integral_v<Value>) {
        set(ToInt<Value>(std::round(from + (static_cast<double>(to) - from) * t)));
      } else {
        set(LerpUnclamped<Value>(from, to, t));
      }
    };
  });
}

// Glides a public field of a component: TweenField(image, &Image::fillAmount, 1, 0.5f).
template <class T, class Base, class Value>
Tween TweenField(Ref<T> target, Value Base::*field, std::type_identity_t<Value> to, float seconds) {
  return TweenValue(
      target, [=] { return (*target).*field; }, [=](Value value) { (*target).*field = value; }, to, seconds);
}

// Fades a graphic's colour or a canvas group.
template <class T>
Tween FadeTo(Ref<T> target, float alpha, float seconds) {
  const auto channel = [target]() -> float& {
    if constexpr (requires { target->color.a; }) {
      return target->color.a;
    } else {
      return target->alpha;
    }
  };
  return TweenValue(
      target, channel, [channel](float value) { channel() = value; }, alpha, seconds);
}

// Positions in the world.
Tween MoveTo(Ref<Object> object, Vec3 position, float seconds);
Tween MoveBy(Ref<Object> object, Vec2 offset, float seconds);
Tween MoveX(Ref<Object> object, float x, float seconds);
Tween MoveY(Ref<Object> object, float y, float seconds);
Tween LocalMoveTo(Ref<Object> object, Vec3 position, float seconds);
// Anchored positions on a canvas.
Tween AnchorMoveTo(Ref<Object> object, Vec2 position, float seconds);
Tween AnchorMoveX(Ref<Object> object, float x, float seconds);
Tween AnchorMoveY(Ref<Object> object, float y, float seconds);

Tween ScaleTo(Ref<Object> object, Vec3 scale, float seconds);
Tween ScaleTo(Ref<Object> object, float scale, float seconds);
Tween ScaleX(Ref<Object> object, float x, float seconds);
Tween ScaleY(Ref<Object> object, float y, float seconds);
// To local Euler angles by the shorter way, or by angles that may exceed a full turn.
Tween RotateTo(Ref<Object> object, Vec3 angles, float seconds);
Tween RotateBy(Ref<Object> object, Vec3 angles, float seconds);

}  // namespace dusk
