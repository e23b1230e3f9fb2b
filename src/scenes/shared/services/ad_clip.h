// The clip that the built-in rewarded video plays: a hero dodges a shot, transforms and strikes back, and the logo
// closes it. It builds its own cast, a different one each time, and runs while game time is frozen.
#pragma once

#include "engine/anim/skeleton.h"
#include "profile/text/tr.h"

namespace dusk {

class AudioSource;

class AdClip : public Component {
 public:
  void Start() override;

 private:
  Routine Play();
  Routine Dodge();
  Routine Transform();
  Routine Strike();
  void ShowLogo();

  void Announce(const Phrase& line);
  void Burst(std::string_view sprite, Vec2 at, Color color, float side);
  void Sound(std::string_view name);

  Color light_;
  Ref<Object> stage_;
  Ref<Object> line_;
  Ref<Skeleton> hero_, enemy_;
  Ref<AudioSource> speaker_;
};

}  // namespace dusk
