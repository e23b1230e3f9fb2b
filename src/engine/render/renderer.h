// Turns the scene into a picture: finds the active graphics, orders them, and has each add its shapes to a draw list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/service.h"

namespace dusk {

class Graphic;
class Object;
class Window;

class Renderer : public Service<Renderer> {
 public:
  Renderer();
  ~Renderer();

  // Draws the scene; the caller presents it. `blend` is how far the moment lies from the step before (0) to the last
  // (1).
  void Draw(Window& window, float blend = 1);
  // The same without a display.
  DrawList& Compose(Vec2 sizeInPixels, float blend = 1, float scenePixels = 1);
  // Draws into `window`, or into a hidden one when there is none, and saves that.
  bool SavePng(const std::string& path, Window* window = nullptr);

  // From 0 to 1, out of a stream for effects alone, which the game never draws on.
  float EffectRandom();

  // From back to front. A name that is not listed counts as "Default".
  std::vector<std::string> sortingLayers{"Background", "Default", "Effects", "Foreground", "UI"};

 private:
  // What an object inherits from those above it.
  struct Branch {
    Rect clip;
    float alpha = 1;
    bool onCanvas = false;
    int layer = 0, order = 0;  // of its canvas
  };
  struct Entry {
    Graphic* graphic;
    Branch branch;
    float depth;
  };

  void Gather(const Object& object, Branch branch);
  void DrawEntry(const Entry& entry, float blend);
  int LayerIndex(const std::string& name) const;
  Affine Interpolate(Graphic& graphic, const Affine& now, float blend);

  DrawList list_;
  std::vector<Entry> entries_;
  std::vector<Texture*> expected_, later_;
  Mat4 worldToScreen_{1}, canvasToScreen_{1};
  std::int64_t picture_ = 0, frame_ = 0;
  std::int64_t stepsSinceLastPicture_ = 0;
  int sceneLoads_ = 0;
  std::uint32_t effectSeed_ = 1;
  std::unique_ptr<Window> hiddenWindow_;
};

}  // namespace dusk
