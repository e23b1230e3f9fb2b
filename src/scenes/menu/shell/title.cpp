// The title: the logo between the two rivals, who fly in through drifting sparks.
#include "engine/anim/tween_animation.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "scenes/menu/shell/shell.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "screens/developer/form_cheat.h"
#include "screens/home/form_menu.h"
#include "screens/motion/show_skeleton.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// `side` is -1 on the left and 1 on the right.
Ref<TweenAnimation> AddRival(Ref<Object> page, const HeroLook& look, const std::string& skin, float side) {
  // The sign of the side mirrors the pair: they rest at -600 and 600, at the same height.
  const Vec2 rest{side * 600, -175};
  const auto rival = Group(page, 420, 700).At(rest.x, rest.y);
  Glow(rival, look.light.WithAlpha(0.55f), 640).At(0, 30).Pulse(0.08f, 2.6f);
  const auto figure = Figure(rival, look.Rig(), 2.15f, skin, side < 0 ? "idle_1" : "idle_2");
  figure->flipX = side > 0;
  figure.Add<ShowSkeleton>(figure);

  // The tween moves the whole group, so the glow travels with the figure.
  const auto entrance = rival.Add<TweenAnimation>();
  entrance->seconds = 0.9f;
  entrance->ease = Ease::OutCubic;
  // The offset shrinks to nothing as t reaches 1. The left rival starts at (-1500, -375), is at
  // (-1050, -275) when t is 0.5, and ends at its rest, (-600, -175).
  entrance->apply = [object = rival.Self(), rest, side](float t) {
    object->SetAnchoredPosition(rest + Vec2(side * 900, -200) * (1 - t));
  };
  return entrance;
}

// Returns the hidden object and not the particle system, so showing the object is what brings the
// sparks.
Ref<Object> AddSparks(Ref<Object> page) {
  const auto source = Group(page).Top(0, -20).Hidden();
  const auto sparks = source.Add<ParticleSystem>();
  sparks->sprite = Sprite("ui/sparkle");
  sparks->additive = true;
  sparks->palette = {kCream, kGold, kEmber};
  sparks->area = {2600, 0};
  sparks->direction = 255;
  sparks->spread = 30;
  // At 7 a second with lives of 7 to 11, about 49 to 77 sparks are in the air.
  sparks->rate = 7;
  sparks->speed = {70, 150};
  sparks->life = {7, 11};
  sparks->size = {12, 34};
  sparks->spin = {-90, 90};
  sparks->prewarm = true;
  return source;
}

// Each target gets its own controller, which is told whether it is the logo or the hero. It
// listens for the press itself and not for a finished click.
void AddCheatTarget(Ref<Object> area, bool isLogo) {
  const auto target = HitArea(area);
  target.Self()->tag = "DevTool";
  const auto gesture = target.Add<CheatController>(isLogo);
  target->onPress.Add(BIND(gesture, CheatController, OnPointerPress));
  target.Named(isLogo ? "CheatLogo" : "CheatHero");
}

}  // namespace

void AddTitle(const MenuScene& scene) {
  const auto page = Page(scene.screens, "FormMenu").Hidden();
  const auto form = scene.ui->formMenu = page.Add<FormMenu>();
  // The first two entries of the hero table are the rivals, so reordering the table changes who
  // appears here.
  form->tarokHome = AddRival(page, kHeroLooks[0], "asc_11", -1);
  form->ostrelHome = AddRival(page, kHeroLooks[1], "asc_10", 1);
  form->obj_EffSnow = AddSparks(page);

  const auto logo = Picture(page, "logo/title").At(0, 285).PopIn(0.15f).Bob(7, 4);
  Sparkles(logo, 420).At(-260, 20);
  Sparkles(logo, 420).At(280, -20);
  PrimaryButton(page, Upper(Key::TapToPlay))
      .Size(600, 136)
      .Bottom(0, 150)
      .Pulse()
      .OnClick(BIND(form, FormMenu, OnClickPlay));

  if (Engine::Configuration().developerTools) {
    AddCheatTarget(logo, true);
    // Lies over the left rival's resting place, but belongs to the page, so it does not move with
    // the entrance.
    AddCheatTarget(Group(page, 300, 500).At(-600, -200), false);
  }
}

}  // namespace dusk
