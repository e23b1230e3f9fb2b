/*
 * Runs the pet's visits as a chain of callbacks. The repeating timer starts the glide down, whose
 * end starts a pause and then the throw animation; from there the animation's own events release
 * the item and finish the throw. `count` decides whether another throw or the way back follows.
 */
#include "fighters/companions/pet_controller.h"

#include "core/random/random_by_weight.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/time/random.h"
#include "fighters/shots/aim.h"

namespace dusk {
namespace {

constexpr float kFirstVisitSeconds = 18;
constexpr int kShortestPeriodSeconds = 20, kLongestPeriodSeconds = 30;
constexpr float kGlideSeconds = 0.5f, kLingerSeconds = 1, kBetweenThrowsSeconds = 1.5f;
constexpr int kItemsPerVisit = 2;
constexpr float kOvershootUnits = 4, kScatterUnits = 3, kItemSecondsPerUnit = 0.03f, kItemRestSeconds = 0.5f;

}  // namespace

void PetController::Start() {
  skeleGraphics->OnEvent(this, [this](const std::string& event) { HandleEvent(event); });
  // Drawn once, so the visits of one pet are evenly spaced.
  const auto period = static_cast<float>(Random::Between(kShortestPeriodSeconds, kLongestPeriodSeconds));
  InvokeRepeating("GoStartGift", kFirstVisitSeconds, period, [this] { GoStartGift(); });
}

void PetController::GoStartGift() {
  AnchorMoveY(Self(), kVisitY, kGlideSeconds).Ease(Ease::Linear).OnComplete(this, [this] { OnFinishMove(); });
}

void PetController::OnFinishMove() { StartRoutine(IEDelayNemDau(kThrow)); }

Routine PetController::IEDelayNemDau(Next types) {
  co_await Seconds(kLingerSeconds);
  if (types == kThrow) {
    ChangeAnim();
  } else {
    AnchorMoveY(Self(), kAwayY, kGlideSeconds).Ease(Ease::Linear);
  }
}

void PetController::HandleEvent(std::string_view event) {
  if (event == "attack_1") NemDau();
  if (event == "idle") FinishThrow();
}

void PetController::ChangeAnim() { skeleGraphics->SetAnimation("nem_dau", false); }

void PetController::NemDau() {
  const Vec3 hand{Vec2(handPos->Position()), 0};
  const Ref<Object> item = Instantiate(lstItem.at(rd->RandomFourElement(25, 25, 15, 35)), hand);
  const Vec3 target{aim::View().min.x - kOvershootUnits, Random::Range(-kScatterUnits, kScatterUnits), 0};
  // The time grows with the distance, which keeps the speed equal for every target: 20 units take
  // 0.6 seconds.
  MoveTo(item, target, glm::distance(hand, target) * kItemSecondsPerUnit).Ease(Ease::Linear).OnComplete(item, [item] {
    Destroy(item, kItemRestSeconds);
  });
  ++count;
}

void PetController::FinishThrow() {
  skeleGraphics->SetAnimation("idle", true);
  // After the first item `count` is 1 and another throw follows; after the second it is 2, goes
  // back to 0 for the next visit, and the pet leaves.
  if (count < kItemsPerVisit) return After(kBetweenThrowsSeconds, [this] { ChangeAnim(); });
  count = 0;
  StartRoutine(IEDelayNemDau(kLeave));
}

}  // namespace dusk
