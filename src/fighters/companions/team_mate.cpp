/*
 * Moves the companion towards the hero's `posPet` and fires its shots. Nothing moves or shoots
 * until `StartAttack` has set the anchor and started the `Attack` routine. That routine only plays
 * the animation; the shot leaves when the rig's "attack_2" event reaches `HandleEvent`.
 */
#include "fighters/companions/team_mate.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "fighters/hero/player_view.h"
#include "fighters/shots/infor_dame_skill.h"
#include "match/game_view.h"

namespace dusk {
namespace {

constexpr float kFollowUnitsPerSecond = 6;
constexpr float kFirstAttackSeconds = 8;
constexpr int kShortestPauseSeconds = 2, kLongestPauseSeconds = 6;
constexpr float kShotDamage = 20, kShotEndX = 12, kShotSeconds = 0.6f;
constexpr Vec3 kMuzzle{1, 0, 0};

}  // namespace

void TeamMate::Start() {
  ChangeDataAsset(lst_SkeletonData.at(id));
  skeletonAnimation->OnEvent(this, [this](const std::string& event) { HandleEvent(event); });
}

void TeamMate::StartAttack(Ref<PlayerView> hero) {
  if (!hero) hero = GameView::instance->obj_LstPlayer->Child(0)->Get<PlayerView>();
  posPlayer = hero->posPet;
  isStarted = true;
  StartRoutine(Attack());
}

void TeamMate::ChangeDataAsset(std::string_view rig) {
  skeletonAnimation->SetRig(rig);
  skeletonAnimation->SetAnimation("idle", true);
}

void TeamMate::FixedUpdate() {
  if (!isStarted || !posPlayer) return;
  // Only x and y follow the anchor; z is held at 0.
  const Vec3 place{Vec2(posPlayer->Position()), 0};
  Self()->SetPosition(MoveTowards(Self()->Position(), place, kFollowUnitsPerSecond * Time::Delta()));
}

Routine TeamMate::Attack() {
  co_await Seconds(kFirstAttackSeconds);
  // `_timesAttack` may be a fraction, which counts as one more attack: 2.5 gives three, and 0
  // gives none.
  for (int made = 0; static_cast<float>(made) < _timesAttack; ++made) {
    skeletonAnimation->SetAnimation("skill_2", false);
    // The pause runs from the start of the animation, not from its end.
    co_await Seconds(static_cast<float>(Random::Between(kShortestPauseSeconds, kLongestPauseSeconds)));
  }
}

void TeamMate::HandleEvent(std::string_view event) {
  if (event == "to_idle") skeletonAnimation->SetAnimation("idle", true);
  if (event == "attack_2") Shoot();
}

void TeamMate::Shoot() {
  const Ref<Object> shot = Pool::Spawn(lst_objSkill.at(0), Self()->Position() + kMuzzle);
  GiveDamage(shot, kShotDamage);
  // The flight lasts 0.6 seconds whatever its length. The shot came from the pool and goes back
  // there.
  MoveX(shot, kShotEndX, kShotSeconds).Ease(Ease::Linear).OnComplete(shot, [shot] { Pool::Recycle(shot); });
}

}  // namespace dusk
