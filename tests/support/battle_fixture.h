// The real battle scene for one test, for a returning player and on a level that the test lays out.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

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
    // Every level of both stories is this one, so that the stories are as long as the game's.
    const std::string level = fmt::format(R"({{"id":0,"soboss":{},"firstbonus":0,"soWave":{},"idBoss":[{}]}})",
                                          foes.size(), foes.back().wave, entries);
    const auto chapter = [&level](int levels) {
      std::vector<std::string> copies(levels, level);
      return fmt::format(R"({{"level":[{}]}})", fmt::join(copies, ","));
    };
    level_.reset();
    level_.emplace("leveldata", fmt::format(R"({{"data":{{"chapter":[{},{}]}}}})", chapter(kStoryLevels[0]),
                                            chapter(kStoryLevels[1])));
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

  // The levels of Tarok's and Brask's story, and of Morrin's and Oltar's.
  static constexpr std::array kStoryLevels{100, 83};

  Ref<GameManager> manager;
  Ref<GameView> view;

 private:
  std::optional<Resources::Override> level_;
};

}  // namespace dusk
