/*
 * Plays flashes on the object's animator, with one time gate shared by every state.
 */
#include "match/event_animator.h"

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {
namespace {

constexpr double kFlashGapSeconds = 0.4;
constexpr int kBehindFightersOrder = -1;

}  // namespace

void EventAnimator::Start() { anim = Self()->Get<Animator>(); }

void EventAnimator::OnCompleteEff() {
  Self()->Get<SpriteRenderer>()->sortingOrder = kBehindFightersOrder;
  anim->Play(kIdleState);
}

void EventAnimator::OnDeActive() { Self()->SetActive(false); }

void EventAnimator::Flash(std::string_view state) {
  // Real time keeps slow motion from stretching the gap. After a flash at 10.0, requests before
  // 10.4 are dropped and do not extend the wait.
  if (Time::UnscaledNow() < nextFlashTime_) return;
  nextFlashTime_ = Time::UnscaledNow() + kFlashGapSeconds;
  anim->Play(state);
}

}  // namespace dusk
