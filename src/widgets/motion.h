// The small movements that keep a screen alive. They run on unscaled time, and on top of wherever the game puts the
// object: its own moves and scales stay in force.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {
class CanvasGroup;
class Control;
class Text;
}  // namespace dusk

namespace dusk::kit {

class Motion : public Component {
 public:
  struct Wave {
    float amount = 0;
    float periodSeconds = 1;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Wave bob;    // pixels, up and down
  Wave pulse;  // a share of its size
  Wave rock;   // degrees
  float spinDegreesPerSecond = 0;
  // With a group to fade, it pops in each time it is activated, and cannot be pressed until it has arrived.
  Ref<CanvasGroup> popGroup;
  float popDelaySeconds = 0;
  float popFromScale = 0.7f;
  // With a control, it swells under the pointer and sinks under a finger.
  Ref<Control> control;

 private:
  float At(const Wave& wave) const;
  float Pop();
  float Press();
  void Apply(float scale, float lift, float angle);

  float seconds_ = 0;
  bool isPopping_ = false;
  float pressScale_ = 1;
  // What is applied now, and what that made of the object, to notice when the game has set something else.
  float scale_ = 1;
  float lift_ = 0;
  float angle_ = 0;
  Vec3 restScale_{1};
  float restY_ = 0;
};

// Greys and fades a control's branch while the control is not interactable.
class DimWhenLocked : public Component {
 public:
  explicit DimWhenLocked(Ref<Control> control, Ref<Text> caption = {}) : control_(control), caption_(caption) {}

  void Start() override { LateUpdate(); }
  void LateUpdate() override;

 private:
  Ref<Control> control_;
  Ref<Text> caption_;
  Color litOutline_;
  bool isDimmed_ = false;
};

}  // namespace dusk::kit
