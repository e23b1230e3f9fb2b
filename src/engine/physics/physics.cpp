/*
 * Finds touching colliders by sweep and prune and tells the components of both objects about each
 * new touch. `Step` measures all bodies, collects the touching pairs and compares them with the
 * pairs of the step before, so only a beginning touch is reported. Listeners run game code that
 * may disable or destroy anything, which is why references are tested again before each use. Rays
 * and presses work outside the step, on the current transforms.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

namespace dusk {
namespace {

// The base class keeps a pointer to `points_` instead of the points. A copy would point into the
// original, so copying is off, and a proxy has to outlive every Box2D input made from it.
class Proxy : public b2DistanceProxy {
 public:
  explicit Proxy(const ConvexShape& shape) {
    for (int i = 0; i < shape.count; ++i) points_[i] = {shape.points[i].x, shape.points[i].y};
    Set(points_.data(), shape.count, shape.radius);
  }
  Proxy(const Proxy&) = delete;

 private:
  std::array<b2Vec2, 4> points_{};
};

b2Transform Shift(Vec2 offset) { return {{offset.x, offset.y}, b2Rot(0)}; }

std::optional<Vec2> Overlap(const ConvexShape& a, const ConvexShape& b) {
  const Proxy proxyA(a), proxyB(b);
  // The radii are left out here, so the distance is that between the cores, and the radii are
  // added below.
  const b2DistanceInput input{proxyA, proxyB, Shift({0, 0}), Shift({0, 0}), false};
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  const float radii = a.radius + b.radius;
  if (output.distance > radii + 1e-4f) return std::nullopt;
  // The point divides the gap in proportion to the radii: with radii 1 and 3 it lies a quarter of
  // the way from `a` to `b`. Two shapes without a radius use the point on `a`.
  return Lerp(Vec2(output.pointA.x, output.pointA.y), Vec2(output.pointB.x, output.pointB.y),
              radii > 0 ? a.radius / radii : 0);
}

// Where `b` met `a` on its way here, when it moved by `travel` as seen from `a`.
std::optional<Vec2> Sweep(const ConvexShape& a, const ConvexShape& b, Vec2 travel) {
  if (travel == Vec2(0)) return std::nullopt;
  const Proxy proxyA(a), proxyB(b);
  // `b` is given where it is now, so the cast starts it at `-travel` and moves it by `travel` back
  // to its present place.
  const b2ShapeCastInput input{proxyA, proxyB, Shift({0, 0}), Shift(-travel), {travel.x, travel.y}};
  b2ShapeCastOutput output;
  if (!b2ShapeCast(&output, &input)) return std::nullopt;
  return Vec2(output.point.x, output.point.y);
}

bool IsInPlay(Ref<Collider> collider) { return collider && collider->IsActiveAndEnabled(); }

template <class Call>
void Tell(Ref<Object> object, const Call& call) {
  // A listener may add or remove components or destroy the object, so the reference and the size
  // are read anew each round and no iterator is held.
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& listener = *object->Components()[i];
    Guard(&listener, [&] { call(listener); });
  }
}

void Report(Ref<Collider> own, Ref<Collider> other, Vec2 point) {
  if (!own || !other) return;
  const Contact contact{other->Self(), other, own, point};
  // Taken before any listener runs, since one of them could move or destroy the object. The parent
  // gets the same contact, with the child's collider as `ownCollider`.
  const Ref<Object> parent = own->reportsToParent ? own->Self()->Parent() : nullptr;
  for (const Ref<Object> object : {own->Self(), parent}) {
    Tell(object, [&](Component& listener) { listener.OnContact(contact); });
  }
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, std::uint32_t layers) {
  std::optional<RayHit> nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<RayTarget> target : Get().rayTargets_) {
    if (!target || !target->IsActiveAndEnabled() || !(target->layer & layers)) continue;
    const Object& object = target->Owner();
    const Vec3 normal = object.Rotation() * Vec3(0, 0, 1);
    const float approach = glm::dot(ray.direction, normal);
    // The ray runs parallel to the plane, and the division below would have no usable result.
    if (approach == 0) continue;
    // Counted in lengths of `ray.direction`, which is enough to compare targets along one ray. The
    // sign of `approach` is not tested, so a target is hit from behind too.
    const float distance = glm::dot(object.Position() - ray.origin, normal) / approach;
    const Vec3 point = ray.origin + ray.direction * distance;
    const Rect area{-target->size / 2.f, target->size / 2.f};
    if (distance < 0 || distance >= nearestDistance || !area.Contains(Vec2(object.ToLocal(point)))) continue;
    nearest = RayHit{target->Self(), point};
    nearestDistance = distance;
  }
  return nearest;
}

void Physics::PressAt(Vec2 point) {
  // Loops over a copy, because a listener may enable colliders and so change `bodies_`. An object
  // with two colliders under the point hears the press twice.
  for (const Ref<Collider> collider : Colliders()) {
    if (!IsInPlay(collider) || !Overlap(collider->WorldShape(), {{point}})) continue;
    Tell(collider->Self(), [](Component& listener) { listener.OnPointerPress(); });
  }
}

std::vector<Ref<Collider>> Physics::Colliders() {
  std::vector<Ref<Collider>> colliders;
  for (const Body& body : Get().bodies_) {
    if (IsInPlay(body.collider)) colliders.push_back(body.collider);
  }
  return colliders;
}

void Physics::Track(Collider& collider) {
  std::erase_if(bodies_, [&](const Body& body) { return body.collider.Get() == &collider; });
  // The new serial gives the collider new pairs, so a touch that lasts through disabling and
  // enabling is reported again.
  bodies_.push_back({&collider, nextSerial_++});
}

void Physics::Track(RayTarget& target) {
  std::erase(rayTargets_, Ref<RayTarget>());
  rayTargets_.push_back(&target);
}

void Physics::Step() {
  MeasureBodies();
  const std::vector<Touch> touches = FindTouches();
  // Still sorted from `FindTouches`, as the binary search below requires.
  const std::vector<std::uint64_t> touchedBefore = std::exchange(touchingPairs_, {});
  for (const Touch& touch : touches) touchingPairs_.push_back(touch.pair);
  for (const Touch& touch : touches) {
    // A shot that an earlier contact of this step used up hits nothing more.
    if (std::ranges::binary_search(touchedBefore, touch.pair) || !IsInPlay(touch.first) || !IsInPlay(touch.second)) {
      continue;
    }
    Report(touch.first, touch.second, touch.point);
    // The other side is told even if the first report disabled a collider; only a reference that
    // has become null stops it.
    Report(touch.second, touch.first, touch.point);
  }
}

void Physics::MeasureBodies() {
  std::erase_if(bodies_, [](const Body& body) { return !IsInPlay(body.collider); });
  for (Body& body : bodies_) {
    const Collider& collider = *body.collider;
    body.layer = collider.layer;
    body.mask = collider.mask;
    body.shape = collider.WorldShape();
    Rect core{body.shape.points[0], body.shape.points[0]};
    for (int i = 1; i < body.shape.count; ++i) core = core.Including(body.shape.points[i]);
    const Vec2 center = core.Center();
    // A mask of 0 keeps the body out of every touch, and the empty reach keeps NaN out of the
    // sort, which needs a consistent order. `lastCenter` keeps the last finite position.
    if (!std::isfinite(center.x + center.y)) {
      body.mask = 0;
      body.reach = {};
      continue;
    }
    // Without an earlier center the travel is zero. The center is noted even when `isSwept` is
    // off, so switching it on later brings in no old path.
    body.travel = collider.isSwept ? center - body.lastCenter.value_or(center) : Vec2(0);
    body.lastCenter = center;
    // Covers the start and the end of the move: a core from 4 to 6 that travelled 3 gives 1 to 6,
    // and a radius of 0.5 widens that to 0.5 to 6.5.
    const Rect path = core.Including(core.min - body.travel).Including(core.max - body.travel);
    body.reach = {path.min - body.shape.radius, path.max + body.shape.radius};
  }
  std::ranges::sort(bodies_, {}, [](const Body& body) { return body.reach.min.x; });
}

std::vector<Physics::Touch> Physics::FindTouches() const {
  std::vector<Touch> touches;
  for (auto a = bodies_.begin(); a != bodies_.end(); ++a) {
    // The bodies are sorted by left edge, so the first one that starts beyond `a` ends the search:
    // with reaches 0 to 2, 1 to 3 and 5 to 6, the first is compared with the second only.
    for (auto b = a + 1; b != bodies_.end() && b->reach.min.x <= a->reach.max.x; ++b) {
      if (!(a->mask & b->layer) || !(b->mask & a->layer) || !a->reach.Overlaps(b->reach)) continue;
      if (a->collider->Self() == b->collider->Self()) continue;
      // The sort order changes as bodies move, but serials do not, so a pair keeps its key:
      // serials 2 and 5 give 2 * 2^32 + 5 whichever comes first.
      const Body& older = a->serial < b->serial ? *a : *b;
      const Body& newer = a->serial < b->serial ? *b : *a;
      std::optional<Vec2> point = Overlap(older.shape, newer.shape);
      // Catches bodies that passed each other between two steps. Only the relative motion matters,
      // so the older one is taken as standing still.
      if (!point) point = Sweep(older.shape, newer.shape, newer.travel - older.travel);
      const std::uint64_t pair = std::uint64_t{older.serial} << 32 | newer.serial;
      if (point) touches.push_back({pair, older.collider, newer.collider, *point});
    }
  }
  std::ranges::sort(touches, {}, &Touch::pair);
  return touches;
}

}  // namespace dusk
