/*
 * Stages a short fight and drives it from one coroutine. Start builds the scenery and picks a
 * cast, then starts Play, which waits for the dodge, the transformation and the strike in turn
 * before it raises the logo. These steps share the stage, both figures, the cast's light colour
 * and the current headline through members, so Start must have filled them first. Waits count real
 * seconds and the movements run unscaled, which keeps the two in step while game time stands
 * still.
 */
#include "scenes/shared/services/ad_clip.h"

#include <array>

#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/time/random.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

struct Cast {
  const char* hero;
  const char* ascended;  // the skin after the transformation
  Color light;
  const char* enemy;
};

constexpr std::array kCasts{
    Cast{"heroes/tarok", "asc_12", kTeal, "enemies/kind_10"},
    Cast{"heroes/morrin", "asc_12", kRose, "enemies/kind_25"},
    Cast{"heroes/oltar", "asc_5", kGreen, "enemies/kind_23"},
    Cast{"heroes/brask", "asc_5", kBlue, "enemies/kind_12"},
};

constexpr float kFigureScale = 1.7f;
// Doubled, this is also the length of the beam and the distance that the shot and the beaten enemy
// travel, so a change here alters their speed too.
constexpr float kOffStageX = 1500;
constexpr Vec2 kHeroPlace{-560, -110};
constexpr Vec2 kEnemyPlace{560, -110};
constexpr Vec2 kHandOffset{210, 40};
// Lifts the hero from y -110 to 185, while the shot stays level at -110.
constexpr float kDodgePixels = 295;

// The caller chooses only x. The height is the hero's for both figures, which equals the enemy's,
// so each slides in along a level line.
Ref<Skeleton> Actor(Ref<Object> stage, const char* rig, float x) {
  const auto actor = Figure(stage, rig, kFigureScale).At(x, kHeroPlace.y);
  actor->isUnscaled = true;
  return actor;
}

Tween Glide(Ref<Object> object, Vec2 to, float seconds) { return AnchorMoveTo(object, to, seconds).Unscaled(); }

// Crosses the stage once while the clip plays, for a sense of flight.
void Drift(Ref<Object> stage, const char* sprite, Vec2 from, float pixels) {
  // Nearer sprites are given more pixels for the same five seconds, and so pass faster than far
  // ones. The waits of the three acts add up to about 3.2 seconds, so the scenery is still moving
  // when the logo appears.
  Glide(Picture(stage, sprite).At(from.x, from.y), from - Vec2(pixels, 0), 5).Ease(Ease::Linear);
}

}  // namespace

void AdClip::Start() {
  stage_ = Group(Self());
  speaker_ = Self()->Add<AudioSource>();
  Drift(stage_, "scenery/shrine_far", {-620, 170}, 120);
  Drift(stage_, "scenery/tree_far", {330, 210}, 120);
  Drift(stage_, "scenery/pagoda_near", {980, 40}, 320);
  Drift(stage_, "scenery/cloud_near", {-200, -380}, 600);
  Drift(stage_, "scenery/cloud_near", {900, -330}, 700);

  const Cast& cast = Random::Pick(kCasts);
  light_ = cast.light;
  enemy_ = Actor(stage_, cast.enemy, kOffStageX);
  enemy_->flipX = true;
  hero_ = Actor(stage_, cast.hero, -kOffStageX);
  // The skin changes when the animation itself reports the event, not after a timed wait, so the
  // swap stays in step with the pose.
  hero_->OnEvent(this, [this, skin = cast.ascended](const std::string& event) {
    if (event == "transform") hero_->SetSkin(skin);
  });
  StartRoutine(Play());
}

Routine AdClip::Play() {
  // Nothing waits for the entrance. Its 0.4 seconds fit inside the first wait of Dodge, 0.5
  // seconds, so the hero stands in place before the jump moves him again.
  Glide(hero_->Self(), kHeroPlace, 0.4f);
  Glide(enemy_->Self(), kEnemyPlace, 0.4f);
  co_await Dodge();
  co_await Transform();
  co_await Strike();
  ShowLogo();
}

