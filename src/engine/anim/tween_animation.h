// A tween that the scene sets up and the game plays by id, without knowing what it moves.
#pragma once

#include <string>

#include "engine/anim/tween.h"

namespace dusk {

class TweenAnimation : public Component {
 public:
  enum class AutoPlay { Never, OnStart, OnEnable };

  // Rewinds and plays every authored tween of that id on `root` and below it.
  static void RestartById(Ref<Object> root, std::string_view id);
  static void RewindById(Ref<Object> root, std::string_view id);

  std::string id;
  // Shows the motion at an eased fraction of its way.
  Tween::Apply apply;
  float seconds = 1;
  float delaySeconds = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  AutoPlay autoPlay = AutoPlay::Never;
  std::function<void()> onComplete;

  bool IsPlaying() const { return tween_.IsPlaying(); }
  // Goes on after a pause, or begins when it is not under way.
  void Play();
  void Pause() { tween_.Pause(); }
  void Restart();
  // Stops, and shows the first pose.
  void Rewind();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Tween tween_;
};

}  // namespace dusk
