// The heads-up display: the hero's corner, the balances, the combo counter and the notices.
#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hud/anim_event.h"
#include "match/hud/form_infor.h"
#include "profile/config_manager.h"
#include "scenes/battle/battle_scene.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

// Both bars begin at this distance from the left edge, however long they are.
constexpr float kBarsLeftPixels = 168;

std::vector<Sprite> PortraitsOf(const std::string& hero) {
  std::vector<Sprite> portraits;
  // The name is built afresh on each call from the number of portraits found so far, so adding one
  // moves the search to the next. A gap ends it: with files 0, 1 and 3 the list holds two. A hero
  // without a file 0 gets an empty list.
  const auto next = [&] { return "portraits/heroes/" + hero + "_" + std::to_string(portraits.size()); };
  while (Sprite::Exists(next())) portraits.emplace_back(next());
  return portraits;
}

Widget<Image> Bar(Ref<Object> root, float width, float height, float y, Color color, Icon icon) {
  // The place given is the bar's middle, hence the half width: the bars of 500 and 420 pixels have
  // their middles at 418 and 378, and both start at 168.
  const auto bar = ProgressBar(root, width, height, color).TopLeft(kBarsLeftPixels + width / 2, y);
  Picture(bar.Self(), icon, height + 10).Right(4);
  // Empty until the match fills it, so that no full bar flashes up first.
  bar->fillAmount = 0;
  return bar;
}

void AddHeroCorner(Ref<Object> root, FormInfor& hud) {
  hud.img_HealthPL = Bar(root, 500, 48, 60, kRose, Icon::Heart);
  hud.img_ManaPL = Bar(root, 420, 38, 108, kTeal, Icon::Ki);

  // Back, portrait and ring are added in this order so that the ring frames the portrait, which
  // has no sprite until the hero is known.
  const auto medal = Picture(root, "battle/portrait_back", 176).TopLeft(104, 100);
  hud.avt_Chars = Picture(medal, {}, 150);
  Picture(medal, "battle/portrait_ring", 176);
  hud.sprs_Tarok = PortraitsOf("tarok");
  hud.sprs_Morrin = PortraitsOf("morrin");
  hud.sprs_Oltar = PortraitsOf("oltar");
  hud.sprs_Brask = PortraitsOf("brask");
  hud.nameChar =
      Label(Picture(medal, "battle/tag", 168, 44).Bottom(0, -2), Style::Small).Fill(10, 2, 10, 2).Tint(kGold);

  const auto badges = Row(root, 2).Size(440, 52).TopLeft(420, 158);
  badges->alignment = {0, 0.5f};
  // The order sets the index in the list: health comes first, then damage.
  for (const Icon booster : {Icon::BoosterHp, Icon::BoosterDmg})
    hud.lst_Booster.push_back(Picture(badges, booster, 52));
  for (int i = 0; i < ConfigManager::kTopVip; ++i) hud.lstImgVips.push_back(Picture(badges, Icon::Crown, 38));

  // Centred on the health bar at 418, and at a height of 84, midway between the bars at 60 and
  // 108, so the sparks cover both. Their area is a little smaller than the group.
  hud.effRegen = Group(root, 500, 100).TopLeft(kBarsLeftPixels + 250, 84).Named("Refill").Hidden();
  const auto sparks = hud.effRegen->Add<ParticleSystem>();
  sparks->sprite = Sprite("ui/sparkle");
  sparks->burst = 16;
  sparks->rate = 40;
  sparks->duration = 0.6f;
  sparks->area = {480, 70};
  sparks->speed = {20, 90};
  sparks->life = {0.4f, 0.7f};
  sparks->size = {28, 64};
  sparks->palette = {kCream, kGreen, kGold};
}

