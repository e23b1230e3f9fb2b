/*
 * Builds shots and effects out of small child objects, each with a renderer, a particle system or
 * a hit area, and sets them moving. Pictures come back as a light handle whose calls can be
 * chained, and motions run through a small animator that is handed a function of the elapsed
 * fraction. Placing and stretching must come before a motion that changes the size, because such a
 * motion remembers the size it finds when it is added. Particle effects share one set of defaults,
 * which each kind then overrides, and callers may go on adjusting the returned system.
 */
#include "scenes/templates/fx.h"

#include "core/sound/auto_sounds.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "match/destroy_eff.h"

namespace dusk::fx {
namespace {

// How long the area stays on for one strike; StrikeAt also uses it to pad the end of its
// animation.
constexpr float kStrikeSeconds = 0.05f;
constexpr Color kRimShade{0.16f, 0.14f, 0.3f, 0.85f};

Sprite FxSprite(std::string_view name) { return Sprite("fx/" + std::string(name)); }

// Adds a new Animator at each call, so one object can carry several motions side by side, such as
// a spin and a throb. Two that set the same property would overwrite each other.
void PlayState(Ref<Object> object, AnimatorState state) {
  const auto animator = object->Add<Animator>();
  animator->defaultState = "play";
  animator->AddState(animator->defaultState, std::move(state));
}

// The common start of the particle effects: pale at birth, fading to the full colour at zero
// alpha. Callers replace what differs.
Ref<ParticleSystem> Particles(Ref<Object> parent, std::string_view sprite, Color color, int order) {
  const auto particles = Anchor(parent, "Particles")->Add<ParticleSystem>();
  particles->sprite = FxSprite(sprite);
  particles->sortingOrder = order;
  particles->startColor = Pale(color);
  particles->endColor = color.WithAlpha(0);
  return particles;
}

// Adds a collider of the given type and takes both its layer and what it can meet from the role.
template <class Area>
Ref<Area> AddArea(Ref<Object> object, CollisionRole role) {
  const auto area = object->Add<Area>();
  area->layer = role.layer;
  area->mask = role.mask;
  return area;
}

}  // namespace

// Mixes towards a white of the same alpha, so transparency is kept. At the default 0.6 a channel
// of 0.5 becomes 0.8.
Color Pale(Color color, float whiteness) { return Lerp(color, kWhite.WithAlpha(color.a), whiteness); }

Ref<Object> Anchor(Ref<Object> parent, std::string name, Vec2 position) {
  const auto object = Object::Create(std::move(name), parent);
  object->SetLocalPosition({position, 0});
  return object;
}

Ref<Object> Unlit(Ref<Object> parent, std::string name, Vec2 position) {
  const auto object = Anchor(parent, std::move(name), position);
  object->SetActive(false);
  return object;
}

Piece Piece::At(float x, float y) const {
  picture_->Self()->SetLocalPosition({x, y, 0});
  return *this;
}

Piece Piece::Turn(float degrees) const {
  picture_->Self()->SetAngle(degrees);
  return *this;
}

// Multiplies the scale that Shape has set, so the factors are relative to the asked width. Call it
// before Throb, Bloom or Appear, which would otherwise go on using the unstretched size.
Piece Piece::Stretch(float x, float y) const {
  picture_->Self()->SetLocalScale(picture_->Self()->LocalScale() * Vec3(x, y, 1));
  return *this;
}

Piece Piece::Spin(float degreesPerSecond) const {
  const Ref<Object> object = *this;
  // A speed of -120 becomes a loop of 3 seconds that runs to -360 degrees. The speed must not be
  // zero. The angle is set outright, so an earlier Turn is lost.
  Play(object, 360 / std::abs(degreesPerSecond), true,
       [object, turn = std::copysign(360.f, degreesPerSecond)](float t) { object->SetAngle(turn * t); });
  return *this;
}

Piece Piece::Throb(float share, float seconds) const {
  const Ref<Object> object = *this;
  // The sine is zero at both ends of the loop, so it repeats without a jump. A share of 0.1 moves
  // the size between 0.9 and 1.1 times.
  Play(object, seconds, true, [object, share, size = object->LocalScale()](float t) {
    object->SetLocalScale(size * (1 + share * std::sin(2 * kPi * t)));
  });
  return *this;
}

Piece Piece::Bloom(float from, float to, float seconds, float delay) const {
  const Ref<Object> object = *this;
  Play(object, delay + seconds, false,
       [=, picture = picture_, size = object->LocalScale(), alpha = picture_->color.a](float played) {
         // The animation covers delay and bloom together, and this takes the delay out again. With
         // a delay of 0.1 and 0.3 seconds of bloom, t is negative up to a quarter of the way, then
         // runs from 0 to 1; while it is negative the picture is invisible.
         const float t = (played * (delay + seconds) - delay) / seconds;
         object->SetLocalScale(size * Lerp(from, to, Eased(Ease::OutCubic, Clamp01(t))));
         // The square holds the brightness at first: half way through, three quarters of the alpha
         // are left.
         picture->SetAlpha(t < 0 ? 0 : alpha * Clamp01(1 - t * t));
       });
  return *this;
}

Piece Piece::Appear(float seconds) const {
  const Ref<Object> object = *this;
  Play(object, seconds, false,
       [object, size = object->LocalScale()](float t) { object->SetLocalScale(size * Eased(Ease::OutBack, t)); });
  return *this;
}

Piece Shape(Ref<Object> parent, std::string_view name, float width, Color color, int order) {
  const auto picture = Anchor(parent, std::string(name))->Add<SpriteRenderer>(FxSprite(name), order);
  picture->color = color;
  // One factor for both axes, so the height follows the sprite's proportions. A sprite 2 units
  // wide, asked for at 3, is scaled by 1.5.
  picture->Self()->SetLocalScale(width / picture->sprite.WorldSize().x);
  return Piece(picture);
}

Piece Light(Ref<Object> parent, std::string_view name, float width, Color color, int order) {
  const Piece piece = Shape(parent, name, width, color, order);
  piece.Picture()->additive = true;
  return piece;
}

// The layers are stacked by drawing order: rim at kShot + 1, shape at + 2, heat at + 3, which
// leaves + 4 for a white core. Rim and heat are children of the shape and so follow its scale,
// spin and throb.
Piece Outlined(Ref<Object> parent, std::string_view name, float width, Color color, Color heat) {
  constexpr float kRimUnits = 0.06f;
  const Piece shape = Shape(parent, name, width, color);
  const Sprite& sprite = shape.Picture()->sprite;
  // Darker copies that peep out all round it.
  for (const float angle : {0.f, 120.f, 240.f}) {
    // Divides out the shape's scale, so the rim is equally thick on big and small shots. A sprite
    // 2 units wide drawn at 4 has scale 2: the local offset of 0.03 shows as 0.06.
    const Vec2 offset = Direction(angle) * (kRimUnits * sprite.WorldSize().x / width);
    Anchor(shape, "Rim", offset)->Add<SpriteRenderer>(sprite, order::kShot + 1)->color = color * kRimShade;
  }
  // Asking for the sprite's own width gives a local scale of 1, so the heat lies exactly on the
  // shape.
  Light(shape, name, sprite.WorldSize().x, heat, order::kShot + 3);
  return shape;
}

Piece ShotBody(Ref<Object> parent, std::string_view name, float width, Color color) {
  // The heart stops growing at a width of 2, and the glow with it: a shot 2.3 wide has a heart of
  // 0.6 and a glow of 2.4, one 1.15 wide has 0.345 and 1.38.
  const float heart = std::min(width * 0.3f, 0.6f);
  Light(parent, "glow", heart * 4, color.WithAlpha(0.7f));
  const Piece shape = Outlined(parent, name, width, color);
  Shape(parent, "core", heart, kWhite, order::kShot + 4);
  return shape;
}

Ref<TrailRenderer> Trail(Ref<Object> parent, float width, float seconds, Color color) {
  const auto trail = Anchor(parent, "Trail")->Add<TrailRenderer>();
  trail->sprite = FxSprite("beam");
  trail->sortingOrder = order::kShot + 1;
  trail->startWidth = width;
  trail->time = seconds;
  trail->startColor = color;
  trail->endColor = color.WithAlpha(color.a * 0.3f);
  return trail;
}

Ref<ParticleSystem> Sparks(Ref<Object> parent, int count, float reach, Color color) {
  const auto sparks = Particles(parent, "spark", color, order::kHitEffect + 2);
  sparks->burst = count;
  sparks->drag = 6;
  sparks->speed = {reach * 3, reach * 8};
  sparks->life = {0.25f, 0.45f};
  sparks->size = {0.3f + reach * 0.1f, 0.4f + reach * 0.25f};
  sparks->endScale = 0.2f;
  // Replaces the transparent end colour, so sparks end by shrinking rather than by fading.
  sparks->endColor = color;
  sparks->alignToVelocity = true;
  return sparks;
}

Ref<ParticleSystem> Motes(Ref<Object> parent, float rate, float size, Color color) {
  const auto motes = Particles(parent, "impact_4", color, order::kShot + 1);
  motes->rate = rate;
  // Glints already born do not move along with the object. That makes them a wake, and lets
  // hero_shots.cpp use them for a flash left at the hand.
  motes->worldSpace = true;
  motes->radius = size / 2;
  motes->speed = {0.4f, 2};
  motes->life = {0.25f, 0.5f};
  motes->size = {size * 0.5f, size};
  motes->endScale = 0.2f;
  return motes;
}

Ref<ParticleSystem> Inrush(Ref<Object> parent, float radius, Color color, int order) {
  constexpr float kFlightSeconds = 0.3f;
  const auto streaks = Particles(parent, "spark", color, order);
  streaks->rate = 50;
  streaks->radius = radius;
  streaks->life = kFlightSeconds;
  // Negative speed flies inwards. With a radius of 3 it is -9 units a second, so in its 0.3
  // seconds a streak covers 2.7 units and dies just short of the centre.
  streaks->speed = -0.9f * radius / kFlightSeconds;
  streaks->size = {radius * 0.2f, radius * 0.4f};
  streaks->startColor = color;
  streaks->endColor = kWhite;
  streaks->fadeIn = 0.4f;
  streaks->endScale = 0.4f;
  streaks->alignToVelocity = true;
  return streaks;
}

Ref<ParticleSystem> Smoke(Ref<Object> parent, int count, float size, Color color) {
  const auto puffs = Particles(parent, "smoke", color, order::kHitEffect - 1);
  puffs->burst = count;
  puffs->startColor = color;
  puffs->drag = 4;
  puffs->speed = {size * 2, size * 5};
  puffs->life = {0.45f, 0.8f};
  puffs->size = {size * 0.6f, size};
  puffs->rotation = {0, 360};
  puffs->endScale = 1.5f;
  return puffs;
}

// All parts start at once and the longest, the sparks, live up to 0.45 seconds, so an effect that
// holds only this needs half a second. The number of sparks grows with the size: 10 at size 2.
void Impact(Ref<Object> parent, float size, Color color) {
  Light(parent, "glow", size * 1.2f, color.WithAlpha(0.55f), order::kHitEffect).Bloom(0.8f, 1.2f, 0.22f);
  Shape(parent, "ring", size, color, order::kHitEffect + 1).Bloom(0.2f, 1.1f, 0.3f);
  Shape(parent, "impact_8", size, color, order::kHitEffect + 1).Turn(20).Bloom(0.6f, 1.1f, 0.18f);
  Shape(parent, "impact_4", size * 0.9f, kWhite, order::kHitEffect + 3).Bloom(1.1f, 0.2f, 0.22f);
  Sparks(parent, 4 + ToInt(size * 3), size * 0.7f, color);
}

Template Effect(std::string name, float seconds, Template::Recipe recipe) {
  // The timer is added after the recipe and knows nothing of its parts, so `seconds` must cover
  // the longest bloom or particle life in it.
  return {std::move(name), [seconds, recipe = std::move(recipe)](Ref<Object> effect) {
            recipe(effect);
            effect->Add<DestroyEff>(seconds);
          }};
}

void Play(Ref<Object> object, float seconds, bool loops, std::function<void(float)> sample) {
  PlayState(object, {.seconds = seconds, .loops = loops, .sample = std::move(sample)});
}

void Sound(Ref<Object> object, std::string_view name) {
  const auto source = object->Add<AudioSource>();
  source->clip = AudioClip("sound/" + std::string(name));
  object->Add<SoundStart>();
}

Ref<CircleCollider> HitCircle(Ref<Object> object, std::string_view tag, CollisionRole role, float radius) {
  // The tag belongs to the whole object, so areas with different tags need objects of their own.
  object->tag = tag;
  const auto circle = AddArea<CircleCollider>(object, role);
  circle->radius = radius;
  return circle;
}

Ref<BoxCollider> HitBox(Ref<Object> object, std::string_view tag, CollisionRole role, Vec2 size, Vec2 offset) {
  object->tag = tag;
  const auto box = AddArea<BoxCollider>(object, role);
  box->size = size;
  box->offset = offset;
  box->isSwept = false;
  return box;
}

Ref<CapsuleCollider> Body(Ref<Object> object, CollisionRole role, Vec2 size) {
  const auto body = AddArea<CapsuleCollider>(object, role);
  body->size = size;
  body->isSwept = false;
  return body;
}

// The times must not be empty, and the latest must come last, since the last one sets the length
// of the animation. They count from the moment the object becomes active.
void StrikeAt(Ref<Collider> area, std::vector<float> seconds) {
  // The padding lets the last window close before the end: with a last time of 0.62 it shuts at
  // 0.67 and the animation ends at 0.72, leaving the area off.
  const float length = seconds.back() + 2 * kStrikeSeconds;
  // Off at once, so nothing is struck before the first sample.
  area->SetEnabled(false);
  Play(area->Self(), length, false, [area, length, seconds = std::move(seconds)](float t) {
    const float now = t * length;
    area->SetEnabled(std::ranges::any_of(seconds, [now](float at) { return now >= at && now < at + kStrikeSeconds; }));
  });
}

}  // namespace dusk::fx
