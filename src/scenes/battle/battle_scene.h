// The scene that holds one match. Each feature adds its objects to it and enters them in the controller.
#pragma once

#include "scenes/shared/scene_layers.h"

namespace dusk {

class ButtonSkillBase;
class GameManager;
class GameView;

struct BattleScene : SceneLayers {
  Ref<GameManager> manager;
  Ref<GameView> view;
};

void BuildBattleScene();

// The match's own features, a file each.
void AddScenery(const BattleScene& scene);
void AddField(const BattleScene& scene);
void AddScreenEffects(const BattleScene& scene);
void AddPreloads(const BattleScene& scene);
void AddHud(const BattleScene& scene);
void AddButtonBar(const BattleScene& scene);
void AddBanners(const BattleScene& scene);
void AddReviveOffer(const BattleScene& scene);
void AddResultScreen(const BattleScene& scene);
void AddResultPopups(const BattleScene& scene);
void AddFirstMatchGuide(const BattleScene& scene);
void AddTapTutorial(const BattleScene& scene);
void AddStore(const BattleScene& scene);
void AddHeroSide(const BattleScene& scene);

// Gives a button every hero's pictures of an action, such as "transform".
void DressActionButton(ButtonSkillBase& button, const std::string& art);

}  // namespace dusk