void AddComboCounter(Ref<Object> root, FormInfor& hud) {
  const auto combo = Group(root, 260, 170).TopLeft(170, 320).Turn(9).Named("Combo").Hidden();
  hud.obj_hitCombo = combo;
  hud.txt_countHitCombo = Label(combo, Style::Huge).FontSize(104).Size(260, 130).At(0, 24).Tint(kGold);
  Label(combo, Upper(Phrase("battle.combo")), Style::Strong).At(0, -52);

  const auto events = combo.Add<AnimEvent>();
  const auto animator = hud.animHitCombo = combo.Add<Animator>();
  constexpr float kPunchSeconds = 0.18f;
  // Each play starts at 1.35 times the size and shrinks quickly at first: halfway through, the
  // scale is already down to about 1.09.
  const auto punch = [combo](float t) { combo.Scale(Lerp(1.35f, 1.f, Eased(Ease::OutQuad, t))); };
  // The event at the very end of the punch tells AnimEvent that it is over.
  animator->AddState(std::string(FormInfor::kComboState),
                     {.seconds = kPunchSeconds, .sample = punch, .events = {{kPunchSeconds, [events] {
                                                                               events->EndScaleHitCombo();
                                                                             }}}});
  // Resting sets the scale again instead of leaving it, so a punch that was cut short cannot leave
  // the counter enlarged.
  animator->AddState(std::string(AnimEvent::kComboRestState), {.sample = [combo](float) { combo.Scale(1); }});
}

// Shakes its head, lingers and fades away.
Ref<Object> KiWarning(Ref<Object> root) {
  const auto warning = Picture(root, "battle/sash", 760, 76).Tint(kInk.WithAlpha(0.8f)).Top(0, 250).Named("KiWarning");
  IconLabel(warning, Icon::Ki, Key::NotEnoughKI).Width(520).Tint(kRose);
  const auto group = warning.Hidden().Add<CanvasGroup>();
  const auto closer = warning.Add<EventAnim>();
  const auto sample = [warning, group](float t) {
    // The swing reaches 16 pixels to either side and dies out in the first quarter, about a third
    // of a second. The height is passed again because Top sets both coordinates.
    warning.Top(std::sin(t * 60) * 16 * Clamp01(1 - t * 4), 250);
    // Fully visible for the first four fifths, about one second, then gone by the end.
    group->alpha = Clamp01((1 - t) * 5);
  };
  constexpr float kSeconds = 1.3f;
  const auto animator = warning.Add<Animator>();
  // The default state is the one and only state here, so nobody has to name it: the component that
  // closes the notice is called by its event.
  animator->defaultState = "warn";
  animator->AddState(
      "warn", {.seconds = kSeconds, .sample = sample, .events = {{kSeconds, [closer] { closer->CloseAnim(); }}}});
  return warning;
}

}  // namespace

void AddHud(const BattleScene& scene) {
  const auto root = Page(scene.screens, "FormInfor");
  const auto hud = scene.manager->formInfor = root.Add<FormInfor>();
  hud->gameView = scene.view;
  root.Add<AudioSource>()->clip = "sound/refill";

  AddHeroCorner(root, *hud);
  AddComboCounter(root, *hud);
  hud->ObjNotMana = KiWarning(root);
  // The balances belong to the manager and the title line below to the view, though all of them
  // are drawn on this page.
  scene.manager->txt_Gold = CurrencyPill(root, Icon::Coin).TopRight(404, 56);
  scene.manager->txtGems = CurrencyPill(root, Icon::Gem).Width(220).TopRight(144, 56);
  scene.view->txtTitle =
      Label(root, Style::Strong).FontSize(34).Size(980, 96).BottomLeft(530, 66).Tint(kGreen).PopIn().Hidden();

  // A developer's button, built hidden and tagged as such. It is handed to the form, which leaves
  // the choice to show it outside this function.
  const auto win = RoundButton(root, Icon::Trophy).TopRight(78, 150).OnClick(BIND(hud, FormInfor, HackWin)).Hidden();
  win.Self()->tag = "DevTool";
  hud->btnHack = win;
}

}  // namespace dusk
