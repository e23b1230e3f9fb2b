// Software GL pays for every pixel that it fills, and at the height of a fight the scene fills several screens. When
// two pictures in a row take longer to draw than their budget, the scene of the next ones is drawn at a smaller share
// of its size and stretched; once pictures have had room to spare for a while, it grows back a step. One long picture
// alone, such as the first of a scene, changes nothing. The interface is never shrunk.
#pragma once

#include <array>
#include <cstddef>

namespace dusk {

class SceneResolution {
 public:
  // Of each side. Below the last, a fight would look blurred.
  static constexpr std::array kShares{1.f, 0.85f, 0.7f};
  // Of drawing a picture, which leaves a frame of 60 Hz room for the step, for presenting and for a sudden burst.
  static constexpr double kBudgetMilliseconds = 10.5;
  // Pictures in a row that would have fitted at the larger share before the scene grows back to it.
  static constexpr int kRoomyPicturesToGrow = 45;

  // The share of its full size that the scene of the next picture is drawn at.
  float Share() const { return kShares[step_]; }
  // How long the last picture took to draw, from the first shape until it was finished.
  void Note(double milliseconds);

 private:
  std::size_t step_ = 0;
  double last_ = 0;
  int roomyPictures_ = 0;
};

}  // namespace dusk
