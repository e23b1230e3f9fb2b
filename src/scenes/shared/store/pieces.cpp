/*
 * Assembles the small widgets that store and reward popups are made of, by stacking pictures,
 * labels and effects under one object. BuyButton makes a plain button and hands it to SellWith,
 * which binds the purchase and the price. The reveal comes in two halves: DressReveal fills in the
 * popup's own fields, while RevealCell stores a cell's spring under RevealPopup::kAppear and
 * leaves the cell inactive.
 */
#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/store/store.h"
#include "shop/reveal_popup.h"

namespace dusk {
using namespace kit;

Widget<Button> SellWith(Widget<Button> button, Action buy, int itemId, WhereLogIAP where) {
  NotePurchase(button.OnClick(std::move(buy)), itemId, where);
  ShowStorePrice(button.Caption(), itemId);
  return button;
}

Widget<Button> BuyButton(Ref<Object> parent, Tone tone, Action buy, int itemId, WhereLogIAP where) {
  return SellWith(TextButton(parent, tone, {}), std::move(buy), itemId, where);
}

void StrikeOut(Ref<Object> label, float width) { Picture(label, "ui/pixel", width, 4).Tint(kRose).Turn(5); }

Widget<Text> ExtraBurst(Ref<Object> parent, float side, const Words& percent) {
  const auto burst = Picture(parent, Icon::Tag, side).Turn(10).Pulse(0.06f);
  const auto figure = Label(burst, percent, Style::Heading).FontSize(side * 0.25f).Size(side * 0.68f, side * 0.32f);
  Label(burst, Upper(Key::Extra), Style::Strong)
      .FontSize(side * 0.15f)
      .Size(side * 0.62f, side * 0.2f)
      .At(0, -side * 0.16f);
  // Both labels are children of the burst, so they tilt and pulse with it. Moving the returned
  // widget moves the whole badge, while its caption is just the figure.
  return {figure.At(0, side * 0.08f), {.object = burst, .caption = figure}};
}

Ref<ParticleSystem> SparkBurst(Ref<Object> parent, int count, float speed) {
  const auto sparks = Group(parent).Named("Sparks").Add<ParticleSystem>();
  sparks->sprite = Sprite("ui/sparkle");
  sparks->palette = {kGold, kCream, kTeal, kRose, kViolet};
  sparks->burst = count;
  sparks->speed = {speed * 0.35f, speed};
  sparks->life = {0.6f, 1.2f};
  sparks->size = {24, 64};
  sparks->spin = {-200, 200};
  sparks->gravity = {0, -500};
  sparks->drag = 2;
  return sparks;
}

// Positions count from the middle: for a height of 400 the ribbon sits at 330 and the button at
// -330. The button starts hidden and is kept in the popup, which can show it later.
void DressReveal(Ref<RevealPopup> popup, Action ok, float height) {
  const Ref<Object> root = popup->Self();
  Rays(root, 900).PopIn();
  Confetti(root).At(0, height / 2);
  Ribbon(root, Upper(Key::Congratulations), 900, Tone::Rose).At(0, height / 2 + 130).PopIn();
  popup->buttonOk =
      PrimaryButton(root, Upper(Key::Ok)).At(0, -height / 2 - 130).OnClick(std::move(ok)).PopIn().Hidden();
  popup->audioSource = root->Add<AudioSource>();
  popup->lst_Audio = ClipBank::Load("Reward.reveal");
}

Ref<Object> RevealCell(Ref<Object> cell) {
  SparkBurst(cell, 9, 620);
  // OutBack overshoots 1 before it settles, so the cell grows a little too large and tips slightly
  // past upright, then ends at scale 1 and angle 0.
  const auto spring = [cell](float t) {
    cell->SetLocalScale(Eased(Ease::OutBack, t));
    cell->SetAngle(25 * (1 - Eased(Ease::OutBack, t)));
  };
  cell->Add<Animator>()->AddState(RevealPopup::kAppear, {.seconds = 0.35f, .sample = spring});
  cell->SetActive(false);
  return cell;
}

}  // namespace dusk
