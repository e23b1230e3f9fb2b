// Ribbons that face the camera: a line through given points, and the trail that a moving object leaves. The sprite's
// left edge lies at the start and its right edge at the end; without a sprite the ribbon is a plain colour.
#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace dusk {

class Ribbon : public Graphic {
 public:
  Sprite sprite;
  float startWidth = 1, endWidth = 1;  // world units, whatever the object's scale
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

 protected:
  // `path` is in the pixels of the picture.
  void DrawAlong(DrawList& list, std::vector<Vec2> path) const;
};

class LineRenderer : public Ribbon {
 public:
  Vec3 GetPosition(int index) const { return positions.at(index); }
  void SetPosition(int index, Vec3 position) { positions.at(index) = position; }
  void Draw(DrawList& list) override;

  std::vector<Vec3> positions{Vec3(0), Vec3(0)};
  bool useWorldSpace = false;
};

// Starts at the object and ends where the object was `time` seconds ago.
class TrailRenderer : public Ribbon {
 public:
  TrailRenderer() { endWidth = endColor.a = 0; }

  void Clear() { marks_.clear(); }
  void Draw(DrawList& list) override;

  float time = 0.25f;
  bool emitting = true;

  void OnEnable() override { Clear(); }
  void Update() override;

 private:
  struct Mark {
    Vec2 position;
    float age;
  };
  std::vector<Mark> marks_;  // oldest first
};

}  // namespace dusk
