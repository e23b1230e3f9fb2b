// The less common of the static helpers, kept apart so that `utils.h` stays light.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/ref.h"

namespace dusk {

class Object;
class Text;

namespace Utils {

// An index with the odds of its weight; -1 when there is nothing to choose from.
int RollChance(std::span<const float> weights);
int RollEqualChance(int count);
// A given name and a family name.
std::string RandomName();

// From a layout for 800 by 480 pixels to the screen.
float ResizeWidth(float width);
float ResizeHeight(float height);
void SetReSizeFont(Ref<Text> label);

// Writes into the label of the object's first child, if it has one.
void SetText(Ref<Object> object, std::string text);

// None when there is no such picture.
Sprite LoadSprite(std::string_view path);
// The picture at the path, and every one in the folder of that name.
std::vector<Sprite> LoadListSprite(std::string_view path);

// Whether a public page answers. It holds up the game until it knows.
bool IsConnection(std::string page = "http://example.com/");

inline Ref<Object> InstanceObject() { return nullptr; }
inline void SetFalseBool(bool /*value*/) {}

}  // namespace Utils
}  // namespace dusk
