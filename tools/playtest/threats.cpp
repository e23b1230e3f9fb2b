/*
 * Keeps a memory of the enemies' shots and judges from it how dangerous a walk would be. Watch
 * gathers the present hazards and matches them by source with those of the look before, which
 * yields their velocities and how long they have been known. Danger then moves body and shots
 * ahead in small steps along straight lines. It sees only what the last Watch stored, so Watch has
 * to be called regularly for speeds and reaction times to mean anything.
 */
#include "playtest/threats.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "fighters/tags.h"

namespace dusk::playtest {
namespace {

// In steps of kGlanceSeconds this makes 22 moments, from 0.04 to 0.88 s.
constexpr float kForesightSeconds = 0.9f;
constexpr float kGlanceSeconds = 0.04f;
constexpr float kBeamRadiusUnits = 0.4f;
// The body, with some room to spare, as three circles.
constexpr float kBodyRadiusUnits = 0.7f;
// With a radius of 0.7 the circles overlap and cover heights from -1.35 to 1.35 around the body's
// position.
constexpr float kBodyHeights[] = {-0.65f, 0, 0.65f};

Vec2 CenterOf(const ConvexShape& shape) {
  Vec2 sum{0, 0};
  for (int i = 0; i < shape.count; ++i) sum += shape.points[i];
  return sum / static_cast<float>(shape.count);
}

// Measures to the nearest point of the outline and subtracts the shape's rounding, so the result
// is negative inside. A single point of radius 0.5 that is 2 units away gives 1.5.
float Distance(const ConvexShape& shape, Vec2 point) {
  float nearest = std::numeric_limits<float>::infinity();
  int leftTurns = 0;
  for (int i = 0; i < shape.count; ++i) {
    const Vec2 edge = shape.points[(i + 1) % shape.count] - shape.points[i];
    const Vec2 offset = point - shape.points[i];
    // Corners that coincide, as in a shape of one point, would divide by zero here.
    const float along = edge == Vec2(0) ? 0 : Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge));
    nearest = std::min(nearest, glm::length(offset - edge * along));
    leftTurns += edge.x * offset.y > edge.y * offset.x;
  }
  // Inside, the point lies on the same side of every edge: all of them or none, depending on the
  // winding. Fewer than three corners enclose nothing.
  const bool isInside = shape.count > 2 && leftTurns % shape.count == 0;
  return (isInside ? 0 : nearest) - shape.radius;
}

// The enemies' hit areas, and the thin lines that show where a beam is about to be.
std::vector<std::pair<Ref<Component>, ConvexShape>> Hazards() {
  std::vector<std::pair<Ref<Component>, ConvexShape>> hazards;
  for (const Ref<Collider> collider : Physics::Colliders()) {
    if (tags::IsEnemyShot(collider->Owner().tag)) hazards.emplace_back(collider, collider->WorldShape());
  }
  for (const Ref<SpriteRenderer> strip : Object::FindAll<SpriteRenderer>()) {
    const Ref<Object> sight = strip->Owner().Parent();
    if (!sight || sight->name != "Sight" || sight->LocalScale().y == 0) continue;
    const Vec2 mouth = sight->Position(), middle = strip->Owner().Position();
    // The strip's position is its middle, so the far end lies as far again beyond it: with the
    // mouth at 1 and the middle at 4, the beam ends at 7.
    hazards.emplace_back(strip, ConvexShape{{mouth, 2.f * middle - mouth}, 2, kBeamRadiusUnits});
  }
  return hazards;
}

}  // namespace

void Threats::Watch() {
  const auto elapsed = static_cast<float>(Time::Now() - std::exchange(lastLook_, Time::Now()));
  std::vector<Shot> shots;
  for (const auto& [source, shape] : Hazards()) {
    Shot shot{source, shape, {0, 0}, Time::Now(), false};
    if (const auto before = std::ranges::find(shots_, source, &Shot::source); before != shots_.end()) {
      // Two looks at the same moment give no speed, so the shot then counts as standing still.
      if (elapsed > 0) shot.velocity = (CenterOf(shot.shape) - CenterOf(before->shape)) / elapsed;
      shot.seenSince = before->seenSince;
      shot.isOverlooked = before->isOverlooked;
    } else {
      // Decided once, when the shot first appears, and carried over above, so a shot is not
      // noticed and forgotten by turns.
      shot.isOverlooked = OverlooksNext();
    }
    shots.push_back(shot);
  }
  shots_ = std::move(shots);
}

// In a fixed rhythm, which leaves the game's random numbers alone.
bool Threats::OverlooksNext() {
  // The share adds up from shot to shot: at 0.35 the sums are 0.35, 0.70 and 1.05, so the third is
  // overlooked and 0.05 is carried on. A share of 1 overlooks every shot, and 0 none.
  inattention_ += reflexes_.overlookedShare;
  if (inattention_ < 1) return false;
  inattention_ -= 1;
  return true;
}

float Threats::Danger(Vec2 from, Vec2 to, float unitsPerSecond) const {
  const float walkSeconds = glm::distance(from, to) / unitsPerSecond;
  float danger = 0;
  for (const Shot& shot : shots_) {
    if (shot.isOverlooked || lastLook_ - shot.seenSince < reflexes_.reactionSeconds) continue;
    for (float t = kGlanceSeconds; t <= kForesightSeconds; t += kGlanceSeconds) {
      // The body is moved back by the shot's path instead of moving the shape forward, which gives
      // the same distance. Once the walk is over it stands at its goal, and a walk of no length
      // never divides by zero.
      const Vec2 body = (t < walkSeconds ? Lerp(from, to, t / walkSeconds) : to) - shot.velocity * t;
      const auto touches = [&](float y) { return Distance(shot.shape, body + Vec2(0, y)) < kBodyRadiusUnits; };
      if (std::ranges::none_of(kBodyHeights, touches)) continue;
      // A shot counts once, at its first touch, and more the sooner it comes: at 0.36 s it adds
      // 1.6. Each adds between 1 and 2, so two late hits outweigh one early hit.
      danger += 2 - t / kForesightSeconds;
      break;
    }
  }
  return danger;
}

}  // namespace dusk::playtest
