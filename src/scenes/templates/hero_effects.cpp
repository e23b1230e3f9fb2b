// What hits, deaths, pick-ups and the hero's comings and goings look like.
#include "fighters/skills/action_skill.h"
#include "match/game_view.h"
#include "scenes/templates/fx.h"
#include "scenes/templates/hero_templates.h"

namespace dusk {
namespace {

using namespace fx;

constexpr Color kSoot = Color::Hex(0x2a2150, 0.9f);
// Level with the white flash of Impact, above its glow, ring and sparks.
constexpr int kTop = order::kHitEffect + 3;

// Asks for the fighting hero at the moment of the call, so it belongs inside recipes and not in
// the code that registers them.
Color OwnLight() { return HeroLight(FightingHero()); }

// Takes a function instead of a colour, because the templates are made once while the hero's
// colour is wanted at each spawn.
Template Hit(std::string name, float size, Color (*light)()) {
  return Effect(std::move(name), 0.5f, [size, light](Ref<Object> hit) { Impact(hit, size, light()); });
}

void HeavyHit(Ref<Object> hit, float size) {
  Impact(hit, size, OwnLight());
  // The flare is flattened before it blooms, so the bloom keeps its proportions.
  Shape(hit, "flare", size * 1.6f, Pale(OwnLight()), kTop).Turn(30).Stretch(1, 0.6f).Bloom(0.6f, 1.2f, 0.25f);
}

// The parts are timed to fit the one second that FillHeroEffects gives it: the late ring is gone
// after 0.63 seconds, the shards after at most 0.9.
void EnemyDeath(Ref<Object> blast) {
  Smoke(blast, 9, 1.3f, kSoot);
  Impact(blast, 4, kEmberLight);
  Shape(blast, "ring", 6.5f, kGoldLight, kTop).Bloom(0.2f, 1, 0.55f, 0.08f);
  // Borrows the burst of Sparks, then swaps the sprite, lengthens the life, lowers the drag and
  // adds gravity, so that the pieces fly out and fall.
  const auto shards = Sparks(blast, 14, 2, kEmberLight);
  shards->sprite = Sprite("fx/shard");
  shards->startColor = kGoldLight;
  shards->life = {0.5f, 0.9f};
  shards->drag = 3;
  shards->gravity = {0, -9};
}

// A shot breaks on the bubble or, when no health is left, the hero falls.
void Burst(Ref<Object> burst) {
  // Health is read once, as the effect is spawned, so it must already be lowered by the blow that
  // causes the burst.
  if (GameView::instance->Health > 0) return Impact(burst, 2.4f, OwnLight());
  Impact(burst, 4, OwnLight());
  // A rate of zero turns the stream of Motes into a single burst. The embers live up to 1.4
  // seconds, which is why this effect is given 1.5.
  const auto embers = Motes(burst, 0, 0.6f, OwnLight());
  embers->burst = 40;
  embers->area = {1, 2.2f};
  embers->gravity = {-1.5f, 2};
  embers->life = {0.7f, 1.4f};
}

void CoinShower(Ref<Object> shower) {
  const auto coins = Sparks(shower, 9, 1, kWhite);
  coins->sprite = Sprite("fx/pickup_coin");
  // Coins must not line up with their flight, or the spin set below would have no free angle to
  // turn.
  coins->alignToVelocity = false;
  coins->spread = 100;
  coins->speed = {4, 8};
  coins->gravity = {0, -16};
  coins->drag = 0.5f;
  coins->life = {0.7f, 0.95f};
  coins->size = {0.45f, 0.65f};
  coins->spin = {-300, 300};
  coins->endScale = 0.6f;
  coins->endColor = kWhite.WithAlpha(0.3f);
  Shape(shower, "impact_4", 1.8f, kGoldLight, kTop).Bloom(0.5f, 1.1f, 0.3f);
}

void Blessing(Ref<Object> effect) {
  Light(effect, "glow", 4, kGoldLight, order::kHitEffect).Bloom(0.6f, 1.1f, 0.5f);
  Shape(effect, "ring", 3.8f, Pale(kGoldLight), kTop).Bloom(0.3f, 1, 0.45f);
  const auto glints = Motes(effect, 0, 0.6f, kGoldLight);
  glints->burst = 14;
  glints->area = {1.8f, 2};
  glints->gravity = {0, 6};
  glints->life = {0.5f, 0.9f};
}

void Teleport(Ref<Object> effect) {
  // Squeezed sideways into an upright ellipse, then bloomed at those proportions.
  Shape(effect, "ring", 3, OwnLight(), kTop).Stretch(0.45f, 1).Bloom(0.6f, 1.1f, 0.2f);
  // The sideways offset is half the height, so the three lines are staggered along a slant: the
  // lowest sits at -0.35, the highest at 0.4.
  for (const float y : {-0.7f, 0.1f, 0.8f})
    Shape(effect, "speed_line", 3.4f, Pale(OwnLight()), kTop).At(y * 0.5f, y).Bloom(0.6f, 1.3f, 0.2f);
}

// Light gathers where the hero fell, and bursts as the hero returns.
void Revival(Ref<Object> effect) {
  // The beat on which the whole effect hangs. The inrush stops 0.2 seconds before it, the beam
  // starts 0.15 before it, and flash and outer ring open exactly on it, so moving this value moves
  // them all.
  constexpr float kReturnSeconds = 0.75f;
  const auto centre = Anchor(effect, "Centre", {-0.5f, -0.3f});
  Inrush(centre, 3, kGoldLight)->duration = kReturnSeconds - 0.2f;
  Shape(centre, "rune_ring", 3.4f, OwnLight()).Bloom(1.8f, 0.6f, kReturnSeconds + 0.2f);
  // The stretch works along the sprite's own length, which the turn has set upright, so the factor
  // 20 makes a tall pillar and not a wide one.
  Light(centre, "beam", 1, kGoldLight, order::kAura)
      .Turn(90)
      .Stretch(20, 1.5f)
      .Bloom(1, 1.3f, 0.7f, kReturnSeconds - 0.15f);
  Shape(centre, "impact_8", 5.5f, kWhite, kTop).Bloom(1, 0.1f, 0.35f, kReturnSeconds);
  Shape(centre, "ring", 7, OwnLight(), kTop).Bloom(0.2f, 1, 0.6f, kReturnSeconds);
}

}  // namespace

void FillHeroEffects(ActionSkill& spawner) {
  // Captures nothing, so it can be passed as the plain function pointer that Hit expects.
  const auto ember = [] { return kEmberLight; };
  spawner.lstEffHit_Tarok = {Hit("Hurt", 1.9f, ember), Hit("HeavyHurt", 2.8f, ember), Effect("Burst", 1.5f, Burst)};
  spawner.lstEffHit_Morrin = spawner.lstEffHit_Tarok;

  const Template single = Hit("SingleHit", 2.3f, OwnLight);
  // `single` stands in two places of the list on purpose of order: entries are told apart by
  // position, so insert or move none without checking who reads it.
  spawner.lstHit_EnemyByTarok = {
      Hit("Hit", 1.6f, OwnLight),
      Effect("SpecialHit", 0.5f, [](Ref<Object> hit) { HeavyHit(hit, 2.8f); }),
      Effect("EnemyDeath", 1, EnemyDeath),
      Hit("MeleeHit", 1.7f, [] { return kGoldLight; }),
      single,
      Effect("FinalHit", 0.5f, [](Ref<Object> hit) { HeavyHit(hit, 3.8f); }),
      single,
  };
  spawner.lstHit_EnemyByMorrin = spawner.lstHit_EnemyByTarok;

  // Plain templates, not Effects: no timer is added to these four here.
  spawner.eff_coins = Template("CoinShower", CoinShower);
  spawner.eff_dau = Template("Blessing", Blessing);
  spawner.eff_Teleport = Template("Teleport", Teleport);
  spawner.eff_transformKid = Template("Revival", Revival);
}

}  // namespace dusk
