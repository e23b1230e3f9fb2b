/*
 * Reads the camera, the enemy list and the hero's position afresh on each call and turns them into
 * edges, angles and points for the shots.
 */
#include "fighters/shots/aim.h"

#include "engine/render/camera.h"
#include "match/camera_shake.h"
#include "match/game_view.h"

namespace dusk::aim {

Rect View() {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 centre = camera ? Vec2(camera->Self()->Position()) : Vec2(0);
  const Vec2 half = Vec2(CameraShake::CAMERA_WIDTH, CameraShake::CAMERA_HEIGHT) / 2.f;
  return {centre - half, centre + half};
}

Ref<Object> FirstEnemy() {
  const Ref<Object> enemies = GameView::instance->obj_LstEnemy;
  return enemies->ChildCount() > 0 ? enemies->Child(0) : nullptr;
}

float Angle(Vec3 from, Vec3 to) { return AngleOf(Vec2(to - from)); }

float HeroToFirstEnemy() {
  const Ref<Object> enemy = FirstEnemy();
  return enemy ? Angle(GameView::instance->thePlayer->Position(), enemy->Position()) : 90;
}

// A hero straight to the left lies at 180 degrees, which makes a full turn of 360 and leaves the
// picture as drawn.
float LeftwardAtHero(Vec3 from) { return 180 + Angle(from, GameView::instance->thePlayer->Position()); }

Vec3 LinePoint(Vec3 from, Vec3 through, float x) {
  constexpr float kLeastRunUnits = 0.01f;
  const Vec3 line = through - from;
  // Avoids dividing by a run close to zero. Otherwise, from (0, 0) through (2, 1), x = 6 gives a
  // height of 3.
  if (std::abs(line.x) < kLeastRunUnits) return {x, through.y, 0};
  return {x, from.y + line.y / line.x * (x - from.x), 0};
}

}  // namespace dusk::aim
