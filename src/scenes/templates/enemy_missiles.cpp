// The enemies' flying shots.
#include "engine/audio/audio_source.h"
#include "fighters/shots/dragon_skill_shot.h"
#include "fighters/shots/skill_target.h"
#include "fighters/shots/straight_shots.h"
#include "fighters/tags.h"
#include "scenes/templates/enemy_cast.h"
#include "scenes/templates/fx.h"

namespace dusk {
namespace {

// A fan opens until the hero fits between two of its shots.
constexpr float kFanGapUnits = 4, kFanSeconds = 0.6f;
// It is also the measure of the halo, which is drawn 2.2 times this wide, about 2.4 units, so the
// two should change together.
constexpr float kWheelRadiusUnits = 1.1f, kWheelTurnSeconds = 1.4f;
constexpr float kSightUnits = 9;
constexpr float kPictureScale = 1.15f;  // a graze is forgiven
// Passed to Outlined in place of its default heat, so enemy shots and the dragon's head glow warm
// from inside whatever their own colour is.
constexpr Color kHotLight = Color::Hex(0x906828);

// How a picture of "fx/" flies. Lengths are shares of its width.
struct MissileShape {
  // Serves twice: it is matched against "shape" in the data, and it is the sprite's name under
  // "fx/".
  std::string_view name;
  // A share of the data's "size", not of the drawn width, which is 1.15 times larger. A bolt of
  // size 2 is drawn 2.3 units wide and hits within 0.32.
  float hitRadius;
  float heart;  // the white spot in it
  // Zero means that the picture keeps still; only a value above zero starts the spin.
  float spinDegreesPerSecond = 0;
};

constexpr MissileShape kShapes[] = {
    {"bolt", 0.16f, 0.22f},  {"comet", 0.16f, 0.24f},        {"fireball", 0.22f, 0.26f},   {"meteor", 0.2f, 0},
    {"skull", 0.25f, 0},     {"orb", 0.32f, 0.4f, 400},      {"star", 0.36f, 0.3f, 900},   {"crescent", 0.55f, 0},
    {"shard", 0.22f, 0.18f}, {"needle", 0.1f, 0.12f},        {"feather", 0.17f, 0.14f},    {"lightning", 0.13f, 0.16f},
    {"ring", 0.4f, 0.3f},    {"rune_ring", 0.4f, 0.3f, 160}, {"shock_wave", 0.38f, 0.25f},
};

// Returns a reference into the static table, so it stays valid. An unknown name ends in Fail,
// which has to leave the function, since no shape is returned after it.
const MissileShape& ShapeOf(const Json& name) {
  for (const MissileShape& shape : kShapes) {
    if (shape.name == name.String()) return shape;
  }
  name.Fail("is no shape of a shot");
}

// Turns a picture the way it is being carried, which the shots' behaviours leave undone.
class FaceTravel : public Component {
 public:
  // Starts again from the present place each time it is enabled, so a jump made while it was off
  // is not taken for a step.
  void OnEnable() override { last_ = Vec2(Owner().Position()); }
  // Measures after the frame's ordinary updates have moved the object, whichever behaviour or
  // formation did it.
  void LateUpdate() override {
    const Vec2 step = Vec2(Owner().Position()) - last_;
    // Without a step there is no direction to read, so the last angle is kept.
    if (step != Vec2(0)) Owner().SetAngle(AngleOf(step));
    last_ += step;
  }

