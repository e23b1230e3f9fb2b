// One cell of the reward list popup: an icon and an amount that pop into view after a delay.
#pragma once

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"

namespace dusk {

class AudioSource;
class CanvasGroup;
class Image;
class Text;
class TweenAnimation;

class PopupGiftReward : public Component {
 public:
  // The cell takes its place in the list at once, unseen, so that its neighbours never shift.
  virtual void Init(Sprite picture, int number, float timeDelay);
  virtual void Off(float duration);
  virtual void Close();
  void Open();

  float durationScale = 0.7f;
  Ref<TweenAnimation> popup;
  Ref<Image> icon;
  Ref<Text> txtNumber;
  Ref<CanvasGroup> canvasGroup;
  Ref<AudioSource> myAudio;

 private:
  void Interrupt();

  Tween fade_;
};

}  // namespace dusk