Routine AdClip::Dodge() {
  Announce(Phrase("services.clip_dodge"));
  enemy_->SetAnimation("skill_1", false);
  enemy_->AddAnimation("idle", true);
  co_await RealSeconds(0.5f);

  Sound("enemy_blast");
  const auto shot = Group(stage_).At(kEnemyPlace.x - kHandOffset.x, kEnemyPlace.y);
  Glow(shot, kEmber, 420);
  Picture(shot, "fx/fireball").Tint(kEmber).Scale(2).Mirror();
  Picture(shot, "fx/core").At(-85, 0).Scale(1.6f);
  // From x 350 to -3000 in 1.7 seconds is about 1970 pixels a second. The shot passes the hero at
  // x -560 after some 0.46 seconds, when his 0.35 second rise is over and before he starts down at
  // 0.6.
  Glide(shot, {-2 * kOffStageX, kEnemyPlace.y}, 1.7f).Ease(Ease::Linear);
  hero_->SetAnimation("move_up", true);
  Glide(hero_->Self(), kHeroPlace + Vec2(0, kDodgePixels), 0.35f);
  co_await RealSeconds(0.6f);

  hero_->SetAnimation("move_down", true);
  Glide(hero_->Self(), kHeroPlace, 0.25f);
  co_await RealSeconds(0.25f);
}

Routine AdClip::Transform() {
  Announce(Phrase("services.clip_transform"));
  Sound("transform");
  hero_->SetAnimation("transform", false);
  hero_->AddAnimation("idle_2", true);
  co_await RealSeconds(0.33f);
  Burst("fx/glow", kHeroPlace, light_, 1000);
  Burst("fx/rune_ring", kHeroPlace, light_, 900);
  // Longer than the half second that a burst lasts, so both have faded before the strike begins.
  co_await RealSeconds(0.55f);
}

Routine AdClip::Strike() {
  Announce(Phrase("services.clip_strike"));
  hero_->SetAnimation("skill_4", false);
  hero_->AddAnimation("idle_3", true);
  co_await RealSeconds(0.16f);

  Sound("blast_heavy");
  const Vec2 hand = kHeroPlace + kHandOffset;
  const auto beam = Group(stage_).At(hand.x, hand.y);
  // The pivot on the left edge makes the beam reach to the right from the hand, at (-350, -70).
  Picture(beam, "fx/beam", 2 * kOffStageX, 300).Pivot(0, 0.5f).At(0, 0).Tint(light_);
  Picture(beam, "fx/beam", 2 * kOffStageX, 130).Pivot(0, 0.5f).At(0, 0);
  Picture(beam, "fx/beam_cap", 420).Tint(light_).Pulse(0.08f, 0.2f);
  Picture(beam, "fx/core", 220);
  // Starts the beam flat, so that the next tween opens it from its middle line.
  beam.Self()->SetLocalScale({1, 0, 1});
  ScaleY(beam, 1, 0.12f).Unscaled();
  Burst("fx/impact_8", kEnemyPlace, kGold, 800);
  Glide(enemy_->Self(), {2 * kOffStageX, 300}, 1).Ease(Ease::InQuad);
  RotateBy(enemy_->Self(), {0, 0, -300}, 1).Ease(Ease::InQuad).Unscaled();
  co_await RealSeconds(0.6f);

  ScaleY(beam, 0, 0.15f).Unscaled();
  // Slightly longer than the closing tween, which must be done with the beam before it is
  // destroyed.
  co_await RealSeconds(0.2f);
  Destroy(beam.Self());
}

void AdClip::ShowLogo() {
  Destroy(line_);
  Sound("reveal_done");
  const auto card = Group(stage_).At(300, 40).PopIn();
  Picture(card, "logo/title").Bob();
  Sparkles(card, 700);
  Label(card, Phrase("services.clip_motto"), Style::Title).Size(1040, 90).At(0, -290);
}

void AdClip::Announce(const Phrase& line) {
  Destroy(line_);
  line_ = Label(stage_, Upper(line), Style::Huge).Size(1100, 150).At(80, 330).Tint(kGold).PopIn();
}

void AdClip::Burst(std::string_view sprite, Vec2 at, Color color, float side) {
  // Shown at 0.3 of its side and grown to full size: a burst of 1000 starts 300 wide.
  const auto burst = Picture(stage_, Sprite(sprite), side).At(at.x, at.y).Tint(color).Scale(0.3f);
  ScaleTo(burst, 1, 0.5f).Unscaled();
  FadeTo(burst.Main(), 0, 0.5f).Ease(Ease::InQuad).Unscaled();
}

void AdClip::Sound(std::string_view name) {
  SoundManager::PlaySoundNew(speaker_, AudioClip("sound/" + std::string(name)));
}

}  // namespace dusk
