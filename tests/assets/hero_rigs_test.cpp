// The fight is driven by animation events: a missing or stray one leaves a fighter busy for ever, or fires nothing.
#include "engine/anim/rig.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

using HeroRigs = EngineTest;
using Names = std::vector<std::string>;

TEST_F(HeroRigs, ActionsFireTheirEventsInOrder) {
  const Names heroes{"heroes/tarok", "heroes/morrin", "heroes/oltar", "heroes/brask"};
  const Names casters{"heroes/tarok", "heroes/morrin", "enemies/rival_14", "enemies/rival_15"};
  const struct {
    Names rigs;
    std::string animation;
    Names events;
  } cases[]{
      {casters, "skill_1", {"attack_1", "to_idle"}},
      {casters, "skill_2", {"attack_2", "to_idle"}},
      {casters, "skill_3", {"attack_3", "to_idle"}},
      {heroes, "skill_4", {"attack_4", "to_idle"}},
      {heroes, "transform", {"transform", "to_idle"}},
      // Each strike of a combo hands on to the next; the dash back ends a melee, and an earlier "to_idle" would free
      // the hero beside the enemy.
      {heroes, "skill_melee_1", {"change_melee_2"}},
      {heroes, "skill_melee_2", {"change_melee_3"}},
      {heroes, "skill_melee_3", {}},
      // Only Morrin's final has a charged shot to release.
      {{"heroes/morrin"}, "skill_more", {"attack_skill_more", "to_idle"}},
      {{"heroes/tarok", "heroes/oltar", "heroes/brask"}, "skill_more", {"to_idle"}},
      {{"friends/teammate_0", "friends/teammate_5"}, "skill_2", {"attack_2", "to_idle"}},
      {{"friends/gift_pet"}, "nem_dau", {"attack_1", "idle"}},
  };
  for (const auto& [rigs, name, expected] : cases) {
    for (const std::string& rig : rigs) {
      const Rig::Animation& animation = Rig::Load(rig).FindAnimation(name);
      Names fired;
      for (const Rig::Event& event : animation.events) {
        if (event.seconds <= animation.seconds) fired.push_back(event.name);
      }
      EXPECT_EQ(fired, expected) << rig << " " << name;
    }
  }
}

TEST_F(HeroRigs, EveryLevelHasASkin) {
  const std::pair<std::string, int> topLevels[]{
      {"heroes/tarok", 20}, {"heroes/morrin", 20},   {"heroes/oltar", 5},
      {"heroes/brask", 5},  {"enemies/rival_14", 5}, {"enemies/rival_15", 14},
  };
  for (const auto& [rig, top] : topLevels) {
    for (int level = 0; level <= top; ++level) {
      EXPECT_TRUE(Rig::Load(rig).skins.contains("asc_" + std::to_string(level))) << rig << " " << level;
    }
  }
}

}  // namespace
}  // namespace dusk
