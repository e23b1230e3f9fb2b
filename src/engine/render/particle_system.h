// Sparks, smoke and confetti: small sprites thrown out in a burst or a stream. Lengths are in the object's own units
// (world units, or pixels on a canvas). It draws on its own random numbers, so effects never change how a match goes.
#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace dusk {

class ParticleSystem : public Graphic {
 public:
  // Each particle takes a value between the two.
  struct Range {
    Range(float value) : min(value), max(value) {}
    Range(float low, float high) : min(low), max(high) {}
    float min, max;
  };

  // Starts over: the burst, then the stream.
  void Play();
  // Ends the stream; what is in the air lives on.
  void Stop() { playing_ = startsNextStep_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }
  void Draw(DrawList& list) override;

  Sprite sprite;
  bool playOnEnable = true;
  int burst = 0;
  float rate = 0;        // particles a second
  float duration = 0;    // seconds that the stream lasts; 0 is for ever
  bool prewarm = false;  // begin as if the stream had been running
  int maxParticles = 300;

  Vec2 area{0};          // they are born within a box of this size...
  float radius = 0;      // ...and this far out along their direction
  float direction = 90;  // degrees counter-clockwise from +x
  float spread = 360;    // the cone's whole angle
  Range speed{1};
  Range life{1};     // seconds
  Range size{0.2f};  // width; the height keeps the sprite's shape
  Range rotation{0};
  Range spin{0};  // degrees a second
  Vec2 gravity{0};
  float drag = 0;                // the speed falls by the factor e^-drag each second
  bool alignToVelocity = false;  // the sprite's +x points where it flies
  bool worldSpace = false;       // they stay behind when the object moves

  float endScale = 1;  // of the size, at the end of life
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  float fadeIn = 0;            // share of life
  std::vector<Color> palette;  // when set, each particle is also tinted with one of these

  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
    Color tint;
  };
  void Advance(float seconds);
  static float Pick(Range range);

  std::vector<Particle> particles_;
  bool playing_ = false, startsNextStep_ = false;
  float elapsed_ = 0, owed_ = 0;
};

}  // namespace dusk
