// Software GL pays for every pixel that it fills, and at the height of a fight the scene fills several screens. When
// pictures keep taking longer to draw than their budget, the scene of the next ones is drawn at a smaller share of its
// size and stretched; once pictures would have had room at the larger share for a while, it grows back a step. A long
// picture now and then, such as the first of a scene, changes nothing. The interface is never shrunk.
//
// Only the scene's own cost grows with its share: stretching it over the window and drawing the interface cost the
// same at every share, and at full size the stretch is gone when the stage is the window's own size. So growing back is
// judged by what each picture's parts cost, which the window times apart while the scene is shrunk. A share that the
// scene grew to and soon had to leave again is grown to later only with more room to spare, so that a fight which only
// just fits at it does not make the scene grow and shrink over and over.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dusk {

class SceneResolution {
 public:
  // Of each side. Below the last, a fight would look blurred.
  static constexpr std::array kShares{1.f, 0.85f, 0.7f};
  // Of drawing a picture, which leaves a frame of 60 Hz room for the step, for presenting and for a sudden burst.
  static constexpr double kBudgetMilliseconds = 10.5;
  // Of the last pictures drawn at a share, those that must have run long for the next to be drawn smaller.
  static constexpr int kJudgedPictures = 8;
  static constexpr int kLongPicturesToShrink = 4;
  // Pictures in a row that would have fitted at the larger share before the scene grows back to it.
  static constexpr int kRoomyPicturesToGrow = 45;
  // A share that the scene grew to and had to leave again within so many pictures, some 20 s, did not fit.
  static constexpr int kTrialPictures = 1200;

  struct Picture {
    // From the first shape until it was finished.
    double milliseconds = 0;
    // Of these, drawing the scene, which grows with the square of its share, and stretching it over the window.
    double sceneMilliseconds = milliseconds;
    double stretchMilliseconds = 0;
    // Whether the scene is stretched even at full size, as in a window larger than the stage.
    bool stretchedWhole = false;
  };

  // The share of its full size that the scene of the next picture is drawn at.
  float Share() const { return kShares[step_]; }
  // The last picture, whose scene was drawn at Share().
  void Note(const Picture& picture);

 private:
  // What the picture would have cost with its scene a step larger.
  double AtLargerShare(const Picture& picture) const;
  void Step(std::size_t step);

  std::size_t step_ = 0;
  bool grewHere_ = false;
  int picturesHere_ = 0;
  // Of each share, the times that the scene had to leave it soon after growing to it.
  std::array<int, kShares.size()> failedGrowths_{};
  // A bit for each of the last pictures at this share, the latest lowest.
  std::uint32_t long_ = 0, farOver_ = 0;
  int roomyPictures_ = 0;
};

}  // namespace dusk
