// Two effects on the colour of an object's skeleton: a flash between a tint and white, and a blink of its transparency.
// Both write the whole colour, so a flash breaks into a blink.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class Skeleton;

namespace tools {

class ChangeColorSkeleton : public Component {
 public:
  virtual void StartAutoSetColor(float time);
  // One tint and one white phase.
  virtual void SetHitColor();
  virtual void EndAutoSetColor();

  virtual void AutoHideShow(float time, float endAlpha);
  // One step of the blink.
  virtual void HideShow(float target, float speed);
  virtual void EndHideShow();

  virtual void SetColor(Color color);
  virtual void SetColor(float r, float g, float b, float a) { SetColor({r, g, b, a}); }
  virtual void SetDefaultColor() { SetColor(kWhite); }
  virtual void SetSkeletonAlpha(float value) { SetAlpha(Clamp01(value)); }

  void Awake() override;
  void Update() override;

  Color colorAuto = kWhite;
  float speedAutoChangeColor = 5;  // Hundredths of a second for each phase.
  float TimeChangeColor = 0;       // Seconds left.
  bool IsChange = false;

  float SpeedHideShow = 40;
  float valueHide = 0.3f;
  float valueShow = 0.7f;
  float TimeHideShow = 0;  // Seconds left.
  bool IsHideShow = false;

 protected:
  void StepFlash();
  void StepBlink();
  void SetAlpha(float alpha);

 private:
  Routine Flash();
  float Alpha() const;

  Ref<Skeleton> skeleton_;
  float endAlpha_ = 0;
  bool isFadingOut_ = false;
};

}  // namespace tools

namespace skeleton_colors {

// The same with a switch that holds each effect's clock, and a blink that always ends opaque.
class ChangeColorSkeleton : public tools::ChangeColorSkeleton {
 public:
  virtual void StartHideShow(float time) { AutoHideShow(time, 1); }
  void SetAlphaAnim(float value) { SetAlpha(value); }

  void Update() override;

  bool TrueChangeColor = true;
  bool TrueHideShow = true;
  bool& IsChangeColor = IsChange;
};

}  // namespace skeleton_colors
}  // namespace dusk
