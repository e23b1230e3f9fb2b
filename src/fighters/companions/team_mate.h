// The companion that the player picked. It follows the hero and, after a first wait, shoots at random intervals.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace dusk {

class PlayerView;
class Skeleton;

class TeamMate : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  // Without a hero it looks for one.
  void StartAttack(Ref<PlayerView> hero);
  void ChangeDataAsset(std::string_view rig);
  void HandleEvent(std::string_view event);

  Ref<Skeleton> skeletonAnimation;
  std::vector<Template> lst_objSkill;
  std::vector<std::string> lst_SkeletonData;  // Rigs, by teammate index.
  int id = 0;
  float _timesAttack = 0;
  Ref<Object> posPlayer;
  bool isStarted = false;

 private:
  Routine Attack();
  void Shoot();
};

}  // namespace dusk
