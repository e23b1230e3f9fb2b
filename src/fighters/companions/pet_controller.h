// The gift pet. At a fixed rhythm it drops in from above the screen, throws two pick-ups across the field and leaves.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace dusk {

class RandomByWeight;
class Skeleton;

class PetController : public Component {
 public:
  // Its anchored heights.
  static constexpr float kAwayY = 169, kVisitY = -169;

  void Start() override;

  void GoStartGift();
  void HandleEvent(std::string_view event);
  // Plays the throw; `NemDau` is the moment at which the item leaves the hand.
  void ChangeAnim();
  void NemDau();

  Ref<Skeleton> skeleGraphics;
  Ref<RandomByWeight> rd;
  Ref<Object> handPos;
  std::vector<Template> lstItem;  // Drawn with the weights 25, 25, 15 and 35.
  int count = 0;                  // Items thrown in this visit.

 private:
  enum Next { kThrow, kLeave };

  void OnFinishMove();
  // Lingers for a moment before what comes next.
  Routine IEDelayNemDau(Next types);
  void FinishThrow();
};

}  // namespace dusk
