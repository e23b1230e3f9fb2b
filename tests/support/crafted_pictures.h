// Pictures made byte by byte for tests, as a hostile or careless server might serve them. None is kept in the
// repository: each is made when it is needed.
#pragma once

#include <string>

namespace dusk {

struct JpegRecipe {
  int side = 64;
  int components = 3;  // 1 for grey
  bool progressive = false;
  // A progressive picture's first scan of its fine detail, sent this many times. Each costs a decoder a pass over every
  // block, however few bytes it takes.
  int detailScans = 1;
};

// A flat grey JPEG whose blocks hold nothing but their average.
std::string CraftedJpeg(const JpegRecipe& recipe);
// A PNG of a smooth gradient, which compresses well however large it is.
std::string GradientPng(int width, int height);

}  // namespace dusk
