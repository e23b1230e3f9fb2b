// A camera that trails the object tagged "Player" and keeps its view inside a box.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class BoxCollider;

class CameraController : public Component {
 public:
  void Start() override;
  void Update() override;

  Vec2 margin{0, 0};  // How far the player may stray before the camera follows.
  Vec2 smoothing{1, 1};
  Ref<BoxCollider> bounds;
  Vec2 min{0, 0}, max{0, 0};
  Ref<Object> player;
  bool isFollowing = false;
};

}  // namespace dusk
