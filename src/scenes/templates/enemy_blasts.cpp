// The enemies' attacks that cover an area: breath, beams, lasers and the nova. Each of them hurts only where it shows.
#include "engine/anim/animator.h"
#include "fighters/shots/beams.h"
#include "fighters/shots/enemy_special1.h"
#include "fighters/shots/rotation_effect.h"
#include "fighters/shots/skill_scale.h"
#include "fighters/tags.h"
#include "scenes/templates/enemy_cast.h"
#include "scenes/templates/fx.h"

namespace dusk {
namespace {

// Warning lines, lasers, breath and beams all derive their length from this, so a sight covers the
// same distance as the attack it announces.
constexpr float kReachUnits = 18;
constexpr float kWarningSeconds = 0.5f;
constexpr float kHurtingShare = 0.6f;  // of a stream's width; the rest is its soft edge
// With a life of 1.1 seconds, Thinning stays at 1 until 0.95, is 0.5 at 1.025 and reaches 0 at
// 1.1.
constexpr float kThinningSeconds = 0.15f;

// A strip of light from its parent's origin along +x.
fx::Piece Strip(Ref<Object> parent, float length, float width, Color color, int order = order::kShot + 2) {
  const fx::Piece strip = fx::Shape(parent, "beam", length, color, order);
  // The picture comes out `length` long with its own proportions, so its height is corrected to
  // `width`. A 4 by 1 sprite at length 18 is 4.5 high; for a width of 1.3 the factor is 1.3 / 18 *
  // 4 = 0.289, and 4.5 * 0.289 = 1.3. The sprite is centred, hence the shift by half its length.
  const Vec2 size = strip.Picture()->sprite.WorldSize();
  return strip.Stretch(1, width / length * size.x / size.y).At(length / 2, 0);
}

// One unit wide, with a white heart.
Ref<Object> Stream(Ref<Object> parent, float length, Color color) {
  // Callers set the real width through the y scale of the returned object, which keeps heart and
  // edge in proportion.
  const auto stream = fx::Anchor(parent, "Stream");
  Strip(stream, length, 1.3f, color);
  Strip(stream, length, 0.5f, fx::Pale(color, 0.85f), order::kShot + 3);
  return stream;
}

Ref<Object> Flare(Ref<Object> parent, float size, Color color) {
  const auto flare = fx::Anchor(parent, "Flare");
  fx::Light(flare, "glow", size * 2.2f, color);
  fx::Shape(flare, "impact_8", size * 1.5f, color, order::kShot + 3).Spin(300);
  fx::Light(flare, "core", size * 0.8f, kWhite, order::kShot + 4).Throb(0.15f, 0.12f);
  return flare;
}

// From 1 down to 0 at the very end of a life.
float Thinning(float elapsed, float seconds) { return Clamp01((seconds - elapsed) / kThinningSeconds); }
// Swings between 0.92 and 1.08, about eight times a second.
float Flicker(float elapsed) { return 1 + 0.08f * std::sin(elapsed * 50); }

// Makes an object's own space that of the field, without moving its children.
class PinToField : public Component {
 public:
  // The children's field positions must be written down before the parent moves, since moving it
  // would carry them along. Local and field positions agree afterwards as long as the object is
  // neither turned nor scaled.
  void Start() override {
    for (const Ref<Object> child : Self()->Children()) child->SetLocalPosition(child->Position());
    Self()->SetPosition({0, 0, 0});
  }
};

// Makes one laser: its sight, stream and hit area, and the animator state that switches between
// them.
void BuildEmitter(LaserSkill& laser, const EnemyAttack& attack) {
  constexpr float kFiringSeconds = 0.6f;
  const float width = attack.data["size"].Float(), seconds = kWarningSeconds + kFiringSeconds;
  const auto emitter = fx::Anchor(laser.Self(), "Emitter");
  emitter->SetAngle(attack.data["angle"].Float());
  const auto area =
      fx::HitBox(emitter, attack.tag, layers::kEnemyBeam, {kReachUnits, width * kHurtingShare}, {kReachUnits / 2, 0});
  const auto sight = BeamSight(emitter, attack.color), stream = Stream(emitter, kReachUnits, attack.color);
  Flare(emitter, 0.8f, attack.color);
  // These stay off until the state is played; its first sample then turns on the sight.
  area->SetEnabled(false);
  sight->SetActive(false);
  stream->SetActive(false);

  const auto animator = emitter->Add<Animator>();
  animator->AddState(std::string(LaserSkill::kFireState),
                     {.seconds = seconds, .sample = [=](float t) {
                        // Of the 1.1 seconds, the first 0.5 show the sight, the stream hurts from
                        // 0.5 to 0.95, and in the last 0.15 it narrows and no longer hurts, as
                        // share has dropped below 1.
                        const float elapsed = t * seconds, share = Thinning(elapsed, seconds);
                        const bool isFiring = elapsed >= kWarningSeconds;
                        sight->SetActive(!isFiring);
                        stream->SetActive(isFiring);
                        stream->SetLocalScale({1, width * share * Flicker(elapsed), 1});
                        area->SetEnabled(isFiring && share == 1);
                      }});
  // Emitter and animator are added together, so the same index in both lists means the same laser.
  laser.obj_Skills.push_back(emitter);
  laser.anim.push_back(animator);
  laser.timeDestroy = seconds;
}

}  // namespace

// Runs along +x. Enemies face left, so users turn it by 180 degrees or mirror it with a scale of
// -1.
Ref<Object> BeamSight(Ref<Object> parent, Color color) {
  const auto sight = fx::Anchor(parent, "Sight");
  Strip(sight, kReachUnits, 0.18f, fx::Pale(color).WithAlpha(0.9f));
  return sight;
}

// Drawn to the right at a third of its reach: `SkillScale` mirrors and stretches it.
Template::Recipe BreathRecipe(const EnemyAttack& attack) {
  return [attack](Ref<Object> shot) {
    const float width = attack.data["size"].Float(), seconds = attack.data["seconds"].Float();
    const auto swell = shot->Add<SkillScale>();
    // maxX is negative, as the breath goes left. At -3, the length is 18 / 3 = 6, and the full
    // scale carries the far end to -18.
    const float length = kReachUnits / -swell->maxX;
    // Spreads the growth over the life without its thinning: for 2.15 seconds that is 3 / 2 = 1.5
    // a second. The attack's seconds must therefore be more than 0.15.
    swell->speedX = -swell->maxX / (seconds - kThinningSeconds);
    swell->maxY = 1;
    shot->SetLocalScale({swell->defaultX, swell->defaultY, 1});
    if (attack.data.Bool("aims", false)) shot->Add<RotationEffect>();
    fx::HitBox(shot, attack.tag, layers::kEnemyBeam, {length, width * kHurtingShare}, {length / 2, 0});

    const auto stream = Stream(shot, length, attack.color), mouth = Flare(shot, width, attack.color);
    const auto head = fx::Anchor(shot, "Head", {length, 0});
    fx::Shape(head, "fireball", width * 2, attack.color, order::kShot + 3).At(-width * 0.4f, 0);
    fx::Light(head, "fireball", width * 2, fx::kGoldLight, order::kShot + 4).At(-width * 0.4f, 0).Throb(0.08f, 0.15f);
    fx::Play(shot, seconds, false, [=](float t) {
      // Mouth and head sit inside the stretched shot, so their x scale is divided by the current
      // stretch to keep them round: at -3 they get a third. The floor of 0.5 keeps them from
      // growing without bound while the breath is still short.
      const float share = Thinning(t * seconds, seconds), stretch = std::max(std::abs(swell->defaultX), 0.5f);
      stream->SetLocalScale({1, width * share * Flicker(t * seconds), 1});
      for (const Ref<Object> end : {mouth, head}) end->SetLocalScale({share / stretch, share, 1});
    });
  };
}

// The far end starts well behind the mouth. While it closes that gap the aim is already fixed and only the sight shows,
// which is the player's time to step aside.
Template::Recipe BeamRecipe(const EnemyAttack& attack) {
  using Beam = Enemy_Special1;
  constexpr float kWarningSteps = kWarningSeconds * 60;
  constexpr float kLineScale = kReachUnits / (Beam::kNearZ - Beam::maxZ);
  // The box reaches from the mouth to twice its offset, so this keeps its end on the line's.
  constexpr float kBoxScale = kLineScale * Beam::value_crease / (2 * Beam::kBoxStep);
  return [attack](Ref<Object> shot) {
    const float width = attack.data["size"].Float();
    const auto mouth = Flare(shot, 0.5f + width * 0.6f, attack.color);
    // After the quarter turn the line's z runs along x, and this offset puts its kNearZ exactly on
    // the mouth.
    const auto line = fx::Anchor(shot, "Line", {-Beam::kNearZ * kLineScale, 0})->Add<LineRenderer>();
    line->Self()->SetLocalEulerAngles({0, 90, 0});
    line->Self()->SetLocalScale(kLineScale);
    // Half a second at 60 steps a second is 30 steps, so the far end begins 30 steps behind the
    // mouth.
    line->positions[0].z = Beam::kNearZ + Beam::value_crease * kWarningSteps;
    line->sprite = Sprite("fx/beam");
    line->sortingOrder = order::kShot + 2;
    line->startWidth = line->endWidth = width * 1.3f;
    line->startColor = line->endColor = attack.color;

    const auto box = fx::HitBox(fx::Anchor(shot, "HitArea"), attack.tag, layers::kEnemyBeam, {0, 0});
    box->Self()->SetLocalScale({kBoxScale, 1, 1});
    // The box starts the same 30 steps back. One step moves its far end by 2 * kBoxStep *
    // kBoxScale, which comes to kLineScale * value_crease, the same as the line's step.
    box->offset.x = Beam::kBoxStep * kWarningSteps;
    const auto beam = shot->Add<Beam>();
    beam->boxColl = box;
    beam->isTarget = attack.data.Bool("aims", false);

    const auto sight = BeamSight(shot, attack.color), heart = fx::Anchor(shot, "Heart"),
               tip = Flare(shot, width, attack.color);
    Strip(heart, 1, 0.5f, fx::Pale(attack.color, 0.85f), order::kShot + 3);
    fx::Play(shot, 2, false, [=](float t) {
      // Length stays 0 until the offset has passed the mouth. Share follows the line's own width,
      // so the other parts thin out together with it.
      const float length = std::max(-2 * box->offset.x * kBoxScale, 0.f),
                  share = Clamp01(line->endWidth / (width * 1.3f));
      line->SetAlpha(length > 0 ? 1 : 0);
      // The sight shoots out to the left within the first tenth of a second (a twentieth of 2) and
      // vanishes once the line begins to thin.
      sight->SetLocalScale({-1, share == 1 ? Clamp01(t * 20) : 0, 1});
      heart->SetLocalScale({-length, width * share * Flicker(t * 2), 1});
      mouth->SetLocalScale(share);
      tip->SetLocalPosition({-length, 0, 0});
      tip->SetLocalScale(length > 0 ? share : 0);
      // Divided by kBoxScale because the box's object is already scaled by it. The centre lies at
      // half the length, so the box spans from the far end to the mouth.
      box->size = {length / kBoxScale, width * kHurtingShare};
      box->SetEnabled(length > 0 && share > kHurtingShare);
    });
  };
}

Template::Recipe LaserRecipe(const EnemyAttack& attack) {
  return [attack](Ref<Object> shot) {
    // Replaces the attack's tag that ShotTemplate has just set on the shot; the attack's tag goes
    // on the emitters' hit areas instead.
    shot->tag = tags::kEnemyCarrier3;
    shot->Add<PinToField>();
    const auto laser = shot->Add<LaserSkill>();
    laser->timeStart = 0.1f;
    laser->timeAction = 0.7f;
    // Each post adds one entry to lst_PosDir and one emitter, so the two lists must grow in step.
    for (const Json& post : attack.data["posts"].Elements()) {
      laser->lst_PosDir.emplace_back(post[0].Float(), post[1].Float());
      BuildEmitter(*laser, attack);
    }
  };
}

// It punishes a hero who stays close. `ShieldSkill` grows the ring to 30, which is scaled down to the attack's size.
Template::Recipe NovaRecipe(const EnemyAttack& attack) {
  return [attack](Ref<Object> shot) {
    const float radius = attack.data["size"].Float();
    shot->tag = tags::kEnemyCarrier3;
    const auto area = fx::Anchor(shot, "HitArea");
    // A radius of 3 gives a scale of 0.1, and a ring grown to 30 then measures 3 on the field.
    area->SetLocalScale(radius / 30);
    const auto nova = shot->Add<ShieldSkill>();
    nova->cir = fx::HitCircle(area, attack.tag, layers::kEnemyBeam, 0);
    nova->spr = fx::Anchor(area, "Ring")->Add<SpriteRenderer>();
    nova->spr->Self()->SetLocalScale(0);
    fx::Shape(nova->spr->Self(), "shock_wave", 2.2f, attack.color);
    fx::Shape(nova->spr->Self(), "rune_ring", 1.6f, fx::Pale(attack.color)).Spin(180);
    // This ring hangs on the shot and not on the scaled area, so its size is in field units and
    // marks how far the nova will reach.
    fx::Shape(shot, "ring", radius * 2.2f, attack.color.WithAlpha(0.5f)).Bloom(1, 1, 0.5f);
    Flare(shot, 1.3f, attack.color);
  };
}

}  // namespace dusk
