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
  // One that is `onScreen` meets, on software GL, every state that it can draw with during its first frames, and logs
  // an error when a picture draws with a state that this rehearsal leaves out.
  explicit Painter(bool onScreen = false);

  // Draws into `viewport` (pixels from the bottom left) and blackens the rest of a surface of that size.
  void Paint(DrawList& list, const TextureCache& textures, Color background, const Rect& viewport, Vec2 surfaceSize);
  // Its pixels to each of a viewport of that size, where the scene is drawn.
  float ScenePixels(Vec2 viewportSize) const;
  Bitmap Read(const Rect& viewport) const;
  // Waits until the picture is finished. On software GL, the time that it took from the start of Paint, and while the
  // scene is shrunk that of its parts, sets how large the scene of the next pictures is drawn.
  void Finish();
  // Showing a picture on software GL waits for it anyway, so it is finished first, which times it.
  void BeforePresent();
  // As though a picture had taken so long to draw.
  void NoteDrawing(double milliseconds);
  // The share of its full size that the scene of the last picture was drawn at: below 1 only on software GL, and only
  // where the scene had shapes.
  float SceneShare() const { return sceneShare_; }
  bool DrawsInSoftware() const { return isSoftware_; }
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Program {
    unsigned id;
    int tint;
  };
  // What software GL builds code for: the program, whether it blends, the kind of page and whether it draws into the
  // stage or the window.
  struct State {
    std::size_t shading;
    bool blended;
    unsigned page;
    bool onStage;

    std::size_t Index() const;
  };
  // A picture that the scene is drawn into, to be stretched over the window.
  struct Stage {
    unsigned framebuffer = 0, texture = 0;
    glm::ivec2 size{0};
  };
  using Clock = std::chrono::steady_clock;

  static Program Compile(const char* colorExpression);
  static std::vector<Program> CompileAll();
  // Of the stage, and of the part of it that the scene is drawn into.
  glm::ivec2 StageSize(Vec2 viewportSize) const;
  glm::ivec2 DrawnSize(Vec2 viewportSize) const;
  void PlanRehearsals();
  void Rehearse();
  const Program& Use(const State& state);
  void DrawBatches(std::span<const DrawList::Batch> batches, const TextureCache& textures, bool onStage);
  void SetStage(glm::ivec2 size);
  void ShowStage(Vec2 listSize, glm::ivec2 drawn);
  // Waits for what was drawn, and tells how long it has been since Paint.
  double FinishedSince();

  std::vector<Program> programs_;
  bool isSoftware_;
  int drawCalls_ = 0;
  int paints_ = 0;
  bool wasFlat_ = true;
  float sceneShare_ = 1;
  Stage stage_;
  std::vector<State> rehearsals_;
  std::vector<bool> rehearsed_, toldUnrehearsed_;  // by state; none when it does not rehearse
  std::vector<unsigned> rehearsalPages_;           // by kind
  SceneResolution resolution_;
  std::optional<Clock::time_point> paintBegan_;
  // Of the last picture: what its parts cost, timed only while the scene is shrunk, and whether its scene would be
  // stretched at full size.
  std::optional<double> sceneMilliseconds_, stretchMilliseconds_;
  bool stretchedWhole_ = false;
};

}  // namespace dusk
