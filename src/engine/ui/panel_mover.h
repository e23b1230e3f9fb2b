// A panel's entrance and exit: it slides in from an edge of the screen, fades and grows, in any mix. The place where
// the panel was laid out is its home. It runs on unscaled time, so it also works in a paused match.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class PanelMover : public Component {
 public:
  enum class Edge { None, Left, Right, Top, Bottom };
  enum class Reach { Self, SelfAndChildren };

  explicit PanelMover(Edge from = Edge::None, float delay = 0) : edge(from), delaySeconds(delay) {}

  // Always plays from the very start.
  void MoveIn(Reach reach = Reach::Self);
  void MoveOut(Reach reach = Reach::Self);
  // Puts it away at once, for a panel that is not to be seen before its first entrance.
  void Hide();
  bool IsMoving() const { return moving_; }
  bool IsAtHome() const { return away_ == 0; }

  Edge edge;
  float delaySeconds;  // before it moves in
  float inSeconds = 0.35f;
  float outSeconds = 0.2f;
  bool fade = false;    // through a canvas group on its object
  float awayScale = 1;  // its size while away

  void Update() override;

 private:
  void Begin(bool entering);
  Vec2 WayOut() const;
  void Apply(float away);

  bool moving_ = false;
  bool entering_ = false;
  float elapsedSeconds_ = 0;
  float away_ = 0;  // 0 at home, 1 off the screen
  float awayAtStart_ = 0;
  Vec2 home_{0};
  Vec2 wayOut_{0};
  Vec3 homeScale_{1};
};

}  // namespace dusk
