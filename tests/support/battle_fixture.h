// The real battle scene for one test, for a returning player and on a level that the test lays out.
#pragma once

#include <fmt/format.h>

#include <optional>

#include "core/scene/scene_names.h"
#include "engine/data/resources.h"
#include "fighters/enemy/enemy_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "profile/config_manager.h"
#include "scenes/scenes.h"
#include "scenes/shared/persistent_objects.h"
#include "support/engine_fixture.h"

namespace dusk {

// An enemy that never attacks.
struct Foe {
  int wave = 1;
  double health = 1000;
  int kind = 1;
};

class BattleTest : public EngineTest {
 protected:
  explicit BattleTest(EngineOptions options = {}) : EngineTest(std::move(options)) {
    RegisterScenes();
    Prefs::SetInt("tutorial_trans", 1);
    AddLocalizeManager();
    AddProfile();
    Frames(1);
  }

  // Up to the match's first frame.
  void Load(const std::vector<Foe>& foes = {{1, 1000}}) {
    std::string entries;
    for (const Foe& foe : foes) {
      entries += fmt::format(R"({}{{"idEnemy":{},"normalrate":2,"attackrate":9999,"canMove":1,"wave":{},"indexpos":1,
        "dame":"{}-2-3","health":{},"mana":10,"percentSkill":"1-1-1"}})",
                             entries.empty() ? "" : ",", foe.kind, foe.wave, foe.wave, foe.health);
    }
    level_.reset();
    level_.emplace("leveldata", fmt::format(R"({{"data":{{"chapter":[{{"level":[{{"id":0,"soboss":{},"firstbonus":0,
      "soWave":{},"idBoss":[{}]}}]}}]}}}})",
                                            foes.size(), foes.back().wave, entries));
    Scenes::Load(kBattleScene);
    Frames(2);
    manager = GameManager::instance;
    view = GameView::instance;
  }

  // Up to the moment when the start banner has released the fight.
  void Begin(const std::vector<Foe>& foes = {{1, 1000}}) {
    Load(foes);
    Play(3.6f);
  }

  void Hit(float damage) {
    view->EnemiesOfWave(view->WaveCurrent).at(0)->TakeDamage(damage, {0, 0}, false, false, false, false);
  }

  static ConfigManager& Profile() { return *ConfigManager::instance; }

  Ref<GameManager> manager;
  Ref<GameView> view;

 private:
  std::optional<Resources::Override> level_;
};

}  // namespace dusk
