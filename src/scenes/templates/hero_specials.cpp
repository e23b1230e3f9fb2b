// The two specials and the final of each hero family. Every blow of a special deals a fixed share of the hero's ki, so
// what a special is worth is the number of its hit areas and strikes.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "fighters/shots/aimed_shots.h"
#include "fighters/shots/beams.h"
#include "fighters/shots/final_skill.h"
#include "fighters/shots/rotation_effect.h"
#include "fighters/skills/action_skill.h"
#include "fighters/tags.h"
#include "scenes/templates/fx.h"
#include "scenes/templates/hero_templates.h"

namespace dusk {
namespace {

using namespace fx;

// Used for the picture as well as for the hit boxes of Lance and Trident, so what is seen and what
// strikes keep the same length.
constexpr float kRayUnits = 22;

Template Skill(std::string name, void (*build)(Ref<Object>, Color)) {
  // The colour is asked for at each spawn, so a skill takes the light of whoever is fighting then.
  return {std::move(name), [build](Ref<Object> skill) { build(skill, HeroLight(FightingHero())); }};
}

// Hit areas one inside the other: whatever they pass over is struck once by each.
void Shells(Ref<Object> parent, std::string_view tag, int count, float outerRadius, float gap) {
  // Each shell is an object of its own, so that each counts as a separate hit. Five from 0.85 with
  // a gap of 0.07 have radii 0.85, 0.78, 0.71, 0.64 and 0.57; the outer radius must be larger than
  // the gaps taken together.
  for (int i = 0; i < count; ++i) {
    HitCircle(Anchor(parent, "Shell"), tag, layers::kHeroShot, outerRadius - gap * static_cast<float>(i));
  }
}

// The bright source of a beam, and the streaks that race along it.
void BeamMouth(Ref<Object> parent, float size, Color light) {
  Light(parent, "glow", size * 1.8f, light);
  Shape(parent, "beam_cap", size * 1.3f, light, order::kShot + 3).Spin(500);
  Shape(parent, "core", size * 0.8f, kWhite, order::kShot + 4).Throb(0.12f, 0.08f);
  // Only the set-up of Sparks is used: its burst is zero, and a steady rate takes its place.
  // Direction, spread and drag of zero then keep the streaks straight along +x at an even speed.
  const auto streaks = Sparks(parent, 0, 1, light);
  streaks->sprite = Sprite("fx/speed_line");
  streaks->rate = size * 22;
  streaks->area = {0, size * 1.1f};
  streaks->direction = streaks->spread = streaks->drag = 0;
  streaks->speed = {30, 45};
  streaks->size = {1.5f, 3};
  streaks->endScale = 1;
}

// Rounds off the far end of a beam while it grows.
Ref<Object> BeamHead(Ref<Object> parent, float width, Color light) {
  // Both pictures hang on one anchor, so the caller can move and scale the head as a whole.
  const auto head = Anchor(parent, "Head");
  Shape(head, "beam_cap", width * 1.3f, light, order::kShot + 1);
  Shape(head, "core", width * 0.6f, kWhite, order::kShot + 2);
  return head;
}

// A beam along +x that is there at once, and thins away over `seconds`.
void Ray(Ref<Object> parent, float width, float seconds, Color light) {
  // Band and mouth need separate anchors: the band is scaled differently in length and thickness,
  // which would distort the round mouth.
  const auto ray = Anchor(parent, "Ray"), mouth = Anchor(parent, "Mouth");
  const auto band = [ray](float thickness, Color color, int order) {
    // Centred half its length out, so its near end lies at the origin and scaling the anchor makes
    // the band shoot out from the source instead of growing both ways.
    Shape(ray, "beam", 1, color, order).At(kRayUnits / 2, 0).Stretch(kRayUnits, thickness / 2);
  };
  band(width * 1.7f, light, order::kShot + 1);
  band(width * 0.7f, kWhite, order::kShot + 2);
  BeamMouth(mouth, width * 1.3f, light);
  Shape(parent, "ring", width * 3, Pale(light)).At(0.8f, 0).Stretch(0.35f, 1).Bloom(0.4f, 1.2f, 0.35f);
  const auto head = BeamHead(parent, width * 1.7f, light);
  Play(parent, seconds, false, [ray, mouth, head](float t) {
    // The beam reaches its full length in an eighth of the time, 0.0625 seconds for a Lance. The
    // strength falls slowly at first: half way through it is still 0.875.
    const float strength = 1 - Eased(Ease::InCubic, t), reach = Clamp01(t * 8);
    ray->SetLocalScale({reach, strength, 1});
    mouth->SetLocalScale(strength);
    // Follows the far end of the band, whose length is scaled by the same `reach`.
    head->SetLocalPosition({reach * kRayUnits, 0, 0});
    head->SetLocalScale(strength);
  });
}

// A whirling ball that is one unit across.
void Sun(Ref<Object> ball, Color light) {
  Light(ball, "glow", 2, light.WithAlpha(0.9f));
  Light(ball, "beam_cap", 1.9f, light.WithAlpha(0.6f)).Spin(120);
  // Turns against the halo behind it and much faster, which makes the ball seem to whirl.
  Outlined(ball, "orb", 1.45f, light).Spin(-420);
  Shape(ball, "core", 0.6f, kWhite, order::kShot + 4).Throb(0.1f, 0.15f);
  Shape(ball, "flare", 2.2f, kWhite, order::kShot + 4).Stretch(1, 0.3f).Throb(0.15f, 0.21f);
}

// Hangs the growing ball on a child, so the skill itself keeps its scale.
Ref<KiBlastSkill> Ball(Ref<Object> skill, float fullScale) {
  const auto ball = Anchor(skill, "Ball")->Add<KiBlastSkill>();
  ball->maxScale = fullScale;
  // Starts at one step of growth, so the ball is not seen at full size before KiBlastSkill takes
  // over.
  ball->Self()->SetLocalScale(ball->inc);
  return ball;
}

void Gathering(Ref<Object> skill, Color light) {
  const auto gathering = Anchor(skill, "Gathering");
  Inrush(gathering, 3.6f, light);
  const auto ring = Shape(gathering, "ring", 6, light, order::kShot).Picture();
  Play(gathering, 0.5f, true, [ring, size = ring->Self()->LocalScale()](float t) {
    // The ring closes from 6 units to 1.2, faster and faster, while it gets brighter. Each loop
    // begins at zero alpha, which hides the jump back to full size.
    ring->Self()->SetLocalScale(size * (1 - 0.8f * t * t));
    ring->SetAlpha(t * 0.8f);
  });
}

// Tarok and Brask.

void SunlanceBeam(Ref<Object> beam, Color light) {
  constexpr float kWidth = 2.2f;
  const auto mouth = Anchor(beam, "Mouth");
  BeamMouth(mouth, 2.2f, light);
  const auto line = [beam](Color color, int order) {
    const auto band = Anchor(beam, "Line")->Add<LineRenderer>();
    // The line's points run along its own z, and this quarter turn lays them along the beam's +x.
    // The head relies on it below, where it uses a point's z as its x.
    band->Self()->SetLocalEulerAngles({0, 90, 0});
    band->sprite = Sprite("fx/beam");
    band->color = color;
    band->sortingOrder = order;
    band->startWidth = band->endWidth = kWidth;
    return band;
  };
  const auto body = line(light, order::kShot + 1), core = line(kWhite, order::kShot + 2);
  // Only the body is driven by the animator. Core, mouth and head are derived from it in the loop
  // below, so they cannot drift apart from it.
  body->Self()->Add<LineBeamAnimator>();
  const auto head = BeamHead(beam, kWidth, light);
  Play(mouth, 0.1f, true, [=](float t) {
    // Held at zero, so a width that runs below it gives no negative scale or line.
    const float width = std::max(body->endWidth, 0.f);
    core->positions = body->positions;
    // The white core flickers between 0.38 and 0.52 of the body's present width.
    core->startWidth = core->endWidth = width * (0.45f + 0.07f * std::sin(2 * kPi * t));
    // The share of the full width: a body that has thinned to 1.1 shows mouth and head at half
    // size.
    mouth->SetLocalScale(width / kWidth);
    head->SetLocalPosition({body->positions.back().z, 0, 0});
    head->SetLocalScale(width / kWidth);
  });
  // Rings further out are smaller and start later, so they seem to run along the beam: the first
  // is 3.5 wide and starts after 0.04 seconds, the last 2.9 after 0.17.
  for (const float x : {1.2f, 3.4f, 5.6f}) {
    Shape(beam, "ring", 4 - x * 0.2f, Pale(light), order::kShot + 3)
        .At(x, 0)
        .Stretch(0.3f, 1)
        .Bloom(0.4f, 1.1f, 0.6f, x * 0.03f);
  }

  const auto area = HitBox(beam, tags::kHeroSpecial1, layers::kHeroShot, {24, 1.9f});
  // Four windows make four blows. Adding or removing a time changes what the special deals.
  StrikeAt(area, {0.14f, 0.3f, 0.46f, 0.62f});
  // The same box is handed to Sunlance, although StrikeAt already switches it on and off.
  beam->Add<Sunlance>()->boxColl = area;
}

void FallingSun(Ref<Object> skill, Color light) {
  // It grows a fixed step a frame, so a small picture and a large scale make it grow for the whole charge.
  constexpr float kFullScale = 7, kFullUnits = 2.7f;
  Gathering(skill, light);
  // Trail and motes sit on an anchor beside the ball, so its growing scale does not reach them.
  const auto wake = Anchor(skill, "Wake");
  Trail(wake, 3, 0.4f, light.WithAlpha(0.8f));
  Motes(wake, 30, 0.7f, light)->radius = 1.4f;
  const auto ball = Ball(skill, kFullScale)->Self();
  const auto picture = Anchor(ball, "Sun");
  // Cancels the large scale: the picture is 2.7 units across when the ball has grown to 7.
  picture->SetLocalScale(kFullUnits / kFullScale);
  Sun(picture, light);
  // Inside the scaled picture the radii count in ball widths, so the outer shell ends up at 0.85
  // times 2.7, about 2.3 units.
  Shells(picture, tags::kHeroSpecial1, 5, 0.85f, 0.07f);
  // Sits on the ball itself, since its tag differs from that of the shells. It lies outside the
  // scaled picture, so the radius makes up for the scale: about 0.19, which at scale 7 is 1.35,
  // half the ball's width.
  HitCircle(ball, tags::kHeroSpecial2, layers::kHeroShot, 0.5f * kFullUnits / kFullScale);
}

void Lance(Ref<Object> lance, Color light) {
  Ray(lance, 1.3f, 0.5f, light);
  // Moved out by half its length, so the box begins at the hand like the picture of the ray.
  HitBox(lance, tags::kHeroFinal, layers::kHeroShot, {kRayUnits, 1.4f}, {kRayUnits / 2, 0});
  lance->Add<AudioSource>()->clip = AudioClip("sound/blast_fan");
}

void LanceDance(Ref<Object> skill, Color light) {
  const auto seal = Anchor(skill, "Seal");
  Shape(seal, "rune_ring", 6.6f, light.WithAlpha(0.85f), order::kAura);
  Shape(seal, "rune_ring", 4.2f, kGoldLight.WithAlpha(0.7f), order::kAura).Spin(170);
  // Two factors share one animation: the seal springs open in the first tenth, about 0.4 seconds,
  // and shrinks away in the last sixteenth, about 0.25.
  Play(seal, 3.95f, false,
       [seal](float t) { seal->SetLocalScale(Eased(Ease::OutBack, Clamp01(t * 10)) * Clamp01((1 - t) * 16)); });
  const auto dance = skill->Add<FinalSkill>();
  dance->speedMore = 80;
  dance->dir = -1;
  // A template of its own, from which FinalSkill can take the single lances.
  dance->obj_SkillUntiMate = Skill("Lance", Lance);
}

// Morrin and Oltar.

void Trident(Ref<Object> skill, Color light) {
  // One beam of the three: where it starts, how it is tilted, how thick it looks, and when it
  // strikes.
  struct Prong {
    Vec2 point;
    float angle, width;
    std::vector<float> strikes;
  };
  // The outer two meet the middle one at about the distance of an enemy.
  const Prong prongs[] = {
      {{-0.4f, 1.5f}, -9, 0.6f, {0.15f}}, {{-0.4f, -1.5f}, 9, 0.6f, {0.3f}}, {{0.3f, 0}, 0, 1.1f, {0.03f, 0.42f}}};
  skill->Add<RotationEffect>()->isForPlayer = true;
  const auto laser = skill->Add<LaserSkill>();
  laser->timeAction = 0.12f;
  laser->timeDestroy = 0.7f;
  // The three lists of LaserSkill are filled together, so one index means the same prong in each.
  // Keep one entry per prong in all of them.
  for (const Prong& prong : prongs) {
    const auto emitter = Anchor(skill, "Emitter"), beam = Anchor(emitter, "Beam");
    emitter->SetAngle(prong.angle);
    Shape(emitter, "rune_ring", prong.width * 2.4f, Pale(light, 0.3f)).Stretch(0.4f, 1);
    // Must be off until it fires, because the ray's thinning and the strike times both count from
    // the moment the beam becomes active.
    beam->SetActive(false);
    Ray(beam, prong.width, laser->timeDestroy, light);
    // The box is equally high for all three, however thin the ray looks. The strike times are
    // staggered over the prongs, 0.03, 0.15, 0.3 and 0.42, so no two fall together.
    StrikeAt(HitBox(beam, tags::kHeroSpecial1, layers::kHeroShot, {kRayUnits, 1.7f}, {kRayUnits / 2, 0}),
             prong.strikes);
    const auto animator = emitter->Add<Animator>();
    // May be sampled any number of times, since it sets the same state again.
    animator->AddState(std::string(LaserSkill::kFireState), {.sample = [beam](float) { beam->SetActive(true); }});
    laser->obj_Skills.push_back(emitter);
    laser->lst_PosDir.push_back(prong.point);
    laser->anim.push_back(animator);
  }
}

void RisingMoon(Ref<Object> skill, Color light) {
  // Has to stay the first call: it makes the skill's first child, which the animation below
  // switches by its index.
  Gathering(skill, light);
  const auto moon = Anchor(skill, "Moon");
  Sun(moon, light);
  Shape(moon, "rune_ring", 1.7f, Pale(light), order::kShot + 1).Spin(90);
  // It swells through the charge, and collapses as the wave leaves it.
  Play(moon, 3.4f, false, [skill, moon](float t) {
    // Grows from 0.3 to about 2.3 and is cut back to nothing in the last fourteenth, roughly a
    // quarter of a second.
    moon->SetLocalScale(Lerp(0.3f, 2.3f, Eased(Ease::OutQuad, t)) * Clamp01((1 - t) * 14));
    // Child 0 is the gathering light; it stops after nine tenths, just before the collapse begins.
    skill->Child(0)->SetActive(t < 0.9f);
  });
}

// A circle of light whose line stays thin, however far it spreads.
void WaveFront(Ref<Object> parent, float radius, float width, Color color) {
  constexpr int kSegments = 64;
  const auto front = Anchor(parent, "Front")->Add<LineRenderer>();
  front->sprite = Sprite("fx/beam");
  front->color = color;
  front->sortingOrder = order::kShot + 1;
  front->startWidth = front->endWidth = width;
  // Drops whatever points the renderer starts with, so that the circle holds only its own.
  front->positions.clear();
  // Runs to kSegments inclusive: 65 points for 64 segments, the last on top of the first, which
  // closes the circle.
  for (int i = 0; i <= kSegments; ++i)
    front->positions.emplace_back(Direction(180 + 360.f * i / kSegments) * radius, 0);
}

void MoonTide(Ref<Object> skill, Color light) {
  constexpr int kEchoes = 4;
  constexpr float kEchoGap = 0.11f;
  const auto ring = skill->Add<ShieldSkill>();
  // Starts with no radius at all; ShieldSkill is given this circle and the picture together.
  ring->cir = HitCircle(skill, tags::kHeroSpecial2, layers::kHeroShot, 0);
  ring->spr = Shape(skill, "shock_wave", 2, light.WithAlpha(0.5f), order::kShot).Picture();
  // Fronts and shells become children of this picture and are laid out for a radius of 1, so
  // scaling it spreads them all alike. The zero scale hides them at the start.
  const auto wave = ring->spr->Self();
  wave->SetLocalScale(0);
  WaveFront(wave, 1, 1.1f, kWhite);
  // Echoes lie at radii 0.89, 0.78, 0.67 and 0.56.
  for (int i = 1; i <= kEchoes; ++i) WaveFront(wave, 1 - kEchoGap * static_cast<float>(i), 0.45f, Pale(light, 0.3f));
  // The same count, first radius and gap as the echoes, so each visible line has a hit area on it,
  // and a foe is struck once by each.
  Shells(wave, tags::kHeroSpecial1, kEchoes, 1 - kEchoGap, kEchoGap);
  Shape(skill, "impact_4", 6, Pale(light), order::kShot + 4).Bloom(0.3f, 1.2f, 0.35f, 0.12f);
}

void Eclipse(Ref<Object> skill, Color light) {
  constexpr Color kBladeShade{0.45f, 0.3f, 0.7f, 1};
  Gathering(skill, light);
  const auto ball = Ball(skill, 3.6f);
  ball->isForMorrin = true;
  Sun(ball->Self(), light);
  // The blades hang on their own anchor inside the ball: they grow with it but turn by themselves.
  const auto blades = Anchor(ball->Self(), "Blades");
  for (const float angle : {0.f, 120.f, 240.f}) {
    const Vec2 place = Direction(angle) * 0.5f;
    // The angle that places a blade also turns it, with 25 degrees added, so all three lean the
    // same way round the ball.
    Shape(blades, "crescent", 0.55f, light * kBladeShade, order::kShot + 4).At(place.x, place.y).Turn(angle + 25);
  }
  Play(blades, 0.5f, true, [blades](float t) { blades->SetAngle(-360 * t); });
  // Radii 0.7 down to 0.3 in ball widths, which grow with the ball up to its scale of 3.6.
  Shells(ball->Self(), tags::kHeroFinal, 5, 0.7f, 0.1f);

  const auto seal = Anchor(skill, "Seal");
  Shape(seal, "rune_ring", 3.6f, light, order::kShot).Spin(140);
  Shape(seal, "rune_ring", 2.2f, kGoldLight, order::kShot).Spin(-220);
  Play(seal, 0.3f, false, [seal](float t) { seal->SetLocalScale(Eased(Ease::OutBack, t)); });
  // On the skill and not on the ball, so width and motes keep their size while the ball grows.
  Trail(skill, 3.6f, 0.4f, light.WithAlpha(0.8f));
  Motes(skill, 30, 0.7f, light)->radius = 1.2f;
}

}  // namespace

void FillHeroSkills(ActionSkill& spawner) {
  // Made once and put into both lists, since these templates pick the hero's own style when they
  // are spawned.
  const Template single = SingleShotTemplate(), multi = MultiShotTemplate();
  // Order is part of the contract with the spawner, which gets no names of slots here. Both lists
  // begin alike: first special, single, multi, second special, final; Morrin's has the wave as a
  // sixth.
  spawner.lstSkillRentarok = {Skill("Sunlance", SunlanceBeam), single, multi, Skill("FallingSun", FallingSun),
                              Skill("LanceDance", LanceDance)};
  spawner.lstSkillMorrin = {
      Skill("Trident", Trident),  single, multi, Skill("RisingMoon", RisingMoon), Skill("Eclipse", Eclipse),
      Skill("MoonTide", MoonTide)};
}

}  // namespace dusk
