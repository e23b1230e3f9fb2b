// The four heroes: figure, body, anchors, and the lights that their actions switch on.
#include <array>

#include "engine/anim/skeleton_ghost.h"
#include "engine/audio/audio_source.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/player_view.h"
#include "fighters/hero/shield_collision.h"
#include "fighters/hit_flash.h"
#include "fighters/tags.h"
#include "match/game_view.h"
#include "scenes/shared/preload_figure.h"
#include "scenes/templates/fx.h"
#include "scenes/templates/hero_templates.h"

namespace dusk {
namespace {

using namespace fx;

// A row's position is its meaning: HeroLight reads row number minus one, and HeroTemplates appends
// the rows after an empty slot 0. Hero number 2 thus finds row 1, Morrin, in both, so reordering
// the rows would swap heroes.
struct HeroLook {
  const char* name;
  const char* rig;
  Color light;
};

// From Tarok on.
constexpr std::array<HeroLook, kPlayableHeroCount> kLooks{{
    {"Tarok", "heroes/tarok", Color::Hex(0x3fe0d0)},
    {"Morrin", "heroes/morrin", Color::Hex(0xff6fc0)},
    {"Oltar", "heroes/oltar", Color::Hex(0x9cf04f)},
    {"Brask", "heroes/brask", Color::Hex(0x5cb4ff)},
}};

// Slimmer than the figure, so that a near miss counts as a miss.
constexpr Vec2 kBodySize{0.7f, 1.9f};
constexpr Color kHurtTint = Color::Hex(0xff8a8a);
// Two steps away from the figure on either side, which leaves kHero - 1 free for the ghost trail,
// between the aura and the figure.
constexpr int kBehind = order::kHero - 2, kInFront = order::kHero + 2;

// The blows of one melee strike, counted from its start, in step with its animations: the punches land with the hands,
// the kicks with the legs, and the last strike of a combo lands all four in turn. Each sweeps a slash across the enemy.
struct Blow {
  // The PlayerView field that receives the built object. BuildHero writes through this pointer, so
  // a further blow needs a row here and a field in the view, but no new code.
  Ref<Object> PlayerView::*limb;
  float seconds, height, turn;
};
// Listed by limb, not by time: the last strike of a combo lands left hand 0.1, left leg 0.12,
// right hand 0.16, right leg 0.18.
constexpr Blow kBlows[] = {
    {&PlayerView::coll_HandL, 0.1f, 0.3f, -25},
    {&PlayerView::coll_HandR, 0.16f, 0.1f, 20},
    {&PlayerView::coll_LegL, 0.12f, -0.3f, -50},
    {&PlayerView::collLegR, 0.18f, 0.4f, 45},
};

// Both layers scale with `size`, so one number sets the whole glow: 0.6 gives a halo of 0.9 around
// a core of 0.42.
Ref<Object> HandGlow(Ref<Skeleton> figure, std::string_view bone, float size, Color light) {
  const auto glow = Unlit(figure->Self(), "HandGlow");
  glow->Add<BoneFollower>(figure, bone);
  Light(glow, "glow", size * 1.5f, light.WithAlpha(0.7f), kInFront).Throb(0.15f, 0.2f);
  Light(glow, "impact_4", size * 0.7f, Pale(light), kInFront).Spin(300);
  return glow;
}

// The second flame is smaller, paler and mirrored, and throbs with other values, so that the two
// don't read as one picture pulsing.
Ref<Object> Aura(Ref<Object> hero, Color light) {
  const auto aura = Unlit(hero, "Aura");
  Light(aura, "aura_flame", 3.3f, light.WithAlpha(0.6f), kBehind).At(0, 0.45f).Throb(0.06f, 0.16f);
  Light(aura, "aura_flame", 2.5f, Pale(light).WithAlpha(0.3f), kBehind).At(0, 0.2f).Stretch(-1, 1).Throb(0.09f, 0.23f);
  const auto updraught = Sparks(aura, 0, 1, light);
  updraught->rate = 30;
  updraught->area = {2.4f, 2};
  updraught->spread = updraught->drag = 0;
  return aura;
}

// The orb has an anchor of its own so that body and flare grow together while the inrush around
// them keeps its size. The scale runs from 0.2 to 1 over 1.3 seconds, passing 0.6 halfway.
Ref<Object> Charge(Ref<Object> hero, Color light) {
  const auto charge = Unlit(hero, "Charge", {0.95f, 0.45f});
  Inrush(charge, 2, light);
  const auto orb = Anchor(charge, "Orb");
  ShotBody(orb, "orb", 1.7f, light).Spin(-720);
  Light(orb, "flare", 2.2f, Pale(light), order::kShot + 4).Throb(0.2f, 0.12f);
  Play(orb, 1.3f, false, [orb](float t) { orb->SetLocalScale(Lerp(0.2f, 1.f, t)); });
  return charge;
}

// It draws in, and bursts as the new skin appears.
Ref<Object> Ascension(Ref<Object> hero, Color light) {
  // All pieces are timed against this moment: the inrush lasts half of it, 0.16 seconds, the rune
  // ring runs 0.05 past it, and the beam, flash, ring and lightning take it as their delay. Change
  // it here and they stay in step.
  constexpr float kBurstSeconds = 0.32f;
  const auto root = Unlit(hero, "Ascension");
  Inrush(root, 3, kGoldLight)->duration = kBurstSeconds / 2;
  Shape(root, "rune_ring", 3, light, kBehind).Bloom(2, 0.7f, kBurstSeconds + 0.05f);
  Light(root, "beam", 1, light, kBehind).Turn(90).Stretch(20, 1.6f).Bloom(1, 1.4f, 0.4f, kBurstSeconds);
  Shape(root, "impact_8", 5.5f, kWhite, kInFront).Bloom(1, 0, 0.25f, kBurstSeconds);
  Shape(root, "ring", 7, kGoldLight, kInFront).Bloom(0.3f, 1, 0.42f, kBurstSeconds);
  // Each angle gives both the bolt's place, 2 units out, and its turn, so the bolts point away
  // from the hero. The gaps are uneven on purpose of looks: 55, 65, 65, 115 and 60 degrees.
  for (const float angle : {20.f, 75.f, 140.f, 205.f, 320.f}) {
    const Vec2 place = Direction(angle) * 2.f;
    Shape(root, "lightning", 2.4f, Pale(light), kInFront)
        .At(place.x, place.y)
        .Turn(angle)
        .Bloom(0.7f, 1.1f, 0.35f, kBurstSeconds);
  }
  return root;
}

// Reads the Skeleton from the view's own object, so the figure must have been added before this is
// called.
Ref<Object> Bubble(Ref<PlayerView> view, Color light) {
  const auto bubble = Unlit(view->Self(), "Shield");
  bubble->Add<BoneFollower>(view->Self()->Get<Skeleton>(), "root");
  HitCircle(bubble, "", layers::kShield, 1.6f)->isSwept = false;
  bubble->Add<AudioSource>()->clip = AudioClip("sound/shield_loop");
  const auto shield = bubble->Add<ShieldCollision>();
  shield->playerView = view;
  const Piece skin = Shape(bubble, "shield", 3.6f, Pale(light, 0.3f), kInFront).At(0, 0.1f).Appear(0.25f);
  // It flutters through its last second.
  Play(bubble, 0.25f, true, [shield, picture = skin.Picture()](float t) {
    // The cosine swings the alpha between 0.9, which is also the steady value, and 0.2, once every
    // 0.25 seconds, so about four dips fit into that second. The time left is read anew at each
    // step, so a shield whose time is extended turns steady again.
    picture->SetAlpha(shield->timeShield - shield->sec < 1 ? 0.55f + 0.35f * std::cos(2 * kPi * t) : 0.9f);
  });
  return bubble;
}

// The hit circle and the slash share one parent and the same `seconds`, which keeps the hit and
// its picture together when a row of kBlows is retimed.
Ref<Object> Limb(Ref<Object> hero, const Blow& blow, Color light) {
  const auto limb = Unlit(hero, "Blow", {-0.3f, blow.height});
  StrikeAt(HitCircle(limb, tags::kHeroMelee, layers::kHeroShot, 0.9f), {blow.seconds});
  Shape(limb, "slash", 2.1f, Pale(light, 0.35f)).Turn(blow.turn).Bloom(0.7f, 1.2f, 0.2f, blow.seconds);
  return limb;
}

// The sine moves the hand between 0.8 and -1.8. It begins and ends each 1.8 second round at -0.5,
// so the loop shows no jump.
Ref<Object> GuideHand(Ref<Object> hero) {
  const auto hand = Unlit(hero, "GuideHand");
  const auto picture = Anchor(hand, "Hand");
  picture->Add<SpriteRenderer>(Sprite("ui/hand"), order::kHealthBar);
  Play(hand, 1.8f, true, [picture](float t) {
    picture->SetLocalPosition({0.5f, 1.3f * std::sin(2 * kPi * t) - 0.5f, 0});
  });
  return hand;
}

// The order matters: the skeleton comes first because the flash, the ghost, the hand glows and the
// bubble all use it, and the view comes before everything that is stored in it or points back to
// it.
void BuildHero(Ref<Object> hero, const HeroLook& look) {
  const auto figure = hero->Add<Skeleton>(look.rig);
  figure->sortingOrder = order::kHero;
  PreloadFigure(hero, look.rig);
  hero->Add<HitFlash>(figure, kHurtTint);

  const auto view = hero->Add<PlayerView>();
  view->handlerPlayer = hero->Add<HandlerPlayer>();
  view->masklayer = kMoveZoneLayer;
  view->speed_Move = 3.75f;
  view->capsulecoll = Body(hero, layers::kHero, kBodySize);
  view->skeletonGhost = hero->Add<SkeletonGhost>(figure);
  view->skeletonGhost->color = look.light.WithAlpha(0.55f);
  view->skeletonGhost->sortingOrder = order::kHero - 1;
  // With a life of 0.16 seconds, this interval keeps four or five ghosts visible at a time.
  view->skeletonGhost->intervalSeconds = 0.035f;
  view->skeletonGhost->lifeSeconds = 0.16f;

  view->posPet = Anchor(hero, "Pet", {-1.8f, 1.7f});
  view->posCenterHand = Anchor(hero, "CenterHand", {0.5f, 0.4f});
  view->posHandSkill = Anchor(hero, "HandSkill", {1.2f, 0.4f});
  view->posSkillKi = Anchor(hero, "SkillKi", {0.9f, 2.3f});
  view->posSkillFinal = Anchor(hero, "SkillFinal", {1.8f, 0.4f});

  // This glow isn't stored in the view, unlike the lights below, so the view has no field through
  // which to switch it.
  Light(hero, "glow", 3.6f, look.light.WithAlpha(0.3f), kBehind);
  view->eff_HandL = HandGlow(figure, "hand_back", 0.6f, look.light);
  view->eff_HandR = HandGlow(figure, "hand", 0.85f, look.light);
  view->eff_VanNC = Aura(hero, look.light);
  view->eff_TuSkill = Charge(hero, look.light);
  view->eff_lighting = Ascension(hero, look.light);
  view->eff_khienbaove = Bubble(view, look.light);
  for (const Blow& blow : kBlows) (*view).*blow.limb = Limb(hero, blow, look.light);
  view->obj_Tutorial = GuideHand(hero);
}

}  // namespace

// Hero numbers start at 1. `at` throws for a number outside the table, and that covers 0 as well,
// since 0 - 1 wraps to a huge index.
Color HeroLight(Hero hero) { return kLooks.at(static_cast<std::size_t>(hero) - 1).light; }

// Needs a live GameView whose character is already set; the id is cast without a range check.
Hero FightingHero() { return static_cast<Hero>(GameView::instance->character.id); }

std::vector<Template> HeroTemplates() {
  // Slot 0 stays an empty template, so that a hero number can be used as the index directly.
  std::vector<Template> heroes(1);
  // The builder keeps a reference to its row and may run much later. That holds because kLooks has
  // static storage; a local table would leave it dangling.
  for (const HeroLook& look : kLooks)
    heroes.emplace_back(look.name, [&look](Ref<Object> hero) { BuildHero(hero, look); });
  return heroes;
}

}  // namespace dusk
