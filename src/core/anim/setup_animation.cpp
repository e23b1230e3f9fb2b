/*
 * Both classes reach their skeleton through Fetch, in Awake or at the first request for a skin or
 * animation, and keep it in a Ref. The flips, the time scale and the listeners use that Ref as it
 * is and do not search. The world version asks the skeleton what it is playing, while the canvas
 * version compares with startingAnimation, which it writes itself.
 */
#include "core/anim/setup_animation.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"

namespace dusk {
namespace {

// A screen may ask for a pose before the object has woken.
bool Fetch(Ref<Skeleton>& skeleton, const Component& owner) {
  // Searches only while the Ref is empty, so repeated calls are cheap and a skeleton assigned
  // beforehand is kept.
  if (!skeleton) skeleton = owner.Self()->Get<Skeleton>();
  return static_cast<bool>(skeleton);
}

void Dress(Skeleton& skeleton, std::string_view skin) {
  skeleton.SetSkin(skin);
  skeleton.initialSkinName = skin;
}

}  // namespace

void SetupAnimation::Awake() { Fetch(mySkeletonAnimation, *this); }

void SetupAnimation::Start() {
  if (mySkeletonAnimation) mySkeletonAnimation->OnEvent(this, [this](const std::string& name) { Event(name); });
}

void SetupAnimation::SetFlipX(bool value) {
  if (mySkeletonAnimation) mySkeletonAnimation->flipX = value;
}

void SetupAnimation::SetFlipY(bool value) {
  if (mySkeletonAnimation) mySkeletonAnimation->flipY = value;
}

void SetupAnimation::SetSkin(std::string_view nameSkin) {
  if (!nameSkin.empty() && Fetch(mySkeletonAnimation, *this)) Dress(*mySkeletonAnimation, nameSkin);
}

void SetupAnimation::Event(const std::string& name) {
  // Nothing in this class clears the flag again once the event has set it.
  if (name == EventDie) IsEndDie = true;
}

void SetupAnimation::SetAnimation(std::string_view name, bool loop) {
  // Fetch must come before the name is compared, since that reads the skeleton. Asking for the
  // current animation with a different loop also changes nothing.
  if (name.empty() || !Fetch(mySkeletonAnimation, *this) || mySkeletonAnimation->AnimationName() == name) return;
  mySkeletonAnimation->SetAnimation(name, loop);
}

void SetupAnimation::SetTimeScale(float timeScale) {
  if (mySkeletonAnimation) mySkeletonAnimation->timeScale = timeScale;
}

float SetupAnimation::GetTimeScale() const { return mySkeletonAnimation ? mySkeletonAnimation->timeScale : -1; }

void SetupAnimationCanvas::Awake() { Fetch(mySkeletonGraphic, *this); }

void SetupAnimationCanvas::InitEvent() {
  // The skeleton is tested first, so a call without one leaves the flag unset and a later call can
  // still register. After that the flag keeps a second call from adding a second listener.
  if (!mySkeletonGraphic || std::exchange(isListening_, true)) return;
  mySkeletonGraphic->OnEvent(this, [this](const std::string& name) { Event(name); });
}

void SetupAnimationCanvas::SetSkin(std::string_view name) {
  if (!name.empty() && Fetch(mySkeletonGraphic, *this)) Dress(*mySkeletonGraphic, name);
}

void SetupAnimationCanvas::SetAnimation(std::string_view name, bool loop) {
  if (name.empty() || !Fetch(mySkeletonGraphic, *this) || mySkeletonGraphic->startingAnimation == name) return;
  // Recorded for the next call's comparison: the same name is then ignored, even if a single play
  // has ended. DoResetAnimation is the way to replay it.
  mySkeletonGraphic->startingAnimation = name;
  mySkeletonGraphic->SetAnimation(name, loop);
}

void SetupAnimationCanvas::DoResetAnimation(std::string_view name, bool loop) {
  if (name.empty() || !Fetch(mySkeletonGraphic, *this)) return;
  mySkeletonGraphic->startingAnimation = name;
  mySkeletonGraphic->startingLoop = loop;
  mySkeletonGraphic->Initialize();
  // With the flag still set, InitEvent would return at once and not register on the skeleton after
  // Initialize. If this runs before Start, the flag it sets again also stops Start from listening
  // twice.
  isListening_ = false;
  InitEvent();
}

}  // namespace dusk
