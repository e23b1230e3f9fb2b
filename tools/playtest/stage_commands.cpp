// Commands that put figures and attacks on show, for the contact sheets and the benchmarks. Unlike all others, they
// reach into the game.
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/enemy/handler_enemy.h"
#include "fighters/hero/player_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "playtest/commands.h"
#include "playtest/run.h"
#include "scenes/shared/scene_layers.h"
#include "widgets/theme.h"

namespace dusk::playtest {
namespace {

// The foe is placed here, and the same point goes into vt_Atkmelee, so the two always agree.
constexpr Vec3 kFoePlace{5, 0.5f, 0};

// Builds a scene with nothing but the layers and one figure, and needs no fight, unlike the other
// commands here. The builder holds its own copy of the line, so it does not depend on how long the
// caller's lives.
void Figure(Run& run, const Line& line) {
  Session& session = run.Playing();
  Scenes::Register("Stage", [line] {
    const Ref<Camera> camera = AddSceneLayers().camera;
    // The camera takes half of UNITS: 10 units make a size of 5.
    camera->orthographicSize = static_cast<float>(line.Number(3)) / 2;
    camera->backgroundColor = kit::kPanel;
    const auto figure = Object::Create("Figure")->Add<Skeleton>(line.arguments[0]);
    figure->initialSkinName = line.arguments[1];
    figure->startingAnimation = line.arguments[2];
    // Rigs under enemies/ are mirrored, and others keep the direction they were drawn in.
    figure->flipX = line.arguments[0].starts_with("enemies/");
  });
  Scenes::Load("Stage");
  session.Step();
}

// Lets the game play until a fight is on, for at most kPatienceSeconds, so a script may call these
// commands while the fight is still loading. The null test matters because the manager may not
// exist yet.
GameView& RunningFight(Run& run) {
  const auto isFighting = [] { return GameManager::instance && GameManager::instance->IsFighting(); };
  if (!run.Playing().PlayUntil(isFighting, kPatienceSeconds)) throw Failure("no fight is running");
  return *GameView::instance;
}

// The match goes into its test mode, in which ki is free and nobody falls, as developer mode's space key does.
void Testing(Run& run, const Line&) { RunningFight(run).gameManager->isTesting = true; }

// Clears the field and puts a single enemy of the given kind on it, so that `attack` has one to
// act on.
void Foe(Run& run, const Line& line) {
  GameView& fight = RunningFight(run);
  fight.gameManager->isTesting = true;
  for (const Ref<Object> enemy : fight.obj_LstEnemy->Children()) Destroy(enemy);
  const Enemy kind = fight.CreateEnemy(ToInt(line.Number(0)));
  const auto foe =
      Instantiate(Templates::Load("Pre_Enemy/" + kind.name), kFoePlace, fight.obj_LstEnemy)->Get<EnemyView>();
  foe->enemy = kind;
  foe->ID = kind.id;
  foe->heath = foe->healthDefault = 1;
  foe->attackRate = std::numeric_limits<float>::infinity();
  fight.vt_Atkmelee = kFoePlace;
  run.Playing().Step();
}

// SKILL counts from 1 and HandlerSkill from 0, so `attack 1` runs skill 0. It takes the first
// child of the enemy list, so an enemy must be there.
void Attack(Run& run, const Line& line) {
  RunningFight(run).obj_LstEnemy->Child(0)->Get<HandlerEnemy>()->HandlerSkill(ToInt(line.Number(0)) - 1);
}

// ACTION is handed on as it is, without the shift by one that `attack` makes.
void Act(Run& run, const Line& line) { RunningFight(run).playerView->ActionSkill(ToInt(line.Number(0))); }

constexpr Command kCommands[] = {
    {"figure RIG SKIN ANIMATION UNITS", Figure},
    {"testing", Testing},
    {"foe KIND", Foe},
    {"attack SKILL", Attack},
    {"act ACTION", Act},
};

}  // namespace

std::span<const Command> StageCommands() { return kCommands; }

}  // namespace dusk::playtest
