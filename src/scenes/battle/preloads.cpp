// What a match may show at any moment is loaded while the hero walks in, and the result screen while the banner shows.
#include "engine/render/preload.h"
#include "engine/scene/object.h"
#include "match/game_manager.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/shared/preload_figure.h"
#include "scenes/shared/redraw.h"

namespace dusk {

void AddPreloads(const BattleScene& scene) {
  const Ref<Object> object = Object::Create("Preloads");
  object->Add<Preload>(std::vector{Sprite("fx/glow"), Sprite("battle/speed_lines"), Sprite("ui/panel")});
  PreloadFigure(object, "friends/gift_pet");

  const auto ending = object->Add<Preload>();
  object->Add<Redraw>(
      [ending, manager = scene.manager] {
        ending->sprites.clear();
        if (manager->isEndGame) ending->sprites.emplace_back(manager->isWin ? "Background/bg_0" : "Background/bg_1");
      },
      Redraw::When::EveryFrame);
}

}  // namespace dusk