 private:
  Vec2 last_{0};
};

// Layers hang on two anchors. "Look" carries the travel angle and "Figure" the spin, because both
// are set as absolute angles and would overwrite each other on one object. The hit circle sits on
// the missile itself and is touched by neither.
void DressMissile(Ref<Object> missile, const EnemyAttack& attack, const MissileShape& shape) {
  const float size = attack.data["size"].Float(), radius = size * shape.hitRadius;
  // A third skill is not to be shot down.
  fx::HitCircle(missile, attack.tag, attack.tag == tags::kEnemySpecial ? layers::kEnemyBeam : layers::kEnemyShot,
                radius);
  // The cap matters only for big shots: a radius of 0.5 gives a trail 0.8 wide, while 0.6 would
  // give 0.96 and is held at 0.9.
  fx::Trail(missile, std::min(radius * 1.6f, 0.9f), 0.22f, attack.color.WithAlpha(0.8f));
  fx::Motes(missile, 14, 0.2f + radius * 0.4f, attack.color);

  const auto look = fx::Anchor(missile, "Look");
  fx::Light(look, "glow", 0.9f + radius * 3, attack.color.WithAlpha(0.75f));
  const auto figure = fx::Anchor(look, "Figure");
  figure->SetLocalScale({1, -1, 1});  // upright once it is turned to the left
  fx::Outlined(figure, shape.name, size * kPictureScale, attack.color, kHotLight);
  if (shape.heart > 0) fx::Light(look, "core", size * shape.heart, kWhite, order::kShot + 4).Throb(0.15f, 0.2f);
  if (const float spin = shape.spinDegreesPerSecond; spin > 0) {
    // The speed becomes the length of one looped turn: 400 degrees per second make a turn of 0.9
    // seconds.
    fx::Play(figure, 360 / spin, true, [figure](float t) { figure->SetAngle(360 * t); });
  }
  // The sight is mirrored, squeezed to a hairline and centred half its length ahead, so it reaches
  // from the missile 9 units forward. As a child of the look it swings round with the travel
  // direction.
  if (attack.data.Bool("sight", false)) {
    fx::Shape(look, "trail", kSightUnits, fx::Pale(attack.color).WithAlpha(0.5f), order::kShot + 1)
        .Stretch(-1, 0.02f)
        .At(kSightUnits / 2, 0);
  }
  // Faces left until the first step is measured; after that FaceTravel sets the angle.
  look->SetAngle(180);
  look->Add<FaceTravel>();
  // Only the look grows in, so the hit area has its full radius from the start.
  fx::Play(look, 0.12f, false, [look](float t) { look->SetLocalScale(Lerp(0.3f, 1.f, t)); });
}

// Without "fan" or "wheel" the shot itself is the missile. Otherwise it is only a carrier: each
// missile is a child with its own hit circle and look, and moves in local space on top of the
// carrier's motion.
void AddFormation(Ref<Object> shot, const EnemyAttack& attack, const MissileShape& shape) {
  const int fan = attack.data.Int("fan", 0), wheel = attack.data.Int("wheel", 0);
  if (fan + wheel == 0) return DressMissile(shot, attack, shape);
  for (int i = 0; i < fan + wheel; ++i) {
    const auto missile = fx::Anchor(shot, "Missile");
    DressMissile(missile, attack, shape);
    const auto place = static_cast<float>(i);
    if (fan > 0) {
      // Places are spread evenly about the middle: a fan of 3 opens to heights -4, 0 and 4, a fan
      // of 2 to -2 and 2.
      const float height = (place - static_cast<float>(fan - 1) / 2) * kFanGapUnits;
      fx::Play(missile, kFanSeconds, false, [=](float t) { missile->SetLocalPosition({0, height * t, 0}); });
    } else {
      // Each missile starts at its own share of the circle. In a wheel of 3 they begin at 0, 120
      // and 240 degrees, and since all turn at one rate the gaps stay equal.
      fx::Play(missile, kWheelTurnSeconds, true, [=, start = place / static_cast<float>(wheel)](float t) {
        missile->SetLocalPosition({Direction(360 * (start + t)) * kWheelRadiusUnits, 0});
      });
    }
  }
}

// Puts the motion on the shot, so a formation moves as one. "speed" is read for all motions,
// "sway" only for "wave".
void AddMotion(Ref<Object> shot, const Json& data) {
  const std::string motion = data["motion"].String();
  const float speed = data["speed"].Float();
  if (motion == "straight") {
    const auto mover = shot->Add<WaveLinearShot>();
    mover->MoveSpeed = speed;
    mover->notChangeScale = true;
  } else if (motion == "drift") {
    shot->Add<MoveLinearShot>()->moveSpeed = speed;
  } else if (motion == "wave") {
    const auto mover = shot->Add<SinWaveShot>();
    mover->MoveSpeed = speed;
    mover->frequency = 5;
    mover->magnitude = data["sway"].Float();
  } else if (motion == "aimed" || motion == "spray" || motion == "rain") {
    const auto mover = shot->Add<SkillTarget>();
    // This behaviour takes a time, not a speed, so the value is inverted: speed 2 gives 0.5. The
    // speed must not be zero here.
    mover->timeBasic = 1 / speed;
    // "aimed" is the case in which both flags stay false.
    mover->isSkillRight = motion == "spray";
    mover->isDown = motion == "rain";
  } else {
    data["motion"].Fail("is no motion of a shot");
  }
}

}  // namespace

Template::Recipe MissileRecipe(const EnemyAttack& attack) {
  // The shape is looked up while the recipe is made, so an unknown one fails before a shot is
  // spawned, whereas the motion is checked when the recipe runs. The attack is copied, but its tag
  // is a view whose text must outlive the recipe.
  return [attack, shape = ShapeOf(attack.data["shape"])](Ref<Object> shot) {
    AddMotion(shot, attack.data);
    AddFormation(shot, attack, shape);
    // The halo belongs to the shot, not to a missile, so there is one in the middle of a
    // formation.
    if (const auto halo = attack.data.Find("halo")) {
      fx::Shape(shot, halo->String(), kWheelRadiusUnits * 2.2f, fx::Pale(attack.color).WithAlpha(0.7f))
          .Appear(0.3f)
          .Spin(-120);
    }
  };
}

// It weaves too fast to be dodged, so it is a phantom until it dives.
Template::Recipe DragonRecipe(const EnemyAttack& attack) {
  return [attack, size = attack.data["size"].Float()](Ref<Object> shot) {
    shot->SetAngle(180);
    const auto dragon = shot->Add<DragonSkillShot>();
    dragon->isForBoss = true;
    dragon->flySpeed = 2;
    dragon->audioSource = shot->Add<AudioSource>();
    dragon->audioSource->clip = AudioClip("sound/dragon");
    // The reference is kept because the head's animation below switches this area on and off.
    const auto bite = fx::HitCircle(shot, attack.tag, layers::kEnemyBeam, size * 0.25f);

    fx::Trail(shot, size * 0.6f, 0.45f, attack.color);
    fx::Trail(shot, size * 0.2f, 0.35f, fx::Pale(attack.color));
    fx::Motes(shot, 40, 0.5f, attack.color);
    fx::Light(shot, "glow", size * 1.6f, attack.color.WithAlpha(0.7f));
    const auto head = fx::Anchor(shot, "Head");
    fx::Outlined(head, "dragon_head", size, attack.color, kHotLight);
    // The loop serves as a call per frame and ignores the time. It follows isOut: until that is
    // set the bite is off and the solid layers are half faded, while additive ones keep full
    // strength.
    fx::Play(head, 1, true, [=](float) {
      bite->SetEnabled(dragon->isOut);
      for (const auto layer : head->GetAllInChildren<SpriteRenderer>())
        layer->SetAlpha(dragon->isOut || layer->additive ? 1 : 0.55f);
      // Mirrors the head when the shot points left; otherwise the turn would leave it upside down.
      head->SetLocalScale({1, shot->Right().x < 0 ? -1 : 1, 1});
    });
  };
}

}  // namespace dusk
