// The developer's view of the log inside the game: a small tab at the left edge that counts errors and opens a
// scrolling list of the latest entries. It builds its own objects; give it an object that fills a canvas.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class ScrollRect;
class Text;

class LogViewer : public Component {
 public:
  void ToggleList();
  void Clear();

  void Awake() override;
  void Update() override;

 private:
  Ref<Text> tab_;
  Ref<Object> panel_;
  Ref<ScrollRect> list_;
  Ref<Text> lines_;
};

}  // namespace dusk
