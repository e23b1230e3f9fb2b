// Draws draw lists with OpenGL 2.1, and keeps the uploaded copies of their textures. It lives and dies with a context,
// which must be current whenever it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace dusk {

class Painter {
 public:
  Painter();

  // Draws into `viewport` (pixels from the bottom left) and blackens the rest of a surface of that size.
  void Paint(DrawList& list, Color background, const Rect& viewport, Vec2 surfaceSize);
  Bitmap Read(const Rect& viewport) const;
  void Finish() const;
  // Frees the textures that the last frame did not use.
  void DropUnusedTextures();
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Program {
    unsigned id;
    int tint;
  };
  struct Upload {
    unsigned id = 0;
    std::size_t changesApplied = 0;
    std::int64_t lastUsedFrame = 0;
    bool isBackdrop = false;
  };

  static Program Compile(const char* colorExpression);
  const Program& ProgramFor(const DrawList::Material& material) const;
  void UploadTextures(DrawList& list);
  void Bind(Texture& texture) const;
  void DropStaleTextures();
  template <class Predicate>
  void DropTexturesIf(Predicate isUnwanted);

  Program general_, grey_, plain_, tinted_, solid_;
  std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> uploads_;
  std::int64_t frame_ = 0;
  int drawCalls_ = 0;
};

}  // namespace dusk
