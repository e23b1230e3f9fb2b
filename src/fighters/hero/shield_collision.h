// The hero's protective bubble. While it is on the hero ignores enemy shots, and it destroys those that touch it.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class PlayerView;

// Counts to `timeShield` each time it is switched on.
class DownTimeShield : public Component {
 public:
  void OnEnable() override;
  void Update() override;

  float timeShield = 1;
  float sec = 0;
  bool check = false;

 protected:
  virtual void OnTimeUp() {}
};

class ShieldCollision : public DownTimeShield {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnContact(const Contact& contact) override;

  Ref<PlayerView> playerView;

 private:
  void OnTimeUp() override;
};

}  // namespace dusk
