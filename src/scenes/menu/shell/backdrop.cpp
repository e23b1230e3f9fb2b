// The picture behind the menu, with lanterns that rise and birds that cross it.
#include "engine/render/particle_system.h"
#include "scenes/menu/shell/shell.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Sets the menu's background picture and lays two particle streams over it. A shared builder fills
// in the sprite, direction, rate and common defaults; the caller then sets area, speed, life and
// size, and may override a default, as the clouds do with the spread.
Ref<ParticleSystem> Stream(const Widget<Object>& source, const char* sprite, float direction, float perSecond) {
  const auto stream = source.Add<ParticleSystem>();
  stream->sprite = Sprite(sprite);
  stream->direction = direction;
  stream->spread = 10;
  stream->rate = perSecond;
  stream->prewarm = true;
  stream->fadeIn = 0.1f;
  return stream;
}

}  // namespace

void AddBackdrop(const MenuScene& scene) {
  Backdrop(scene.backdrop, "Background/bg_3").Named("Background_bg");

  const auto lanterns = Stream(Group(scene.backdrop).At(0, -340), "scenery/sky_lantern", 84, 0.7f);
  lanterns->area = {2400, 200};
  lanterns->speed = {22, 48};
  lanterns->life = {16, 22};
  lanterns->size = {34, 74};
  lanterns->endScale = 0.5f;

  // At 0.16 a second with a life of 28, about 4 or 5 clouds drift at once.
  const auto clouds = Stream(Group(scene.backdrop).Bottom(-200, 70), "scenery/cloud_near", 0, 0.16f);
  clouds->spread = 0;
  clouds->area = {2200, 140};
  clouds->speed = {12, 26};
  clouds->life = 28;
  clouds->size = {380, 560};
}

}  // namespace dusk
