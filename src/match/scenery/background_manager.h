// The battle's endless backdrop and its music, and the things that drift across it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dusk {

class AudioSource;
class Camera;
class GameView;
class Image;

// Moves its object to the left, in the units of its parent.
class Scroller : public Component {
 public:
  void Update() override;

  float speed = 10;
  float timeFactor = 1, speedFactor = 1;
  float outScreenx = 0;  // It has left the screen once its x is below minus this.

 protected:
  virtual void OnLeftScreen() = 0;
};

// A strip of like pictures that jumps back when it has scrolled out.
class ScrollingStrip : public Scroller {
 public:
  float offsetX = 0;

 protected:
  void OnLeftScreen() override;
};

class BackgroundManager : public ScrollingStrip {
 public:
  static inline Ref<BackgroundManager> instance;

  void Awake() override { instance = this; }
  void Start() override;

  void ZomInOnFinishBoss();
  void ZoomOutOnBossExplose();
  Routine IEStartChangeMap();

  std::vector<AudioClip> lstAudioClips;
  Ref<AudioSource> audioSource;
  Ref<Camera> currentActiveCam;
  Ref<GameView> gameView;
  std::vector<Ref<Image>> img_bgs;
  std::vector<Vec3> lstPos1;  // Where each cloud comes in, within its parent.
};

// A cloud or an island. When it has gone, a fresh copy comes in from the right.
class CloudMove : public Scroller {
 public:
  int id = 0;
  Template source;

 protected:
  void OnLeftScreen() override;
};

}  // namespace dusk
