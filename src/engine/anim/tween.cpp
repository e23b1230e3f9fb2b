/*
 * Runs tweens as State objects that Tweens::running_ owns, while a Tween handle holds just a weak
 * pointer. The constructor adds the state to the list, the chained setters alter it in place, and
 * Tweens::Step advances it and passes an eased fraction to its apply function. A null target marks
 * a tween as ended, whether it completed, was killed, threw or lost its object, and the sweep at
 * the end of Step removes it. The helpers for moving and scaling differ only in the property they
 * read and write.
 */
#include "engine/anim/tween.h"

#include "engine/time/time.h"

namespace dusk {

struct Tween::State {
  Ref<Entity> target;
  float seconds;
  std::function<Apply()> begin;
  Apply apply;
  dusk::Ease ease = Ease::OutQuad;
  double elapsed = 0;  // negative during the delay
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isUnscaled = false;
  bool isPaused = false;
  std::string id;
  Ref<Entity> completionOwner;
  std::function<void()> onComplete;

  void Step() {
    constexpr double kToleranceSeconds = 1e-4;
    elapsed += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    // A delay of 0.5 s starts elapsed at -0.5. Until it reaches 0, begin is not called and the
    // object is left alone.
    if (elapsed < 0) return;
    if (!apply) apply = begin();
    // A sum of frame times can land a hair short of the end, and without the tolerance the tween
    // would need one more frame. A length of 0 is done at once, which also keeps it out of the
    // divisions below.
    const bool isDone = seconds <= 0 || (loops != kForever && elapsed + kToleranceSeconds >= seconds * loops);
    // With 0.5 s a loop, 1.2 s elapsed is loop 2 at t 0.4. When done, the last loop is shown at
    // its very end: a yoyo of two loops stops in loop 1, which is returning, and so rests at the
    // starting value.
    const double loop = isDone ? std::max(loops, 1) - 1 : std::floor(elapsed / seconds);
    const float t = isDone ? 1 : static_cast<float>(elapsed / seconds - loop);
    const bool isReturning = loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
    apply(Eased(ease, isReturning ? 1 - t : t));
    // If apply itself killed the tween, the target is already null and completion is not reported.
    // Clearing it before the call means that the tween no longer counts as playing inside
    // onComplete.
    if (!isDone || !std::exchange(target, nullptr)) return;
    if (onComplete && completionOwner) onComplete();
  }
};

Tween::Tween(Ref<Entity> target, float seconds, std::function<Apply()> begin)
    : state_(Tweens::Get().running_.emplace_back(std::make_shared<State>(State{target, seconds, std::move(begin)}))) {}

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::Ease(dusk::Ease ease) const {
  return With([&](State& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  // Overwrites elapsed, so on a tween under way it also discards the progress, though a starting
  // value already read stays.
  return With([&](State& state) { state.elapsed = -seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
  return With([&](State& state) {
    // Any negative count means forever, and 0 is raised to 1.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loopType = type;
  });
}

Tween Tween::Unscaled() const {
  return With([](State& state) { state.isUnscaled = true; });
}

Tween Tween::Id(std::string id) const {
  return With([&](State& state) { state.id = std::move(id); });
}

Tween Tween::OnComplete(Ref<Entity> owner, std::function<void()> call) const {
  return With([&](State& state) {
    state.completionOwner = owner;
    state.onComplete = std::move(call);
  });
}

bool Tween::IsPlaying() const {
  const auto state = state_.lock();
  // A tween still waiting out its delay counts as playing.
  return state && state->target && !state->isPaused;
}

void Tween::Pause() const {
  With([](State& state) { state.isPaused = true; });
}

void Tween::Play() const {
  With([](State& state) { state.isPaused = false; });
}

void Tween::Kill() const {
  // Only marks the tween, leaving running_ untouched, so it may be called from a callback while
  // Step walks the list. onComplete is not called.
  With([](State& state) { state.target = nullptr; });
}

void Tweens::Kill(Ref<Entity> target) {
  for (const auto& state : Get().running_) {
    if (state->target == target) state->target = nullptr;
  }
}

void Tweens::KillById(std::string_view id) {
  for (const auto& state : Get().running_) {
    if (state->id == id) state->target = nullptr;
  }
}

bool Tweens::IsTweening(Ref<Entity> target) {
  // Ended tweens stay listed with a null target until the sweep, and an empty `target` would match
  // them.
  return target && std::ranges::any_of(Get().running_, [&](const auto& state) { return state->target == target; });
}

void Tweens::Step() {
  // Callbacks may start tweens and make running_ reallocate, hence the index instead of iterators.
  // The count is fixed beforehand, so new tweens first move in the next Step. `state` stays valid
  // because the list holds pointers and erases nothing before the loop is over.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Tween::State& state = *running_[i];
    const Entity* target = state.target.Get();
    if (!target || state.isPaused) continue;
    try {
      state.Step();
    } catch (...) {
      // Ends the tween, or it could throw again on every frame.
      state.target = nullptr;
      ReportException(target);
    }
  }
  std::erase_if(running_, [](const auto& state) { return !state->target; });
}

Tween Animate(Ref<Entity> target, float seconds, Tween::Apply apply) {
  return Tween(target, seconds, [apply = std::move(apply)] { return apply; });
}

namespace {

// Pairs a getter with a setter of Transform, so that one To and one AxisTo serve all the
// properties below. The lambdas capture *this by value and so don't depend on the Property
// outliving the tween.
template <class Vector>
struct Property {
  Vector (Transform::*get)() const;
  void (Transform::*set)(Vector);

  Tween To(Ref<Object> object, Vector to, float seconds) const {
    return TweenValue(
        object, [=, *this] { return (*object.*get)(); }, [=, *this](Vector value) { (*object.*set)(value); }, to,
        seconds);
  }

  // Leaves the other axes to whoever else is moving them.
  Tween AxisTo(Ref<Object> object, int axis, float to, float seconds) const {
    const auto setAxis = [=, *this](float value) {
      Vector vector = (*object.*get)();
      vector[axis] = value;
      (*object.*set)(vector);
    };
    return TweenValue(
        object, [=, *this] { return (*object.*get)()[axis]; }, setAxis, to, seconds);
  }
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec2> kAnchored{&Transform::AnchoredPosition, &Transform::SetAnchoredPosition};
constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};

}  // namespace

Tween MoveTo(Ref<Object> object, Vec3 position, float seconds) { return kPosition.To(object, position, seconds); }
Tween MoveBy(Ref<Object> object, Vec2 offset, float seconds) {
  // The destination is fixed at the call, while the start is read after any delay. Moving the
  // object in between changes the path but not the end.
  return MoveTo(object, object->Position() + Vec3(offset, 0), seconds);
}
Tween MoveX(Ref<Object> object, float x, float seconds) { return kPosition.AxisTo(object, 0, x, seconds); }
Tween MoveY(Ref<Object> object, float y, float seconds) { return kPosition.AxisTo(object, 1, y, seconds); }
Tween LocalMoveTo(Ref<Object> object, Vec3 position, float seconds) {
  return kLocalPosition.To(object, position, seconds);
}

Tween AnchorMoveTo(Ref<Object> object, Vec2 position, float seconds) { return kAnchored.To(object, position, seconds); }
Tween AnchorMoveX(Ref<Object> object, float x, float seconds) { return kAnchored.AxisTo(object, 0, x, seconds); }
Tween AnchorMoveY(Ref<Object> object, float y, float seconds) { return kAnchored.AxisTo(object, 1, y, seconds); }

Tween ScaleTo(Ref<Object> object, Vec3 scale, float seconds) { return kScale.To(object, scale, seconds); }
Tween ScaleTo(Ref<Object> object, float scale, float seconds) { return ScaleTo(object, Vec3(scale), seconds); }
Tween ScaleX(Ref<Object> object, float x, float seconds) { return kScale.AxisTo(object, 0, x, seconds); }
Tween ScaleY(Ref<Object> object, float y, float seconds) { return kScale.AxisTo(object, 1, y, seconds); }

Tween RotateTo(Ref<Object> object, Vec3 angles, float seconds) {
  const Vec3 from = object->LocalEulerAngles();
  // From 350 to 10 degrees the difference is 20, so the object turns on through 360 instead of
  // back by 340.
  return RotateBy(object, {DeltaAngle(from.x, angles.x), DeltaAngle(from.y, angles.y), DeltaAngle(from.z, angles.z)},
                  seconds);
}

Tween RotateBy(Ref<Object> object, Vec3 angles, float seconds) {
  // Read at the call, unlike the starting values of the tweens above, so a turn made during a
  // delay is overwritten.
  const Vec3 from = object->LocalEulerAngles();
  return Animate(object, seconds, [=](float t) { object->SetLocalEulerAngles(from + angles * t); });
}

}  // namespace dusk
