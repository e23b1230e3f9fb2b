// A picture, by name: Sprite("ui/panel"). It is a cheap value whose measurements need no display; the pixels behind it
// are loaded when it is first drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace dusk {

class Texture;
struct Bitmap;

// The margins of a nine-slice, in art pixels.
struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Where a sprite's pixels are. Lengths are art pixels from the bottom left corner of the untrimmed picture.
struct SpriteData {
  std::string name;
  std::shared_ptr<Texture> texture;  // null when the name is unknown
  Vec2 size{0}, pivot{0};
  Vec2 inkMin{0}, inkMax{0};  // what is left after trimming the transparent margins
  Vec2 uvMin{0}, uvMax{0};    // the texture coordinates of inkMin and inkMax
  SpriteBorder border;
  // A convex outline round the ink, with so much round it as filtering reaches, where it leaves out a good part of the
  // ink box; otherwise none.
  std::vector<Vec2> outline;

  Vec2 UvAt(Vec2 point) const { return uvMin + (uvMax - uvMin) * (point - inkMin) / (inkMax - inkMin); }
};

class Sprite {
 public:
  Sprite() = default;
  // An empty name means no picture. An unknown name logs an error and gives a sprite that IsMissing().
  explicit Sprite(std::string_view name);

  static bool Exists(std::string_view name);
  // A picture made in memory, such as one from outside (`OutsidePictures`). Freed with its last copy.
  static Sprite FromPixels(Bitmap pixels);
  // One white pixel, for plain fills.
  static const Sprite& White();

  explicit operator bool() const { return data_ && data_->texture; }
  bool operator==(const Sprite&) const = default;
  bool IsMissing() const { return data_ && !data_->texture; }

  const std::string& Name() const { return Data().name; }
  Vec2 Size() const { return Data().size; }    // art pixels
  Vec2 Pivot() const { return Data().pivot; }  // art pixels from the bottom left
  Vec2 WorldSize() const { return Size() / kPixelsPerUnit; }
  SpriteBorder Border() const { return Data().border; }
  const SpriteData& Data() const;

 private:
  std::shared_ptr<const SpriteData> data_;
};

}  // namespace dusk
