/*
 * Eases the camera towards the player on x and y separately, then limits its centre so that the
 * view stays within the box corners read in Start. Where the box is smaller than the view, the
 * limit from min wins.
 */
#include "match/scenery/camera_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {

void CameraController::Start() {
  isFollowing = true;
  player = Object::FindWithTag("Player");
  min = bounds->Self()->ToWorld(Vec3(bounds->offset - bounds->size / 2.f, 0));
  max = bounds->Self()->ToWorld(Vec3(bounds->offset + bounds->size / 2.f, 0));
}

void CameraController::Update() {
  Vec3 place = Self()->Position();
  const Vec2 half = Self()->Get<Camera>()->ViewSize() / 2.f;
  for (const int axis : {0, 1}) {
    if (isFollowing && player && std::abs(player->Position()[axis] - place[axis]) > margin[axis]) {
      // With smoothing 2 and a frame of 0.02 seconds, this closes 4% of the gap.
      place[axis] = Lerp(place[axis], player->Position()[axis], smoothing[axis] * Time::Delta());
    }
    // Not std::clamp: the box may be smaller than the view.
    place[axis] = std::max(std::min(place[axis], max[axis] - half[axis]), min[axis] + half[axis]);
  }
  Self()->SetPosition(place);
}

}  // namespace dusk
