// Where the fight takes place: the fighters' parents, the enemy slots, the move zone and the flying coins.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "fighters/tags.h"
#include "match/game_view.h"
#include "match/random_ins_coin.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/battle/draw_order.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

// From the bottom up, as the aim of the first special expects; x counts back from the rearmost place.
constexpr Vec2 kEnemySlots[] = {{-2.5f, -2}, {-0.3f, -1.3f}, {-2.5f, 0}, {0, 0.6f}, {-2.4f, 1.8f}, {-0.1f, 2.4f}};
constexpr int kSlotLevelWithHero = 2;
constexpr float kButtonMarginUnits = 2.8f;
constexpr float kRearmostX = 7.2f;  // however wide the screen is

// The hero stays whole on screen.
constexpr float kHeroLowestY = -3.8f, kHeroHighestY = 3.6f;

void BuildCoin(Ref<Object> coin) {
  coin->tag = tags::kItemCoin;
  coin->Add<CircleCollider>()->radius = 0.9f;
  const auto trail = coin->Add<TrailRenderer>();
  trail->startWidth = 0.6f;
  trail->startColor = trail->endColor = kit::kGold;
  trail->endColor.a = 0;
  trail->time = 0.15f;
  trail->sortingOrder = order::kPickUp - 1;
  coin->Add<SpriteRenderer>(Sprite("fx/pickup_coin"), order::kPickUp);
}

}  // namespace

void AddField(const BattleScene& scene) {
  GameView& view = *scene.view;
  const Vec2 size = scene.camera->ViewSize();
  view.cam = scene.camera;
  view.obj_LstPlayer = Object::Create("Players");
  view.obj_LstEnemy = Object::Create("Enemies");
  view.yMin = kHeroLowestY;
  view.yMax = kHeroHighestY;

  const float rear = std::min(size.x / 2 - kButtonMarginUnits, kRearmostX);
  for (const Vec2 slot : kEnemySlots) view.lstPosEnemy.emplace_back(rear + slot.x, slot.y, 0);
  view.indexPosPlayer = kSlotLevelWithHero;
  view.vt_Atkmelee = view.lstPosEnemy[kSlotLevelWithHero];

  // Larger than the view, which a shake shifts.
  const Ref<Object> zone = Object::Create("MoveZone");
  zone->tag = kMoveZoneTag;
  const auto target = zone->Add<RayTarget>();
  target->size = size * 2.f;
  target->layer = kMoveZoneLayer;

  const auto drops = Object::Create("CoinDrops")->Add<RandomInsCoin>();
  drops->pos = drops->Self();
  drops->pos->SetPosition({size.x / 2 + 2, 0, 0});
  drops->obj_Coin = Template("FlyingCoin", BuildCoin);
}

}  // namespace dusk
