/*
 * Builds a hero on show and the full-screen stage for a transformation. BuildHeroPreview stacks
 * halo, rune floor, skeleton, motes and light effects in one group, and fills the AnimAtionHero
 * with the skin and animation names it plays. The light effects take no calls from that component:
 * they watch the skeleton's current animation name every frame and react when "transform" starts
 * or ends. BuildHeroStage repeats the preview for each look and adds the card, its stamped labels
 * and the button.
 */
#include "scenes/shared/heroes/hero_stage.h"

#include "engine/anim/tween_animation.h"
#include "engine/render/particle_system.h"
#include "scenes/shared/redraw.h"
#include "scenes/shared/rewards/celebration.h"
#include "screens/motion/anim_ation_hero.h"
#include "shop/heroes/hero_trade.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

Ref<ParticleSystem> Streaks(Ref<Object> parent, Color light) {
  const auto streaks = Group(parent).Add<ParticleSystem>();
  streaks->sprite = Sprite("fx/spark");
  streaks->palette = {light, kCream};
  streaks->additive = streaks->alignToVelocity = true;
  streaks->playOnEnable = false;
  streaks->size = {40, 90};
  return streaks;
}

// Makes a picture flare up, swell and vanish each time the tween is restarted.
Ref<TweenAnimation> AddBurst(Widget<Image> picture, float endScale) {
  const auto burst = picture.Add<TweenAnimation>();
  // Starts transparent, so nothing shows before the tween first runs.
  picture.Additive()->color.a = 0;
  burst->seconds = 0.55f;
  burst->ease = Ease::OutCubic;
  // At t = 0 the picture is at 0.4 of its size and fully opaque; at t = 1 it is at endScale with
  // alpha 0, so a finished burst leaves nothing visible.
  burst->apply = [=](float t) { picture.Scale(Lerp(0.4f, endScale, t))->color.a = 1 - t; };
  return burst;
}

void AddTransformationLight(Ref<Object> group, Ref<Skeleton> skeleton, Color light, float scale) {
  const auto inrush = Streaks(group, light);
  inrush->radius = 210 * scale;
  // The negative speed draws the streaks inward. At scale 1 they cover 560 * 0.3 = 168 of the 210
  // units of radius, so they die just short of the centre, turning from clear to white on the way.
  inrush->speed = -560 * scale;
  inrush->life = 0.3f;
  inrush->startColor = kClear;
  inrush->endColor = kWhite;

  const auto sparks = Streaks(group, light);
  sparks->speed = {300 * scale, 800 * scale};
  sparks->drag = 3;
  sparks->life = {0.4f, 0.9f};
  const auto flash = AddBurst(Glow(group, kCream, 260 * scale), 1.6f);
  const auto wave = AddBurst(Picture(group, "fx/shock_wave", 200 * scale).Tint(light), 2.4f);

  // The flag lives inside the mutable lambda, so every figure remembers its own last frame.
  const auto watch = [=, wasTransforming = false]() mutable {
    const bool isTransforming = skeleton->AnimationName() == "transform";
    if (isTransforming) inrush->Emit(1);
    // True for the one frame in which "transform" has just ended: readings of false, true, true,
    // false burst on the fourth. The exchange has to stay on the left of &&, because it must run
    // every frame; on the right it would be skipped during the transformation and the flag would
    // never be set.
    if (std::exchange(wasTransforming, isTransforming) && !isTransforming) {
      sparks->Emit(50);
      flash->Restart();
      wave->Restart();
    }
  };
  group->Add<Redraw>(watch, Redraw::When::EveryFrame);
}

Ref<Text> Stamped(Widget<Text> label) {
  const auto stamp = label.Add<TweenAnimation>();
  stamp->seconds = 0.35f;
  stamp->ease = Ease::OutBack;
  // OutBack runs past 1 before it settles, and the unclamped lerp lets that through: t = 1.1 gives
  // a scale of 0.94, a slight squeeze before the label rests at 1.
  stamp->apply = [label](float t) { label.Scale(LerpUnclamped(1.6f, 1.f, t)); };
  return label;
}

}  // namespace

Widget<Object> RuneFloor(Ref<Object> parent, Color light, float width) {
  const auto floor = Group(parent);
  // The squash is on the group and the spin on the ring inside it, so the ring turns as if lying
  // on the ground. A width of 220 looks about 53 high.
  floor->SetLocalScale({1, 0.24f, 1});
  Glow(floor, light.WithAlpha(0.7f), width * 1.1f);
  Picture(floor, "fx/rune_ring", width).Tint(light).Additive().Spin(30);
  return floor;
}

Widget<Object> RisingMotes(Ref<Object> parent, Color light, float width, float height) {
  const auto group = Group(parent);
  const auto motes = group.Add<ParticleSystem>();
  motes->sprite = Sprite("ui/sparkle");
  motes->palette = {light, light, kCream};
  motes->additive = motes->prewarm = true;
  motes->area = {width, height};
  motes->rate = 10;
  motes->spread = 10;
  motes->speed = {40, 110};
  motes->life = {1, 2};
  motes->size = {12, 30};
  motes->fadeIn = 0.3f;
  return group;
}

HeroPreview BuildHeroPreview(Ref<Object> parent, const HeroLook& look, float scale) {
  const auto group = Group(parent).Named("HeroPreview");
  Halo(group, 350 * scale, look.light).At(0, 10 * scale);
  RuneFloor(group, look.light, 220 * scale).At(0, -135 * scale);
  const auto skeleton = Figure(group, look.Rig(), scale, "asc_0", "idle_3");
  RisingMotes(group, look.light, 220 * scale, 220 * scale);
  AddTransformationLight(group, skeleton, look.light, scale);

  const auto figure = skeleton.Add<AnimAtionHero>();
  // The range's max is included, so that an index in lstSkin equals the hero's level.
  for (int level = 0; level <= DataManager::LevelCharacterRange(look.hero).max; ++level) {
    figure->lstSkin.push_back("asc_" + std::to_string(level));
  }
  // The size comes from kPreviewTransform, so kPreviewIdle must stay the lower index or its write
  // would land outside the list.
  figure->lstAnimation.resize(kPreviewTransform + 1);
  figure->lstAnimation[kPreviewIdle] = "idle_3";
  figure->lstAnimation[kPreviewTransform] = "transform";
  return {group, figure};
}

HeroStage BuildHeroStage(Ref<Object> page, std::span<const HeroLook> looks, Action ok) {
  Backdrop(page, "Background/bg_1").Tint(Color::Hex(0x70689a))->raycastTarget = true;
  HeroStage stage;
  // The previews all stand on the same spot and start hidden. heroes[i] and figures[i] both belong
  // to looks[i], so the caller picks one by its place in that list.
  for (const HeroLook& look : looks) {
    const auto [group, figure] = BuildHeroPreview(page, look, 2.4f);
    stage.heroes.push_back(group.At(-370, -20).Hidden());
    stage.figures.push_back(figure);
  }
  const auto card = Dialog(page, Key::Congratulations, 680, 470, Tone::Gold).At(490, 40);
  Picture(card, Icon::LevelUp, 120).At(0, 90).Bob();
  stage.card = card;
  stage.level = Stamped(Label(card, Style::Huge).FontSize(96).Size(600, 120).At(0, -35).Tint(kGold));
  stage.power = Stamped(Label(card, Style::Heading).Width(600).At(0, -145));
  stage.ok = PrimaryButton(page, Key::Ok).At(490, -310).OnClick(std::move(ok)).Hidden().PopIn();
  return stage;
}

}  // namespace dusk
