/*
 * Launches a coin on a repeating timer, near the height of `pos`, and slides it level past the
 * left side of the camera's view, where it is destroyed.
 */
#include "match/random_ins_coin.h"

#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"
#include "match/camera_shake.h"

namespace dusk {
namespace {

// Drops come at 20 seconds, then at 60, 100 and so on.
constexpr float kFirstDropSeconds = 20, kDropPeriodSeconds = 40;
constexpr int kSpreadUnits = 3;
constexpr float kOvershootUnits = 4;
constexpr float kSecondsPerUnit = 0.03f;
constexpr float kLingerSeconds = 0.6f;

}  // namespace

void RandomInsCoin::Start() {
  InvokeRepeating("Drop", kFirstDropSeconds, kDropPeriodSeconds, [this] { Drop(); });
}

void RandomInsCoin::Drop() {
  const Vec3 origin = pos->Position();
  const float y = origin.y + static_cast<float>(Random::Between(-kSpreadUnits, kSpreadUnits));
  const Ref<Object> coin = Instantiate(obj_Coin, Vec3(origin.x, y, 0));
  // The camera's position is read once, at launch, so the goal stays put if the camera moves.
  const Vec3 goal{Camera::Main()->Self()->Position().x - CameraShake::CAMERA_WIDTH / 2 - kOvershootUnits, y, 0};
  MoveTo(coin, goal, glm::distance(origin, goal) * kSecondsPerUnit).Ease(Ease::Linear).OnComplete(coin, [coin] {
    Destroy(coin, kLingerSeconds);
  });
}

}  // namespace dusk
