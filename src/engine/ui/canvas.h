// The root of a user interface. It sizes its object to the screen in canvas pixels and scales it to cover the view of a
// camera at rest, so a widget's world position is in world units. Its descendants are drawn in hierarchy order. A
// canvas inside another gives its branch a sorting order of its own, and frees it from masks.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};
  // Canvases from this order up lie in front of the world; give a backdrop a negative one.
  static constexpr int kFrontOrder = 1000;

  explicit Canvas(int order = kFrontOrder) : sortingOrder(order) {}

  // Between logical screen pixels and the world positions of widgets; the camera plays no part.
  static Vec2 ScreenToWorld(Vec2 point);
  static Vec2 WorldToScreen(Vec2 point);

  // Makes the reference's width (0) or height (1) fit the screen. Until then the canvas is never smaller than it.
  void SetMatchWidthOrHeight(float match);
  Vec2 Size() const;
  bool IsNested() const;
  // Screen pixels in one canvas pixel.
  float ScaleFactor() const;

  int sortingOrder;
  std::string sortingLayer;

  void OnAdded() override { Fit(); }
  void Awake() override { Fit(); }

 private:
  void Fit();

  float match_ = -1;
};

// Fades a branch of a canvas, or takes it out of the pointer's reach.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips its object's branch to the object's rectangle.
class Mask final : public Component {};

}  // namespace dusk
