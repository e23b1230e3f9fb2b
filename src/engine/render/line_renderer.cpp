/*
 * Turns lists of points into textured strips. Each Draw gathers its points in pixels of the
 * picture, and DrawAlong thins them, measures them and widens them into pairs of edge points. A
 * trail's marks change in Update, so drawing it twice within a step adds nothing.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {

void Ribbon::DrawAlong(DrawList& list, std::vector<Vec2> path) const {
  // Each point is compared with the last one kept, so the survivors lie at least half a pixel
  // apart and `length` cannot be zero.
  const auto repeats = std::ranges::unique(path, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.5f; });
  path.erase(repeats.begin(), repeats.end());
  if (path.size() < 2) return;

  std::vector<StripPoint> strip(path.size());
  // `along` holds pixels here and becomes a share in the next loop: stretches of 5 and 15 pixels
  // give 0, 0.25 and 1.
  for (std::size_t i = 1; i < path.size(); ++i)
    strip[i].along = strip[i - 1].along + glm::distance(path[i - 1], path[i]);
  const float length = strip.back().along, pixelsPerUnit = list.state.worldToScreen.Scale();
  for (std::size_t i = 0; i < path.size(); ++i) {
    const float along = strip[i].along / length;
    // Spans both neighbours, or the only one at an end. It can be zero where the path doubles
    // back, hence the least divisor below.
    const Vec2 heading = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
    const float halfWidth = std::max(Lerp(startWidth, endWidth, along), 0.f) * pixelsPerUnit / 2;
    const Vec2 side = Vec2(-heading.y, heading.x) * (halfWidth / std::max(glm::length(heading), 1e-3f));
    strip[i] = {path[i] + side, path[i] - side, along, Lerp(startColor, endColor, along)};
  }
  list.state.toScreen = {};
  list.AddStrip(sprite ? sprite : Sprite::White(), strip);
}

void LineRenderer::Draw(DrawList& list) {
  // Points may lie along z of an object that is turned into the screen's plane, so they go through the 3D transform.
  const Vec2 lag = list.state.toScreen.origin - list.state.worldToScreen * Vec2(Owner().Position());
  std::vector<Vec2> path;
  // `lag` carries local points along with the object as drawn between steps; world points stay
  // put.
  for (const Vec3 point : positions) {
    path.push_back(useWorldSpace ? list.state.worldToScreen * Vec2(point)
                                 : list.state.worldToScreen * Vec2(Owner().ToWorld(point)) + lag);
  }
  DrawAlong(list, std::move(path));
}

void TrailRenderer::Update() {
  // Without this, a pause would pile up marks that never age.
  if (Time::Delta() <= 0) return;
  for (Mark& mark : marks_) mark.age += Time::Delta();
  std::erase_if(marks_, [this](const Mark& mark) { return mark.age > time; });
  if (emitting) marks_.push_back({Vec2(Owner().Position()), 0});
}

void TrailRenderer::Draw(DrawList& list) {
  std::vector<Vec2> path;
  if (emitting) path.push_back(list.state.toScreen.origin);
  // The newest mark may lie ahead of where the object is drawn, so the object stands in for it.
  for (int i = static_cast<int>(marks_.size()) - (emitting ? 2 : 1); i >= 0; --i) {
    path.push_back(list.state.worldToScreen * marks_[i].position);
  }
  DrawAlong(list, std::move(path));
}

}  // namespace dusk
