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
  DrawList& Compose(Vec2 sizeInPixels, float blend = 1);
  // Draws into `window`, or into a hidden one when there is none, and saves that.
  bool SavePng(const std::string& path, Window* window = nullptr);

  // From back to front. A name that is not listed counts as "Default".
  std::vector<std::string> sortingLayers{"Background", "Default", "Effects", "Foreground", "UI"};

 private:
  struct Pass;
  Affine Interpolate(Graphic& graphic, const Affine& now, std::int64_t steps, float blend) const;

  std::unique_ptr<Pass> pass_;
  DrawList list_;
  std::int64_t picture_ = 0, lastStep_ = 0;
};

}  // namespace dusk
