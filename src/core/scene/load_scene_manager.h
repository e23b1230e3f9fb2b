// Travels from a match to the menu and tells it which screen to open. That it exists at all tells the menu that this
// is not a cold start.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class LoadSceneManager : public Component {
 public:
  enum Destination { kHome = 0, kHeroShop = 1, kStoryMap = 2, kTitle = 3, kTeammates = 4 };

  static inline Ref<LoadSceneManager> current;

  int indexLoad = kHome;
  int isCheckShowRemove = 0;
  int idHeroCanShow = 1;

  void Awake() override;
  void DestroyObj();
};

}  // namespace dusk
