/*
 * Supplies the pieces that reward screens are put together from: icons and sprites looked up by
 * reward type, a dark stage, confetti, a halo, a spring animation and a sound source. The builders
 * attach their parts to the parent or object they are given and keep no state of their own.
 */
#include "scenes/shared/rewards/celebration.h"

#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

struct RewardIcons {
  Icon one, pile;
};

// By `RewardType`.
constexpr RewardIcons kRewardIcons[] = {
    {Icon::Coin, Icon::CoinPile},           {Icon::Gem, Icon::GemPile},
    {Icon::Bean, Icon::BeanPile},           {Icon::Capsule, Icon::Capsule},
    {Icon::CapsuleRare, Icon::CapsuleRare}, {Icon::BoosterHp, Icon::BoosterHp},
    {Icon::BoosterDmg, Icon::BoosterDmg},
};

}  // namespace

// The enum value is the index into the table, so the rows must follow the order of RewardType,
// with one for every value. A kind without a pile picture repeats its single icon.
Icon IconOf(RewardType type) { return kRewardIcons[static_cast<int>(type)].one; }

Icon PileOf(RewardType type) { return kRewardIcons[static_cast<int>(type)].pile; }

std::vector<Sprite> RewardPiles() {
  std::vector<Sprite> piles;
  for (const RewardIcons& icons : kRewardIcons) piles.push_back(SpriteOf(icons.pile));
  return piles;
}

Widget<CanvasGroup> PrizeStage(Ref<Object> parent, std::string name) {
  return Modal(parent, std::move(name)).Tint(kInk.WithAlpha(0.97f)).Hidden();
}

Widget<Object> Confetti(Ref<Object> parent) {
  const auto group = Group(parent).Named("Confetti");
  const auto paper = group.Add<ParticleSystem>();
  paper->sprite = Sprite("rewards/confetti");
  paper->palette = {kGold, kTeal, kRose, kViolet, kCream};
  paper->burst = 70;
  paper->radius = 120;
  paper->spread = 220;
  paper->speed = {700, 2000};
  paper->drag = 2.6f;
  paper->gravity = {0, -900};
  paper->life = {1.2f, 2.2f};
  paper->size = {18, 34};
  paper->rotation = {0, 360};
  paper->spin = {-420, 420};
  return group;
}

Widget<Object> Halo(Ref<Object> parent, float side, Color color) {
  const auto group = Group(parent, side, side).Named("Halo");
  Rays(group, side, color);
  // The glow is smaller than the rays, so they reach out beyond it: a side of 760 gives a glow of
  // 532.
  Glow(group, color.WithAlpha(0.55f), side * 0.7f).Pulse(0.08f, 1.6f);
  return group;
}

Ref<TweenAnimation> AddSpring(Ref<Object> object, float seconds) {
  const auto spring = object->Add<TweenAnimation>();
  spring->seconds = seconds;
  spring->ease = Ease::OutBack;
  // The eased t is the scale itself. OutBack passes 1 before coming back, which makes the object
  // overshoot its full size and settle.
  spring->apply = [object](float t) { object->SetLocalScale(t); };
  return spring;
}

Ref<AudioSource> AddSound(Ref<Object> object, AudioClip clip) {
  // The source is only given its clip here; nothing in this function plays it.
  const auto source = object->Add<AudioSource>();
  source->clip = std::move(clip);
  return source;
}

}  // namespace dusk
