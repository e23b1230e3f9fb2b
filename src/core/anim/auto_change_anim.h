// Has an idling skeleton show off now and then. Each animation of the list must carry the event "to_idle" near its end.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dusk {

class Skeleton;

class AutoChangeAnim : public Component {
 public:
  void Start() override;

  Ref<Skeleton> skeletonGraphic;
  std::vector<std::string> lst{"skill_1", "skill_3"};
};

}  // namespace dusk
