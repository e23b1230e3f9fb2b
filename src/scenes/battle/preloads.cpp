// What a match may show at any moment is loaded while the hero walks in, and the result screen of a win once the
// figures are in: loaded when the match is decided, its pages would go up while the last enemy falls, the frames that
// can spare it least, and loaded with the scene, they would hold up the pages of the first enemies. Only the memory of
// their pages is made with the scene, in its first frame, which waits for the disk in any case.
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/preload.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "match/result/form_end_game.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/shared/preload_figure.h"
#include "scenes/shared/redraw.h"

namespace dusk {
namespace {

constexpr float kResultAfterSeconds = 5;

// A sprite for each page that the result screen draws from, shown or hidden, but for its backdrops: only the one that
// the match's end calls for is loaded, as each fills a page.
std::vector<Sprite> ResultPages(const Object& screen) {
  std::vector<Sprite> pages;
  const auto add = [&](const Sprite& sprite) {
    if (!sprite || sprite.Name().starts_with("Background/")) return;
    const auto samePage = [&](const Sprite& other) { return other.Data().texture == sprite.Data().texture; };
    if (std::ranges::none_of(pages, samePage)) pages.push_back(sprite);
  };
  for (const auto& image : screen.GetAllInChildren<Image>(true)) add(image->sprite);
  for (const auto& particles : screen.GetAllInChildren<ParticleSystem>(true)) add(particles->sprite);
  return pages;
}

}  // namespace

void AddPreloads(const BattleScene& scene) {
  const Ref<Object> object = Object::Create("Preloads");
  object->Add<Preload>(std::vector{Sprite("fx/glow"), Sprite("battle/speed_lines"), Sprite("ui/panel")});
  PreloadFigure(object, "friends/gift_pet");

  const auto ending = object->Add<Preload>();
  object->Add<Redraw>(
      [ending, manager = scene.manager, result = std::vector<Sprite>()]() mutable {
        ending->sprites.clear();
        ending->later.clear();
        // A match in which nobody falls has no end to prepare for.
        if (manager->isTesting && !manager->isEndGame) return;
        if (result.empty()) result = ResultPages(manager->formEndGame->Owner());
        // Until they are loaded, the scene's first frame makes their memory.
        const bool loads = manager->isEndGame || manager->TimeGamePlay >= kResultAfterSeconds;
        std::vector<Sprite>& pages = loads ? ending->sprites : ending->later;
        pages = result;
        const bool lost = manager->isEndGame && !manager->isWin;
        pages.emplace_back(lost ? "Background/bg_1" : "Background/bg_0");
      },
      Redraw::When::EveryFrame);
}

}  // namespace dusk
