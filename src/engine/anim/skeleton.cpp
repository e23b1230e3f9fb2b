/*
 * Keeps an animation's clocks running and turns them into a pose on demand. LateUpdate advances
 * the time, marks the pose stale, fires the events it passed and starts a queued animation once
 * that is due. Drawing or asking for a bone then goes through CurrentPose, which samples once and
 * reuses the result until something marks it stale again. SetRig, Initialize and SetAnimation
 * raise playCount_, which is how FireEvents notices that a listener replaced the animation under
 * it.
 */
#include "engine/anim/skeleton.h"

#include "engine/log.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {

void Skeleton::SetRig(std::string_view rig) {
  // The name is copied and looked up again because animation_ points into the old rig. time_ and
  // played_ are kept, so a namesake goes on from the same moment.
  const std::string animation = AnimationName();
  rig_ = &Rig::Load(rig);
  // An empty skinName_ stands for the default skin, and lets Awake still apply initialSkinName.
  if (!rig_->skins.contains(skinName_)) skinName_.clear();
  skin_ = &rig_->FindSkin(skinName_.empty() ? "default" : skinName_);
  animation_ = rig_->animations.contains(animation) ? &rig_->FindAnimation(animation) : nullptr;
  ++playCount_;
  fadingFrom_.reset();
  isPoseStale_ = true;
}

const Rig& Skeleton::GetRig() const {
  if (!rig_) throw std::logic_error("the skeleton has no rig");
  return *rig_;
}

void Skeleton::Initialize() {
  listeners_.clear();
  queued_.reset();
  fadingFrom_.reset();
  animation_ = nullptr;
  skinName_.clear();
  ++playCount_;
  isPoseStale_ = true;
  skin_ = &GetRig().FindSkin("default");
  Awake();
}

void Skeleton::SetSkin(std::string_view name) {
  Guard(this, [&] {
    skin_ = &GetRig().FindSkin(name);
    skinName_ = name;
  });
}

void Skeleton::SetAnimation(std::string_view name, bool loop) {
  Guard(this, [&] {
    const Rig::Animation& next = GetRig().FindAnimation(name);
    // The old pose must be taken before animation_ and the times change. With a timeScale of 0,
    // played_ would not advance and the fade would never progress, so the change is immediate.
    if (animation_ && timeScale > 0) {
      fadingFrom_ = Pose(CurrentPose());
    } else {
      fadingFrom_.reset();
    }
    animation_ = &next;
    loops_ = loop;
    time_ = played_ = 0;
    ++playCount_;
    queued_.reset();
    isPoseStale_ = true;
  });
}

void Skeleton::AddAnimation(std::string_view name, bool loop, float delaySeconds) {
  if (!animation_) return SetAnimation(name, loop);
  // played_ - time_ is when the current loop began. At 2.5 s played and 0.5 s into a 1 s loop, the
  // next animation is due at 3 s.
  queued_ = Queued{std::string(name), loop, delaySeconds > 0 ? delaySeconds : played_ - time_ + animation_->seconds};
}

const std::string& Skeleton::AnimationName() const {
  static const std::string kNone;
  return animation_ ? animation_->name : kNone;
}

void Skeleton::OnEvent(Ref<Entity> owner, EventHandler handler) {
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
  listeners_.push_back({owner, std::move(handler)});
}

Vec2 Skeleton::BonePosition(int bone) { return CurrentPose().placed.at(bone).origin * FlipScale(); }

const Pose& Skeleton::CurrentPose() {
  if (!std::exchange(isPoseStale_, false)) return pose_;
  pose_.Sample(GetRig(), animation_, time_, clock_);
  // With a fade of 0.07 s, the old pose still weighs 0.5 at 0.035 s. Place comes last so that it
  // works on the blended pose.
  if (fadingFrom_ && played_ < crossFadeSeconds) pose_.BlendToward(*fadingFrom_, 1 - played_ / crossFadeSeconds);
  pose_.Place(*rig_);
  return pose_;
}

void Skeleton::Awake() {
  if (!rig_) return;
  if (skinName_.empty() && !initialSkinName.empty()) SetSkin(initialSkinName);
  if (!animation_ && !startingAnimation.empty()) SetAnimation(startingAnimation, startingLoop);
}

void Skeleton::LateUpdate() {
  const float step = (isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
  if (step <= 0) return;
  clock_ += step;
  played_ += step;
  isPoseStale_ = true;
  if (!IsComplete()) {
    const float from = time_;
    const float to = from + step;
    const bool reachesEnd = to >= animation_->seconds;
    time_ = loops_ ? std::fmod(to, animation_->seconds) : std::min(to, animation_->seconds);
    // Reaching the end lifts the upper limit, so that events on the last frame fire too. A step
    // from 0.9 to 1.2 in a 1 s loop fires those from 0.9 on, then those from 0 up to 0.2.
    if (!FireEvents(from, reachesEnd ? std::numeric_limits<float>::max() : to)) return;
    if (reachesEnd && loops_ && !FireEvents(0, time_)) return;
  }
  if (queued_ && played_ >= queued_->atSeconds) {
    // Taken out first because SetAnimation clears queued_, which would destroy the name it is
    // still reading.
    const Queued next = *std::exchange(queued_, std::nullopt);
    SetAnimation(next.name, next.loop);
  }
}

bool Skeleton::FireEvents(float from, float to) {
  const int playCount = playCount_;
  for (const Rig::Event& event : animation_->events) {
    if (event.seconds < from || event.seconds >= to) continue;
    // Iterates over a copy, since a handler may call OnEvent or Initialize and change listeners_.
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.owner) Guard(listener.owner.Get(), [&] { listener.handler(event.name); });
    }
    if (playCount != playCount_) return false;
  }
  return true;
}

void Skeleton::Draw(DrawList& list) {
  if (!rig_) return;
  list.state.toScreen = list.state.toScreen * Affine::Place({0, 0}, 0, FlipScale() * list.state.unitsPerPixel);
  CurrentPose().Draw(list, *rig_, *skin_);
}

void BoneFollower::LateUpdate() { Owner().SetLocalPosition(Vec3(skeleton_->BonePosition(bone_) / kPixelsPerUnit, 0)); }

}  // namespace dusk
