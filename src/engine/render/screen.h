// The size of the picture in logical pixels. It is fixed at launch: resizing the window only scales the picture.
#pragma once

#include "engine/math.h"
#include "engine/service.h"

namespace dusk {

class Screen : public Service<Screen> {
 public:
  explicit Screen(int width = 1280, int height = 720) : size_(width, height) {}

  static Vec2 Size() { return Get().size_; }
  static int Width() { return static_cast<int>(Size().x); }
  static int Height() { return static_cast<int>(Size().y); }
  static float Aspect() { return Size().x / Size().y; }

 private:
  Vec2 size_;
};

}  // namespace dusk
