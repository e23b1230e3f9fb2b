// What the events of the hero's animations set off.
#include "core/sound/sound_banks.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/hero_sounds.h"
#include "fighters/hero/player_view.h"
#include "fighters/shots/aim.h"
#include "fighters/shots/aimed_shots.h"
#include "fighters/skills/action_skill.h"
#include "match/camera_shake.h"
#include "match/event_animator.h"
#include "match/game_view.h"

namespace dusk {
namespace {

// The children of what special 2 and Morrin's final gather.
enum GatheredPart { kCharge, kFinalBall, kSpecial2Ball, kFinalSeal = kSpecial2Ball };

// Plays the blast without a voice and from the same bank for every hero, unlike HandlerSoundSkill.
// The index counts from 1 here too.
void PlayBlast(int index) { ListSound::Instance()->playSound(ListSound::Instance()->Skill_KidTarok[index - 1]); }

void Hide(Ref<Image> picture) {
  if (picture) picture->Self()->SetActive(false);
}

}  // namespace

void HandlerPlayer::HandleEvent(std::string_view event) {
  if (event == "to_idle") return EndSkill();
  if (event == "attack_1") return ReleaseSpecial1();
  if (event == "attack_2") return ReleaseShots(kSkillSingle);
  if (event == "attack_3") return ReleaseShots(kSkillMulti);
  if (event == "attack_4") return ReleaseSpecial2();
  if (event == "attack_skill_more") return ReleaseFinal();
  if (event == "transform") return ShowTransformation();
  // BeginStrike cleared `isHitted`, so if it is set now, the strike just shown has landed.
  if (event == "change_melee_2") return ContinueCombo(HeroAnimation::Melee2, gameView->isHitted);
  if (event == "change_melee_3") {
    if (!playerView->isSpecialSkill) Time::SetScale(1);
    // During a special the last strike follows even without a hit, and the time scale is left as
    // it is.
    return ContinueCombo(HeroAnimation::Melee3, playerView->isSpecialSkill || gameView->isHitted);
  }
  if (event == "tu_skill") gameView->isSkill = true;
}

void HandlerPlayer::EndSkill() {
  // Only forgets the object and does not destroy it: what was released flies on, and a later
  // AbandonAction must not take it away.
  gathered_ = nullptr;
  playerView->ReturnToIdle();
  gameView->eventAnimator->OnCompleteEff();
  // Ends slow motion that may still be running from the charge.
  Time::SetScale(1);
}

void HandlerPlayer::ReleaseSpecial1() {
  PlayerView& hero = *playerView;
  hero.camShake->ShakeCamera(6, 2);
  hero.eff_VanNC->SetActive(false);
  if (!IsMorrin()) hero.eff_TuSkill->SetActive(false);
  PlayBlast(kSkillSoundSpecial1);
  hero.actionSkill->ActionSkillRotation(HeroId(), kSkillSpecial1, hero.posCenterHand->Position() + Vec3(1, 0, 0),
                                        static_cast<float>(Record(kSkillSpecial1).countAction),
                                        static_cast<float>(hero.AngleSkill()));
}

void HandlerPlayer::ReleaseShots(int skill) {
  HandlerSoundSkill(HeroId(), kSkillSoundShot);
  playerView->eff_HandR->SetActive(true);
  Burst(skill, playerView->posHandSkill);
}

void HandlerPlayer::ReleaseSpecial2() {
  PlayerView& hero = *playerView;
  PlayBlast(kSkillSoundFinal);
  Hide(gameView->img_Tarok);
  // The whole Morrin family releases a wave here that is removed after 1 second, and returns
  // without touching `gathered_`; only the other heroes send a gathered ball on its way.
  if (IsMorrinFamily(HeroId())) {
    hero.camShake->ShakeCamera(40, 2);
    Destroy(gameView->obj_tu, 2);
    Destroy(Instantiate(hero.actionSkill->lstSkillMorrin.at(kSkillSpecial2Wave), hero.posSkillKi->Position()), 1);
    return;
  }
  if (gathered_) {
    // Taken once, so that the enemy's record and the ball share one point.
    const Vec3 target = AimPoint();
    gathered_->Child(kCharge)->SetActive(false);
    if (const Ref<Object> enemy = aim::FirstEnemy()) enemy->Get<EnemyView>()->posSkillSpecialHeroes = target;
    gathered_->Child(kSpecial2Ball)->Get<KiBlastSkill>()->StartMove(target);
  }
  hero.camShake->ShakeCamera(4, 2);
}

void HandlerPlayer::ReleaseFinal() {
  Hide(gameView->img_Morrin);
  // For the other heroes the final was already spawned when it began, so hiding the picture is all
  // that remains.
  if (!IsMorrin()) return;
  HandlerSoundSkill(HeroId(), kSkillSoundFinal);
  if (!gathered_) return;
  gathered_->Child(kCharge)->SetActive(false);
  // This is child 2, the place where special 2 keeps its ball. In the final it is hidden, and
  // child 1 is the one that flies.
  gathered_->Child(kFinalSeal)->SetActive(false);
  const auto ball = gathered_->Child(kFinalBall)->Get<KiBlastSkill>();
  ball->StartMove(AimPoint());
  ball->ScaleObject();
  playerView->camShake->ShakeCamera(20, 2);
}

// A strike that missed ends the combo; the hero waits beside the enemy until the dash takes it back.
void HandlerPlayer::ContinueCombo(HeroAnimation strike, bool goesOn) {
  // Neither the flags nor the blows are touched here; Teleport still runs and brings the hero back
  // when its wait is over.
  if (!goesOn) return playerView->ChangeAnimation(HeroAnimation::Idle1, true);
  BeginStrike(strike);
}

// Beyond the right edge, in line with the first enemy.
Vec3 HandlerPlayer::AimPoint() const {
  constexpr float kOvershootUnits = 4;
  // The target lies out of view: with the right edge at x = 9, it is at x = 13.
  const float x = aim::View().max.x + kOvershootUnits;
  const Ref<Object> enemy = aim::FirstEnemy();
  // Without an enemy the height is drawn at random between -3 and 2, so two calls can give
  // different points.
  return enemy ? aim::LinePoint(Self()->Position(), enemy->Position(), x) : Vec3(x, Random::Between(-3, 2), 0);
}

}  // namespace dusk
