// The pieces from which shots and effects are put together: tinted shapes, glows, trails, sparks and hit areas.
// Lengths are world units. Each piece is a new child of `parent`, unless it says otherwise.
#pragma once

#include <functional>
#include <string_view>

#include "engine/anim/ease.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "fighters/layers.h"
#include "scenes/battle/draw_order.h"

namespace dusk::fx {

inline constexpr Color kGoldLight = Color::Hex(0xffc857);
inline constexpr Color kEmberLight = Color::Hex(0xff7a45);
inline constexpr Color kWhiteHeat = Color::Hex(0x585858);

Color Pale(Color color, float whiteness = 0.6f);
Ref<Object> Anchor(Ref<Object> parent, std::string name, Vec2 position = {0, 0});
// An anchor that is off until the game switches it on.
Ref<Object> Unlit(Ref<Object> parent, std::string name, Vec2 position = {0, 0});

// A picture with ways to set it moving. Its motions start whenever it becomes active.
class Piece {
 public:
  explicit Piece(Ref<SpriteRenderer> picture) : picture_(picture) {}
  operator Ref<Object>() const { return picture_->Self(); }
  Ref<SpriteRenderer> Picture() const { return picture_; }

  Piece At(float x, float y) const;
  Piece Turn(float degrees) const;
  Piece Stretch(float x, float y) const;
  Piece Spin(float degreesPerSecond) const;
  // Swells and shrinks by a share of its size.
  Piece Throb(float share, float seconds) const;
  // Goes from one multiple of its size to another while it fades out.
  Piece Bloom(float from, float to, float seconds, float delay = 0) const;
  // Comes up from nothing, with a little overshoot.
  Piece Appear(float seconds) const;

 private:
  Ref<SpriteRenderer> picture_;
};

// The sprite "fx/<name>" at that width: solid, or as additive light. A solid one stays readable in front of the sun.
Piece Shape(Ref<Object> parent, std::string_view name, float width, Color color, int order = order::kShot + 2);
Piece Light(Ref<Object> parent, std::string_view name, float width, Color color, int order = order::kShot);
// A solid shape with a dark rim, lit from inside by `heat`. It stands out even against a sky of its own colour.
Piece Outlined(Ref<Object> parent, std::string_view name, float width, Color color, Color heat = kWhiteHeat);
// The usual shot: a glow, an outlined shape, which is returned, and a white heart.
Piece ShotBody(Ref<Object> parent, std::string_view name, float width, Color color);

Ref<TrailRenderer> Trail(Ref<Object> parent, float width, float seconds, Color color);
// One burst of streaks that fly about `reach` far.
Ref<ParticleSystem> Sparks(Ref<Object> parent, int count, float reach, Color color);
// A stream of glints that stay behind a moving object.
Ref<ParticleSystem> Motes(Ref<Object> parent, float rate, float size, Color color);
// A stream of streaks that rush in from `radius`: the look of gathering power.
Ref<ParticleSystem> Inrush(Ref<Object> parent, float radius, Color color, int order = order::kShot);
Ref<ParticleSystem> Smoke(Ref<Object> parent, int count, float size, Color color);

// A flash, a ring and sparks, about `size` across. It lasts half a second.
void Impact(Ref<Object> parent, float size, Color color);
// A template that ends by itself.
Template Effect(std::string name, float seconds, Template::Recipe recipe);

// These are added to the object itself.
// Calls `sample` with the fraction of `seconds` that has passed since the object became active.
void Play(Ref<Object> object, float seconds, bool loops, std::function<void(float)> sample);
// Plays "sound/<name>" when the object wakes.
void Sound(Ref<Object> object, std::string_view name);
Ref<CircleCollider> HitCircle(Ref<Object> object, std::string_view tag, CollisionRole role, float radius);
Ref<BoxCollider> HitBox(Ref<Object> object, std::string_view tag, CollisionRole role, Vec2 size, Vec2 offset = {0, 0});
Ref<CapsuleCollider> Body(Ref<Object> object, CollisionRole role, Vec2 size);
// Keeps the hit area off but for a moment at each of those times, so that it strikes anew each time.
void StrikeAt(Ref<Collider> area, std::vector<float> seconds);

}  // namespace dusk::fx
