// Draws draw lists with OpenGL 2.1. It lives and dies with a context, which must be current whenever it is used.
#pragma once

#include <vector>

#include "engine/platform/texture_cache.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace dusk {

class Painter {
 public:
  // One that `rehearses` meets, on software GL, every state that it can draw with during its first frames.
  explicit Painter(bool rehearses = false);

  // Draws into `viewport` (pixels from the bottom left) and blackens the rest of a surface of that size.
  void Paint(DrawList& list, const TextureCache& textures, Color background, const Rect& viewport, Vec2 surfaceSize);
  Bitmap Read(const Rect& viewport) const;
  void Finish() const;
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Program {
    unsigned id;
    int tint;
  };

  // A state that has not yet been drawn with.
  struct Rehearsal {
    const Program* program;
    unsigned texture;
    bool blended;
  };

  static Program Compile(const char* colorExpression);
  const Program& ProgramFor(const DrawList::Material& material) const;
  void PlanRehearsals();
  void Rehearse();

  Program general_, grey_, plain_, tinted_, solid_;
  bool isSoftware_;
  int drawCalls_ = 0;
  int paints_ = 0;
  std::vector<Rehearsal> rehearsals_;
};

}  // namespace dusk
