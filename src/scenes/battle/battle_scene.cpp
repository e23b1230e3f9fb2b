/*
 * Builds the objects of one match, feature by feature, in a fixed order. The language, profile and
 * loading objects come first, then the layers and the two controllers, which are bundled into a
 * BattleScene. That bundle is passed on to the features, which find each other through the fields
 * of its manager and view instead of through return values. The order therefore matters: the enemy
 * side dereferences the skill component that the hero side has just entered in the view.
 */
#include "scenes/battle/battle_scene.h"

#include "core/random/random_by_weight.h"
#include "core/scene/load_scene_manager.h"
#include "core/screen/screen_fitting.h"
#include "fighters/skills/action_skill.h"
#include "match/check_lose.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/health_enemy_manager.h"
#include "scenes/battle/rewards/battle_rewards.h"
#include "scenes/shared/common_screens.h"
#include "scenes/shared/guides.h"
#include "scenes/shared/heroes/hero_offers.h"
#include "scenes/shared/persistent_objects.h"
#include "scenes/templates/enemy_cast.h"
#include "screens/popup_infor.h"

namespace dusk {
namespace {

// The controller starts after the HUD, whose bars it fills, and before the fight state, so that the hero walks in.
BattleScene AddControllers(const SceneLayers& layers) {
  Object::Create("SetAspectRatio")->Add<SetAspectRatio>()->cam = layers.camera;
  const auto manager = Object::Create("GameManager")->Add<GameManager>();
  const auto view = Object::Create("GameView")->Add<GameView>();
  manager->gameView = view;
  manager->rdScript = view->Self()->Add<RandomByWeight>();
  view->Self()->Add<HealthEnemyManager>();

  manager->soundUI = AddSoundUI();
  manager->soundEffectEnemy = AddSoundEffectEnemy();
  manager->voiceEnemy = AddVoiceEnemy();
  AddListSound();
  AddListVoice();
  // The layers fill the base part of the struct, and the two controllers its own fields.
  return {layers, manager, view};
}

}  // namespace

void BuildBattleScene() {
  AddLocalizeManager();
  AddProfile();
  Object::Create("LoadSceneManager")->Add<LoadSceneManager>();
  Object::Create("CheckLose")->Add<CheckLose>();
  const BattleScene scene = AddControllers(AddSceneLayers());

  AddScenery(scene);
  AddField(scene);
  AddHeroSide(scene);
  AddEnemySide(*scene.view->actionSkill);
  AddScreenEffects(scene);
  AddPreloads(scene);
  AddHud(scene);
  AddButtonBar(scene);
  AddBanners(scene);
  AddReviveOffer(scene);
  AddResultScreen(scene);
  AddFirstMatchGuide(scene);
  AddTapTutorial(scene);
  scene.manager->formTuts = BuildTutorialOverlay(scene.tutorial);

  AddHeroOffers(scene);
  scene.manager->popupInfor = BuildMessagePopup(scene.popups);
  AddStore(scene);
  AddBattleRewards(scene);
  AddResultPopups(scene);
  scene.manager->formTabs = BuildTopBar(scene.topBar);
  scene.manager->formGuide = BuildCurrencyGuide(scene.popups);
  // Other popups were added to the same layer after this one. Moving it to the end lets a message
  // show above them, so this has to stay the last step.
  scene.manager->popupInfor->Self()->SetAsLastSibling();
}

}  // namespace dusk
