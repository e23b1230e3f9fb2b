// Lets a layout keep an ornament in step with the game, where no screen's own code draws it.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.h"

namespace dusk {

class Redraw : public Component {
 public:
  enum class When { Shown, EveryFrame };

  explicit Redraw(std::function<void()> draw, When when = When::Shown) : draw_(std::move(draw)), when_(when) {}

  void OnEnable() override { draw_(); }
  void Update() override {
    if (when_ == When::EveryFrame) draw_();
  }

 private:
  std::function<void()> draw_;
  When when_;
};

}  // namespace dusk
