/*
 * Moves particles once a step and draws them in between. OnEnable only raises a flag; LateUpdate
 * turns it into Play and then calls Advance, which moves and removes particles before the stream
 * adds new ones through Emit. Positions are in world or object space according to `worldSpace`,
 * which Emit, Advance and Draw must read alike.
 */
#include "engine/render/particle_system.h"

#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {
namespace {

constexpr float kPrewarmStepSeconds = 0.1f;

}  // namespace

// It begins in the next step, so that whoever spawned it has placed it by then.
void ParticleSystem::OnEnable() {
  Clear();
  playing_ = false;
  startsNextStep_ = true;
}

void ParticleSystem::Play() {
  startsNextStep_ = false;
  playing_ = rate > 0;
  elapsed_ = owed_ = 0;
  // Covers the longest life, so that particles of every age are present: a `life.max` of 0.25
  // takes three steps. Resetting the clock afterwards keeps this time out of `duration`.
  for (float warm = 0; prewarm && warm < life.max; warm += kPrewarmStepSeconds) Advance(kPrewarmStepSeconds);
  elapsed_ = 0;
  Emit(burst);
}

void ParticleSystem::LateUpdate() {
  if (std::exchange(startsNextStep_, false) && playOnEnable) Play();
  Advance(Time::Delta());
}

void ParticleSystem::Emit(int count) {
  const Affine place = worldSpace ? Affine::Of(Owner().WorldMatrix()) : Affine{};
  for (count = std::min(count, maxParticles - Count()); count > 0; --count) {
    const Vec2 heading = Direction(direction + Pick({-spread / 2, spread / 2}));
    const Vec2 birthplace = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} + heading * radius;
    const auto choices = static_cast<int>(palette.size());
    // The velocity uses the axes of `place` without its origin. Life is at least one step because
    // Draw divides by it. A random number of exactly 1 picks the palette's count, which the
    // remainder wraps to the first colour.
    particles_.push_back({.position = place * birthplace,
                          .velocity = (place.x * heading.x + place.y * heading.y) * Pick(speed),
                          .age = 0,
                          .life = std::max(Pick(life), Time::kStepSeconds),
                          .size = Pick(size) * place.Scale(),
                          .rotation = Pick(rotation),
                          .spin = Pick(spin),
                          .tint = choices ? palette[ToInt(Pick({0, static_cast<float>(choices)})) % choices] : kWhite});
  }
}

void ParticleSystem::Advance(float seconds) {
  if (!IsPlaying()) return;
  // Gravity scales with the object but does not turn with it.
  const Vec2 pull = gravity * seconds * (worldSpace ? Affine::Of(Owner().WorldMatrix()).Scale() : 1);
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + pull;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!playing_) return;
  // Fractions wait in `owed_`: 25 a second over 0.1 s owes 2.5 and leaves 0.5. Births that
  // `maxParticles` prevents are not made up later.
  owed_ += rate * seconds;
  Emit(ToInt(owed_));
  owed_ -= std::floor(owed_);
  elapsed_ += seconds;
  playing_ = duration <= 0 || elapsed_ < duration;
}

void ParticleSystem::Draw(DrawList& list) {
  if (worldSpace) list.state.toScreen = list.state.worldToScreen;
  const Sprite& picture = sprite ? sprite : Sprite::White();
  // Positions belong to the latest step, so particles are drawn back along their velocity by the
  // share of it not yet shown.
  const float lagSeconds = list.state.stepLag * Time::Delta();
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    Color tint = Lerp(startColor, endColor, t) * particle.tint;
    // A `fadeIn` of 0 fails this test, so it never becomes a divisor.
    if (t < fadeIn) tint.a *= t / fadeIn;
    const float angle = particle.rotation + (alignToVelocity ? AngleOf(particle.velocity) : 0);
    const float scale = particle.size * Lerp(1.f, endScale, t) / picture.Size().x;
    list.AddSprite(picture, Affine::Place(particle.position - particle.velocity * lagSeconds, angle, Vec2(scale)),
                   tint);
  }
}

float ParticleSystem::Pick(Range range) { return Lerp(range.min, range.max, Renderer::Get().EffectRandom()); }

}  // namespace dusk
