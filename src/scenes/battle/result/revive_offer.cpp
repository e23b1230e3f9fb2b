/*
 * Builds the hidden offer to revive after a defeat: a countdown dial, a price button, a video
 * button and a notice for too few gems. The form owns the count and the labels that change, while
 * the dial and the close button follow the form's state by themselves. The notice is an animation
 * state that the form can play by name.
 */
#include "engine/anim/animator.h"
#include "match/game_manager.h"
#include "match/result/form_save_me.h"
#include "scenes/battle/result/pieces.h"
#include "scenes/shared/hooks.h"
#include "scenes/shared/service_buttons.h"

namespace dusk {
namespace {

using namespace kit;

constexpr float kReviveGems = 4;  // Each offer adds a step, the first one too.

void BuildDial(Ref<Object> panel, Ref<FormSaveMe> form) {
  const auto dial = Group(panel, 300, 300).At(230, 100);
  Glow(dial, kRose.WithAlpha(0.5f), 420).Pulse(0.1f, 1);
  Picture(dial, "ui/circle", 290).Tint(kInk);
  Picture(dial, "result/dial").Tint(kEdge.WithAlpha(0.5f));
  const auto left = Picture(dial, "result/dial").Tint(kRose);
  left->fill = Image::Fill::Radial;
  form->txt_Count = Label(dial, Style::Huge).FontSize(150).Size(220, 200);
  // The coloured ring lies over a dim full one and shows the share of time left: half of
  // kCountSeconds fills half the ring. The cast keeps whole numbers from dividing down to 0.
  WhileShown(dial, [=] { left->fillAmount = static_cast<float>(form->count) / FormSaveMe::kCountSeconds; });
}

Ref<Object> BuildNotice(Ref<Object> panel) {
  const auto notice = Chip(panel, Key::NotEnoughGems, 460, kRose).Bottom(0, -44).Hidden();
  // Here t runs from 0 to 1, so the sine makes about six swings (40 / 2π) while the factor 1 - t
  // shrinks them from 5 to nothing. The notice thus starts and ends upright.
  const auto shake = [notice](float t) { notice.Turn(5 * (1 - t) * std::sin(40 * t)); };
  // The notice is hidden at 1.9, just inside the state's 2 seconds, so the event falls before the
  // state ends.
  const AnimatorEvent hide{1.9f, [notice] { notice.Hidden(); }};
  notice.Add<Animator>()->AddState(std::string(FormSaveMe::kNotEnoughState),
                                   {.seconds = 2, .sample = shake, .events = {hide}});
  return notice;
}

}  // namespace

void AddReviveOffer(const BattleScene& scene) {
  const auto root = Modal(scene.screens, "FormSaveMe").Hidden();
  const auto form = root.Add<FormSaveMe>();
  scene.manager->formSaveMe = form;
  form->goldReborn = kReviveGems;

  const auto panel = Dialog(root, Upper(Key::SaveMe), 1040, 780, Tone::Rose);
  const auto close = CloseButton(panel).TopRight(22, 22).OnClick(BIND(form, FormSaveMe, CloseButton));
  ShowWhile(close, [form] { return form->CanDecline(); });

  Glow(panel, kViolet.WithAlpha(0.6f), 480).At(-200, 100);
  HeroOfMatch(panel, 1.4f, "block").At(-200, 90).Turn(12);
  BuildDial(panel, form);
  Label(panel, Phrase("result.revive_hint")).Size(920, 56).At(0, -130);

  const auto choices = Row(panel, 40).Bottom(0, 150);
  // The caption starts empty because the price changes from offer to offer; the form writes it
  // through txt_costCoins.
  PriceButton(choices, Icon::Gem, {}, Tone::Gold)
      .Size(400, 124)
      .CaptionInto(form->txt_costCoins)
      .OnClick(BIND(form, FormSaveMe, BtnBuyReborn));
  form->objWatchAdsOn =
      VideoButton(choices, Upper(Key::Free)).Size(400, 124).OnClick(BIND(form, FormSaveMe, BtnWatchVideo));
  NoteVideoPlace(form->objWatchAdsOn, WhereVideoAds::SaveMe);
  form->txt_GemYouHave = IconLabel(panel, Icon::Gem, {}, Style::Small).Bottom(0, 56);
  form->txt_NotEnoughCoins = BuildNotice(panel);
}

}  // namespace dusk
