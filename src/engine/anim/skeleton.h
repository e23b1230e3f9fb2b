// Plays and draws a rig, in the world (100 art pixels to the unit) or on a canvas. `color` tints all of it.
// Time and events advance every frame; the pose is only worked out when somebody looks.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/anim/pose.h"
#include "engine/render/graphic.h"

namespace dusk {

class Skeleton : public Graphic {
 public:
  using EventHandler = std::function<void(const std::string& event)>;

  Skeleton() = default;
  explicit Skeleton(std::string_view rig) { SetRig(rig); }

  // What Initialize shows. They also apply at wake, unless a skin or an animation was set before.
  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = true;

  float timeScale = 1;
  bool isUnscaled = false;  // Plays on while game time is slowed or frozen.
  float crossFadeSeconds = 0.07f;
  bool flipX = false;
  bool flipY = false;

  // Swaps the data, keeping the skin and the animation where the new rig has ones of the same name.
  void SetRig(std::string_view rig);
  const Rig& GetRig() const;
  // Begins afresh from the initial skin and the starting animation, and forgets the event listeners.
  void Initialize();

  // A name that the rig lacks is logged as an error and changes nothing. A skin always shows in its setup pose.
  void SetSkin(std::string_view name);
  const std::string& SkinName() const { return skinName_; }
  // Starts the animation from its first frame, and drops a queued one.
  void SetAnimation(std::string_view name, bool loop);
  // Plays it `delaySeconds` after the current one began or, without a delay, when that one reaches its end.
  void AddAnimation(std::string_view name, bool loop, float delaySeconds = 0);
  // Empty when nothing has been played.
  const std::string& AnimationName() const;
  bool IsComplete() const { return !animation_ || (!loops_ && time_ >= animation_->seconds); }

  // The handler hears every named event for as long as `owner` lives.
  void OnEvent(Ref<Entity> owner, EventHandler handler);

  // Where a bone is now, in art pixels from the object, flips included.
  Vec2 BonePosition(int bone);
  const Pose& CurrentPose();
  const Rig::Skin& CurrentSkin() const { return *skin_; }
  Vec2 FlipScale() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

  void Awake() override;
  void LateUpdate() override;
  void Draw(DrawList& list) override;

 private:
  struct Queued {
    std::string name;
    bool loop;
    float atSeconds;
  };
  struct Listener {
    Ref<Entity> owner;
    EventHandler handler;
  };

  // False when a listener started another animation.
  bool FireEvents(float from, float to);

  const Rig* rig_ = nullptr;
  const Rig::Skin* skin_ = nullptr;
  std::string skinName_;
  const Rig::Animation* animation_ = nullptr;
  bool loops_ = false;
  float time_ = 0;    // within the current loop
  float played_ = 0;  // since the animation began
  float clock_ = 0;
  int playCount_ = 0;
  std::optional<Queued> queued_;
  std::vector<Listener> listeners_;
  Pose pose_;
  std::optional<Pose> fadingFrom_;
  bool isPoseStale_ = true;
};

// Keeps its object on a bone of a skeleton in the world. The object must be a child of the skeleton's.
class BoneFollower : public Component {
 public:
  BoneFollower(Ref<Skeleton> skeleton, std::string_view bone)
      : skeleton_(skeleton), bone_(skeleton->GetRig().BoneIndex(bone)) {}

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

 private:
  Ref<Skeleton> skeleton_;
  int bone_;
};

}  // namespace dusk
