/*
 * Builds the loading page hidden and returns its form, so the caller decides when it covers the
 * screen. The dimmer goes in first, and the glow, spinning ring, bobbing mask and label are drawn
 * over it.
 */
#include "match/result/form_loading_game.h"
#include "scenes/shared/common_screens.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

Ref<FormLoadingGame> BuildReturnCover(Ref<Object> parent) {
  const auto root = Page(parent, "FormLoadingGame").Hidden();
  const auto form = root.Add<FormLoadingGame>();
  form->isSet = true;
  Dimmer(root, 1);
  Glow(root, kViolet.WithAlpha(0.5f), 620).At(0, 60);
  Picture(root, "fx/rune_ring", 360).At(0, 60).Tint(kGold).Spin(-70);
  Picture(root, "portraits/heroes/tarok_mask", 220).At(0, 60).Bob();
  Label(root, Words(Key::Loading).Then("..."), Style::Heading).At(0, -200);
  return form;
}

}  // namespace dusk
