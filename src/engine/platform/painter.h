// Draws draw lists with OpenGL 2.1. It lives and dies with a context, which must be current whenever it is used.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/scene_resolution.h"
#include "engine/platform/texture_cache.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace dusk {

class Painter {
 public:
  // One that is `onScreen` meets, on software GL, every state that it can draw with during its first frames.
  explicit Painter(bool onScreen = false);

  // Draws into `viewport` (pixels from the bottom left) and blackens the rest of a surface of that size.
  void Paint(DrawList& list, const TextureCache& textures, Color background, const Rect& viewport, Vec2 surfaceSize);
  // Its pixels to each of a viewport of that size, where the scene is drawn.
  float ScenePixels(Vec2 viewportSize) const;
  Bitmap Read(const Rect& viewport) const;
  // Waits until the picture is finished. On software GL, the time that it took from the start of Paint sets how large
  // the scene of the next pictures is drawn.
  void Finish();
  // Showing a picture on software GL waits for it anyway, so it is finished first, which times it.
  void BeforePresent();
  // As though a picture had taken so long to draw.
  void NoteDrawing(double milliseconds);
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
    bool blended, onStage;
  };
  // A picture that the scene is drawn into, to be stretched over the window.
  struct Stage {
    unsigned framebuffer = 0, texture = 0;
    glm::ivec2 size{0};
  };

  static Program Compile(const char* colorExpression);
  // Of the stage, and of the part of it that the scene is drawn into.
  glm::ivec2 StageSize(Vec2 viewportSize) const;
  glm::ivec2 DrawnSize(Vec2 viewportSize) const;
  const Program& ProgramFor(const DrawList::Material& material) const;
  void PlanRehearsals();
  std::vector<Rehearsal> RehearsalsOf(bool onStage) const;
  void Rehearse();
  void DrawBatches(std::span<const DrawList::Batch> batches, const TextureCache& textures);
  void SetStage(glm::ivec2 size);
  void ShowStage(Vec2 listSize, glm::ivec2 drawn);

  Program general_, grey_, plain_, tinted_, solid_;
  bool isSoftware_;
  int drawCalls_ = 0;
  int paints_ = 0;
  bool wasFlat_ = true;
  Stage stage_;
  std::vector<Rehearsal> rehearsals_;
  std::vector<unsigned> rehearsalPages_;  // none when it does not rehearse
  SceneResolution resolution_;
  std::optional<std::chrono::steady_clock::time_point> paintBegan_;
};

}  // namespace dusk
