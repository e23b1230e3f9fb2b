// Keeps an icon and the text after it centred together in the object's rectangle, as either of them changes.
#pragma once

#include <string>
#include <tuple>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {
class Image;
class Text;
}  // namespace dusk

namespace dusk::kit {

class IconLine : public Component {
 public:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

  Ref<Image> icon;  // takes no room while it is inactive or has no sprite
  Ref<Text> caption;
  // In shares of the object's height.
  float iconShare = 1;
  float fontShare = 0;  // 0 leaves the font size alone
  float paddingShare = 0;
  float liftPixels = 0;

 private:
  void Arrange();

  std::string arrangedText_;
  std::tuple<Vec2, bool> arrangedFor_{};
};

}  // namespace dusk::kit
