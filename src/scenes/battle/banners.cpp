// The banners that open and close a fight, and the screen that pauses it.
#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/audio/audio_source.h"
#include "match/game_manager.h"
#include "match/hud/anim_event.h"
#include "match/hud/form_bean.h"
#include "match/hud/form_title.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/shared/dev_shelf.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

// Three things turn on this one moment: the first word is hidden, the second appears and the voice
// event fires. They all read the constant, so a change here keeps picture and sound together.
constexpr float kFightCallSeconds = 1.05f;
constexpr float kEndTitleSeconds = 1.5f;

// How far a movement from one moment to another has come, eased.
float Progress(float now, float from, float to, Ease ease) { return Eased(ease, Clamp01((now - from) / (to - from))); }

// A dark band across the screen, edged in a colour.
Widget<Image> Sash(Ref<Object> parent, Color edge) {
  const auto sash = Picture(parent, "battle/sash", 1900, 230).Tint(kInk.WithAlpha(0.82f));
  // The edges sit at half the band's height of 230, and as children of the sash they are squashed
  // with it when a banner scales the band.
  for (const float y : {-115.f, 115.f}) Picture(sash, "battle/sash", 1900, 7).Tint(edge).At(0, y);
  return sash;
}

Widget<Text> Headline(Ref<Object> parent, const char* phrase, Color color) {
  return Label(parent, Upper(Phrase(phrase)), Style::Huge).FontSize(156).Size(1200, 210).Tint(color);
}

// One sample function drives the whole banner from a single clock, so no part can drift from
// another. The two words share the same place and take turns by being hidden, not by being
// removed.
Ref<Animator> StartTitle(Ref<Object> root) {
  const auto title = Group(root).Top(0, 280).Scale(0.72f).Named("StartTitle");  // above the fighters' heads
  const auto sash = Sash(title, kGold);
  const auto ready = Headline(title, "battle.ready", kCream).FontSize(120);
  const auto fight = Headline(title, "battle.fight", kGold).Turn(4);
  const auto sample = [=](float t) {
    const float now = t * FormTitle::kStartSeconds;
    // The last fifth of a second takes everything away at once. At 1.9 seconds the eased value is
    // 0.25, so the sash stands at 0.75 of its height, the word has grown to 1.125 and its alpha is
    // 0.75.
    const float leaving = Progress(now, 1.8f, 2, Ease::InQuad);
    sash.Self()->SetLocalScale({1, Progress(now, 0, 0.25f, Ease::OutBack) * (1 - leaving), 1});
    ready.At(Lerp(-500.f, 0.f, Progress(now, 0, 0.4f, Ease::OutCubic)), 0).Hidden(now >= kFightCallSeconds);
    const float landing = Progress(now, kFightCallSeconds, kFightCallSeconds + 0.2f, Ease::OutBack);
    // OutBack runs past 1 before it settles, and the unclamped blend lets the word dip below its
    // final size for a moment. A clamped one would cut that bounce off.
    fight.Scale(LerpUnclamped(2.2f, 1.f, landing) + leaving / 2).Hidden(now < kFightCallSeconds);
    fight->SetAlpha(1 - leaving);
  };
  title.Add<AudioSource>()->clip = "sound/fight_start";
  const auto events = title.Add<AnimEvent>();
  const auto animator = title.Add<Animator>();
  animator->defaultState = "start";
  animator->AddState("start", {.seconds = FormTitle::kStartSeconds,
                               .sample = sample,
                               .events = {{kFightCallSeconds, [events] { events->VoiceStart(); }}}});
  // An empty state under the name that AnimEvent holds, so the animator has somewhere to go in
  // which nothing is sampled and no event fires.
  animator->AddState(std::string(AnimEvent::kTitleRestState), {});
  return animator;
}

// The emblem and the word come in by `arrive`, which is given the seconds since the banner opened.
Ref<Animator> EndTitle(Widget<Object> title, std::string_view state, std::function<void(float)> arrive) {
  // Built hidden and, unlike the start banner, without a default state: the state has to be played
  // by the name that FormTitle holds.
  const auto animator = title.Hidden().Add<Animator>();
  // The animator passes the share of the state that has gone by, and `arrive` wants seconds: a
  // share of 0.2 becomes 0.3 seconds.
  animator->AddState(std::string(state),
                     {.seconds = kEndTitleSeconds, .sample = [arrive](float t) { arrive(t * kEndTitleSeconds); }});
  return animator;
}

// The parts are added from back to front, so the trophy and the word come after the rays and the
// band they stand on.
Ref<Animator> WinTitle(Ref<Object> root) {
  const auto title = Group(root).Named("WinTitle");
  Rays(title, 900).At(0, 120);
  Sash(title, kGold);
  Sparkles(title, 460).At(0, 290);
  const auto trophy = Picture(title, Icon::Trophy, 190).At(0, 190);
  const auto word = Headline(title, "battle.victory", kGold);
  return EndTitle(title, FormTitle::kWinState, [=](float now) {
    word.Scale(LerpUnclamped(2.4f, 1.f, Progress(now, 0, 0.3f, Ease::OutBack)));
    // The trophy starts while the word is still landing. Before 0.15 seconds its progress is
    // clamped to 0, which keeps it at no size at all.
    trophy.Scale(Progress(now, 0.15f, 0.45f, Ease::OutBack));
  });
}

Ref<Animator> LoseTitle(Ref<Object> root) {
  const auto title = Group(root).Named("LoseTitle");
  Sash(title, kRose);
  const auto skull = Picture(title, Icon::Skull, 170).At(0, 185);
  const auto word = Headline(title, "battle.defeat", kRose);
  return EndTitle(title, FormTitle::kLoseState, [=](float now) {
    // OutBounce stays between 0 and 1, so the plain Lerp loses nothing here. The word comes to
    // rest at half a second, which is when the tilt below begins; tilting sooner would turn it in
    // mid-air.
    word.At(0, Lerp(420.f, 0.f, Progress(now, 0, 0.5f, Ease::OutBounce)));
    word.Turn(-3 * Progress(now, 0.5f, 0.7f, Ease::OutBack));
    skull.Scale(Progress(now, 0.35f, 0.6f, Ease::OutBack));
  });
}

Ref<FormBean> BeanScreen(Ref<Object> parent) {
  const auto root = Modal(parent, "FormBean").Hidden();
  const auto form = root.Add<FormBean>();
  const auto dialog = Dialog(root, Key::NotEnoughKI, 760, 520);
  Picture(dialog, Icon::BeanPile, 220).At(0, 40);
  PrimaryButton(dialog, Key::Close).Bottom(0, 100).OnClick(BIND(form, FormBean, Close));
  return form;
}

}  // namespace

void AddBanners(const BattleScene& scene) {
  const auto root = Page(scene.screens, "FormTitle").Hidden();
  const auto form = scene.manager->formTitle = root.Add<FormTitle>();
  form->escapeKeyBack = false;  // Closing the start banner early would leave the fight waiting for ever.
  form->_gameManager = scene.manager;
  form->_gameView = scene.view;
  // The backdrop has no sprite yet and is made before the three titles, so that whatever it is
  // given later lies behind them.
  form->img_nen = Picture(root, {}).Fill();
  form->m_TitleStart = StartTitle(root);
  form->m_TitleWin = WinTitle(root);
  form->m_TitleLose = LoseTitle(root);

  scene.manager->formBean = BeanScreen(scene.popups);
  AddDevEntry(scene, "Bean screen", BIND(scene.manager->formBean, FormBean, Open));
}

}  // namespace dusk
