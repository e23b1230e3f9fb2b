// Turns drags, the mouse wheel and glides into the position of a list, measured in cells: at 3.0 the cell of index 3 is
// at the centre. It runs on unscaled time.
#pragma once

#include <functional>

#include "engine/ui/pointer_handler.h"

namespace dusk {

class ScrollPositionController : public PointerHandler {
 public:
  enum class Direction { Vertical, Horizontal };
  enum class MovementType { Unrestricted, Elastic, Clamped };  // An unrestricted list is a loop.
  struct Snap {
    bool isEnabled = true;
    float velocityThreshold = 2;  // cells a second
    float seconds = 0.2f;
  };

  void SetDataCount(int count) { dataCount = count; }
  void ResetScroll();
  // Replaces a glide that is under way.
  void ScrollTo(int index, float seconds);
  float Position() const { return position_; }
  int NearestIndex() const;

  void Update() override;
  void OnDisable() override { dragging_ = false; }
  bool TakesDrag(Vec2) const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;
  bool TakesWheel() const override { return true; }
  void OnWheel(float notches) override;

  Direction directionOfRecognize = Direction::Vertical;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.06f;     // Seconds in which most of a pull past an end is taken back.
  float scrollSensitivity = 1;  // Cells for a drag across the whole object.
  bool inertia = true;
  float decelerationRate = 0.03f;  // The share of the velocity that is left after a second.
  Snap snap;
  int dataCount = 0;
  int idCell_Center = 0;  // Counted from 1.
  bool autoScrolling = false;
  std::function<void(float position)> OnUpdatePosition;
  std::function<void(int index)> OnItemSelected;

 private:
  struct Glide {
    float from = 0, to = 0, seconds = 0;
    double startTime = 0;
  };

  float Looped(float position) const;
  // What brings a position back between the ends.
  float WayBack(float position) const;
  void MoveTo(float position);
  void StepGlide();
  void StepCoast();

  Glide glide_;
  Vec2 pointerStart_{0};
  float position_ = 0, previousPosition_ = 0, dragStartPosition_ = 0, velocity_ = 0;
  bool dragging_ = false, coasting_ = false;
};

}  // namespace dusk
