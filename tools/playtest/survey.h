// One look at the screen, as a player has it: what shows, what it says, and what can be pressed. It holds plain
// pointers, so it is good only until the next frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/ui/control.h"
#include "engine/ui/raycast.h"

namespace dusk::playtest {

// An object's rectangle in screen pixels.
Rect ScreenRect(const Object& object);
bool IsDevTool(Ref<Object> object);
bool HasName(const Control& control, std::string_view name);

class Survey {
 public:
  // An enabled control on an active object, whether it shows or not.
  struct Target {
    Control* control;
    Rect visible;  // what the window and the masks leave of it
    float alpha;
  };

  Survey();

  // An object shows when something in its branch does.
  bool Shows(std::string_view name) const;
  bool Reads(std::string_view text) const;
  const std::vector<Graphic*>& Graphics() const { return graphics_; }
  const std::vector<Target>& Targets() const { return targets_; }

  // A point at which a press reaches the control.
  std::optional<Vec2> PressPoint(const Target& target) const;
  // Why there is none, or why nothing of that name can be pressed.
  std::string Obstacle(const Target& target) const;
  std::string Obstacle(std::string_view name) const;

  // The screens, the buttons that can be pressed, and the labels.
  std::string Describe() const;

  static constexpr float kMinAlpha = 0.02f;

 private:
  bool Visit(Object& object, Rect clip, float alpha, bool onCanvas);

  std::vector<Object*> shown_;
  std::vector<Graphic*> graphics_;
  std::vector<Target> targets_;
  mutable std::optional<HitMap> hits_;
};

}  // namespace dusk::playtest
