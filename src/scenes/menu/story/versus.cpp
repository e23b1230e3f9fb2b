// The versus intro, which covers the briefing: the hero and the enemies face each other while the battle loads.
#include "engine/anim/animator.h"
#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "scenes/menu/story/story.h"
#include "scenes/shared/common_screens.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "screens/story/popup_level.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

// Where one enemy stands on the stage, and how large its figure is drawn.
struct Stand {
  float x, y, scale;
};

// Each later enemy of a line-up stands behind the ones before it.
std::vector<Ref<Skeleton>> AddLineUp(Ref<Object> stage, std::initializer_list<Stand> stands) {
  const auto group = Group(stage);
  std::vector<Ref<Skeleton>> figures;
  for (const Stand& stand : stands) {
    // Read before the figure is added, so the first enemy has no delay, the second 0.06 seconds
    // and the third 0.12.
    const float delaySeconds = 0.06f * figures.size();
    const auto figure = Figure(group, "enemies/kind_0", stand.scale).Mirror().At(stand.x, stand.y).PopIn(delaySeconds);
    // Moving each new figure to the front of the child list draws it first. The children therefore
    // end up in reverse, while the returned list keeps the order of the stands.
    figure.Hidden().Self()->SetSiblingIndex(0);
    figures.push_back(figure);
  }
  return figures;
}

Ref<Object> AddVersusMark(Ref<Object> stage) {
  const Ref<Object> mark = Group(stage).At(0, 70).Hidden();
  Rays(mark, 620, kEmber);
  Label(mark, "VS", Style::Huge).Size(420, 280).FontSize(200).Tint(kRose).Turn(6);
  // OutBack overshoots 1 before it settles. At 1.1 the scale is 3 - 2 * 1.1 = 0.8, a dip that a
  // clamped blend would cut off.
  const auto slam = [mark](float t) { mark->SetLocalScale(LerpUnclamped(3.f, 1.f, Eased(Ease::OutBack, t))); };
  mark->Add<Animator>()->AddState(PopupLevel::kVersusState, {.seconds = 0.35f, .sample = slam});
  return mark;
}

}  // namespace

void AddVersus(Ref<PopupLevel> popup) {
  const auto stage = Page(popup->Self(), "Versus").Hidden();
  popup->imgBGVs = stage;
  Backdrop(stage, "Background/bg_2");
  // Plays whenever the stage is enabled, so showing the page is enough to start the fade from
  // transparent to opaque.
  const auto fade = stage.Add<TweenAnimation>();
  fade->apply = [stage](float t) { stage->alpha = t; };
  fade->seconds = 0.5f;
  fade->ease = Ease::InQuad;
  fade->autoPlay = TweenAnimation::AutoPlay::OnEnable;

  // Figures follow the order of kHeroLooks, so hero 1 is at index 0. They wait hidden, far to the
  // left.
  for (const HeroLook& look : kHeroLooks) {
    popup->obj_Heroes.push_back(Figure(stage, look.Rig(), 2, {}, "idle_2").At(-1500, 40).Hidden());
  }
  // Line-ups for three, two and four enemies share the same side of the stage, so their figures
  // are hidden one by one until a line-up is chosen.
  popup->lstImgSetEnemy = AddLineUp(stage, {{470, 10, 1.7f}, {720, 230, 1.2f}, {760, -130, 1.2f}});
  popup->lstImgEnemy2 = AddLineUp(stage, {{410, -40, 1.6f}, {700, 150, 1.45f}});
  popup->lstImgEnemy4 = AddLineUp(stage, {{380, -110, 1.25f}, {720, -90, 1.25f}, {420, 260, 1.15f}, {740, 270, 1.15f}});
  popup->txt_Vs = AddVersusMark(stage);
  popup->audioSource = stage.Add<AudioSource>();
  popup->audioSource->clip = "sound/versus";

  // The wrapped panel is hidden separately from the stage, so the intro can be on view without it.
  const LoadingPanel loading = AddLoadingPanel(stage);
  popup->obj_loading = Wrap(loading.root).Hidden();
  popup->txt_Tips = loading.tip;
  popup->img_Run = loading.bar;
  popup->txt_Percent = loading.percent;
}

}  // namespace dusk
