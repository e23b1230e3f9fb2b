#include "engine/platform/scene_resolution.h"

#include <algorithm>
#include <utility>

namespace dusk {
namespace {

// Two pictures far over the budget shrink the scene two steps at once.
constexpr double kBurst = 1.4;
// Growing back is judged as though the whole picture grew with the scene, which it does not: the interface keeps its
// size. This margin keeps a picture that only just fits from shrinking again at once.
constexpr double kGrowingMargin = 0.9;

}  // namespace

void SceneResolution::Note(double milliseconds) {
  const double shorter = std::min(std::exchange(last_, milliseconds), milliseconds);
  if (milliseconds > kBudgetMilliseconds) {
    if (shorter > kBudgetMilliseconds) {
      step_ = std::min(step_ + (shorter > kBurst * kBudgetMilliseconds ? 2 : 1), kShares.size() - 1);
    }
    roomyPictures_ = 0;
    return;
  }
  if (step_ == 0) return;
  const double growth = kShares[step_ - 1] / kShares[step_];
  const bool wouldFit = milliseconds * growth * growth <= kGrowingMargin * kBudgetMilliseconds;
  roomyPictures_ = wouldFit ? roomyPictures_ + 1 : 0;
  if (roomyPictures_ >= kRoomyPicturesToGrow) {
    --step_;
    roomyPictures_ = 0;
  }
}

}  // namespace dusk
