// Thin hands on the skeleton of an object, which play an animation only when it is not the current one. Without a
// skeleton every operation does nothing, and an empty name is ignored.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace dusk {

class Skeleton;

// For a skeleton in the world.
class SetupAnimation : public Component {
 public:
  virtual void SetFlipX(bool value);
  virtual void SetFlipY(bool value);
  virtual void SetSkin(std::string_view nameSkin);
  // Hears every event of the skeleton's animations.
  virtual void Event(const std::string& name);
  virtual void SetAnimation(std::string_view name, bool loop);
  virtual void SetDie() { SetAnimation(Die, false); }
  virtual void SetTimeScale(float timeScale);
  // -1 without a skeleton.
  virtual float GetTimeScale() const;

  void Awake() override;
  void Start() override;

  std::string Die;       // The death animation,
  std::string EventDie;  // and the event that marks its end.
  bool IsEndDie = false;
  Ref<Skeleton> mySkeletonAnimation;
};

// For a skeleton on a canvas.
class SetupAnimationCanvas : public Component {
 public:
  virtual void InitEvent();
  virtual void SetSkin(std::string_view name);
  // Hears every event of the skeleton's animations.
  virtual void Event(const std::string& /*name*/) {}
  // Compares with the last name given here, not with what is playing.
  virtual void SetAnimation(std::string_view name, bool loop);
  // Plays it from its first frame, also when it is the current one.
  virtual void DoResetAnimation(std::string_view name, bool loop);

  void Awake() override;
  void Start() override { InitEvent(); }

  Ref<Skeleton> mySkeletonGraphic;

 private:
  bool isListening_ = false;
};

}  // namespace dusk
