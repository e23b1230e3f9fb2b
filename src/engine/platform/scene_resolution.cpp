#include "engine/platform/scene_resolution.h"

#include <algorithm>
#include <bit>

namespace dusk {
namespace {

// Pictures far over the budget shrink the scene two steps at once.
constexpr double kBurst = 1.4;
constexpr std::uint32_t kJudged = (1u << SceneResolution::kJudgedPictures) - 1;
// Each growth that failed leaves so much more of the budget to spare before the next to that share, up to the last.
constexpr double kSpareForEachFailure = 0.05;
constexpr int kFailuresThatCount = 4;

std::uint32_t Remember(std::uint32_t pictures, bool isLatest) { return (pictures << 1 | isLatest) & kJudged; }

}  // namespace

void SceneResolution::Note(const Picture& picture) {
  ++picturesHere_;
  long_ = Remember(long_, picture.milliseconds > kBudgetMilliseconds);
  farOver_ = Remember(farOver_, picture.milliseconds > kBurst * kBudgetMilliseconds);
  if (std::popcount(long_) >= kLongPicturesToShrink) {
    if (grewHere_ && picturesHere_ <= kTrialPictures) ++failedGrowths_[step_];
    return Step(std::min(step_ + (std::popcount(farOver_) >= kLongPicturesToShrink ? 2 : 1), kShares.size() - 1));
  }
  if (step_ == 0) return;
  const int failures = std::min(failedGrowths_[step_ - 1], kFailuresThatCount);
  const double room = kBudgetMilliseconds * (1 - kSpareForEachFailure * failures);
  roomyPictures_ = AtLargerShare(picture) <= room ? roomyPictures_ + 1 : 0;
  if (roomyPictures_ >= kRoomyPicturesToGrow) Step(step_ - 1);
}

double SceneResolution::AtLargerShare(const Picture& picture) const {
  const double growth = kShares[step_ - 1] / kShares[step_];
  const bool staysStretched = step_ > 1 || picture.stretchedWhole;
  return picture.milliseconds + picture.sceneMilliseconds * (growth * growth - 1) -
         (staysStretched ? 0 : picture.stretchMilliseconds);
}

// What was judged at the last share says nothing of the next.
void SceneResolution::Step(std::size_t step) {
  grewHere_ = step < step_;
  step_ = step;
  picturesHere_ = 0;
  long_ = farOver_ = 0;
  roomyPictures_ = 0;
}

}  // namespace dusk
