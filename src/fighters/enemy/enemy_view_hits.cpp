// How an enemy takes the hero's hits, and dies of them.
#include "core/sound/sound_banks.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "fighters/enemy/enemy_sounds.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/player_view.h"
#include "fighters/hit_flash.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/shots/skill_collisio_control.h"
#include "fighters/skills/action_skill.h"
#include "fighters/tags.h"
#include "match/camera_shake.h"
#include "match/event_animator.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hud/enemy_health.h"
#include "profile/config_manager.h"
#include "profile/hero.h"

namespace dusk {
namespace {

constexpr float kShakeDegrees = 6;
constexpr float kShortShakeSeconds = 0.5f, kMeleeShakeSeconds = 2;
constexpr float kSlowMotionScale = 0.3f, kSlowMotionSeconds = 1.25f;
constexpr float kCoinDelaySeconds = 0.5f, kCoinSeconds = 1.5f;

// The defaults describe the plain hit, so `ReactionTo` names only what differs from it.
struct Reaction {
  HitOnEnemy effect = kEnemyHitPlain;
  EnemySound::Effect clip = EnemySound::kHit;
  bool isHeavy = false;    // It shakes the camera and hurts more.
  bool isCentred = false;  // The effect shows on the enemy, not where the shot touched.
};

// The first matching flag wins. A single shot keeps the ordinary `kHit` clip and differs by its
// effect, which depends on the hero's family and shows on the enemy.
Reaction ReactionTo(bool isSpecial, bool isMelee, bool isSingle, bool isFinal, int hero) {
  if (isSpecial) return {.effect = kEnemyHitSpecial, .clip = EnemySound::kHeavyHit, .isHeavy = true};
  if (isMelee) return {.effect = kEnemyHitMelee, .clip = EnemySound::kMeleeHit};
  if (isFinal) return {.effect = kEnemyHitFinal, .clip = EnemySound::kHeavyHit, .isHeavy = true};
  if (isSingle)
    return {.effect = IsMorrinFamily(hero) ? kEnemyHitSingleMorrin : kEnemyHitSingleTarok, .isCentred = true};
  return {};
}

}  // namespace

// The shot's tag selects the branch, and a contact with another tag does nothing. Multi and single
// shots bring their damage with them, while specials, the final and melee take a share of the
// hero's ki. Either way the amount is also left in `dame`.
void EnemyView::OnContact(const Contact& contact) {
  const Ref<Object> shot = contact.other;
  const std::string& tag = shot->tag;
  const auto hero = static_cast<Hero>(gameView->character.id);
  const HandlerPlayer& attacker = *gameView->playerView->handlerPlayer;
  // The whole part is kept as a float, because late transformations deal more than an integer holds.
  const auto carried = [&] { return dame = std::trunc(CarrierOf(shot) ? CarrierOf(shot)->damage : dame); };
  const auto share = [&](float percent) { return dame = attacker.ShareOfKi(percent); };

  if (tag == tags::kHeroMulti) {
    // Read before the shot goes back to the pool, since the amount comes from the shot's carrier.
    const float damage = carried();
    if (hero == Hero::Morrin) Pool::Recycle(shot);
    TakeDamage(damage, contact.point, false, false, false, false);
  } else if (tag == tags::kHeroSingle) {
    TakeDamage(carried(), contact.point, false, false, /*is_Skill2=*/true, false);
    if (const auto control = shot->Get<SkillCollisioControl>()) control->Spend();
  } else if (tag == tags::kHeroSpecial1) {
    TakeDamage(share(attacker.dameSkillSpecial1), contact.point, /*isSpecial=*/true, false, false, false);
  } else if (tag == tags::kHeroSpecial2) {
    TakeDamage(share(attacker.dameSkillSpecial2), contact.point, /*isSpecial=*/true, false, false, false);
    if (hero == Hero::Tarok) camShake->ShakeCamera(kShakeDegrees, kShortShakeSeconds);
    StartRoutine(Stun(shot));
  } else if (tag == tags::kHeroFinal) {
    // The effect appears at the enemy's own position, not at the point of contact.
    TakeDamage(share(attacker.dameSkillSpecial3), Vec2(Self()->Position()), false, false, false, /*isSpecial3=*/true);
  } else if (tag == tags::kHeroMelee) {
    gameView->isHitted = true;  // the strike landed, and the combo goes on
    camShake->ShakeCamera(kShakeDegrees, kMeleeShakeSeconds);
    TakeDamage(share(attacker.dameSkillMelee), contact.point, false, /*isAtkMelee=*/true, false, false);
  }
}

void EnemyView::TakeDamage(float damage, Vec2 point, bool isSpecial, bool isAtkMelee, bool is_Skill2, bool isSpecial3) {
  // The object lasts until the end of the frame, and a second shot of that frame must not kill it again.
  if (isDead_ || gameManager->isEndGame || gameView->isChangeMap) return;
  // While testing or while the fight is held a hit costs no health, but it still counts for the
  // combo and shows its reaction.
  if (!gameManager->isTesting && !gameManager->IsFightHeld()) LoseHealth(damage * gameView->damageFactor);
  if (myHealth) myHealth->SetHealth(heath / healthDefault * 100);
  gameView->SetCountCombo(gameView->CountCombo() + 1);
  // Comes before the death check, so the blow that empties the wave's pool also ends the wave or
  // the match, and the enemy still dies below.
  SettleWave(isSpecial);
  // A dying enemy skips the hit's reaction, as `Die` has its own sounds and effect.
  if (heath <= 0) return Die(point);

  const Reaction reaction = ReactionTo(isSpecial, isAtkMelee, is_Skill2, isSpecial3, configManager->IndexHero);
  Pool::Spawn(lstEffHit.at(reaction.effect), reaction.isCentred ? Self()->Position() : Vec3(point, 0));
  if (reaction.isHeavy) camShake->ShakeCamera(kShakeDegrees, kShortShakeSeconds);
  gameManager->soundEffectEnemy->PlaySound(reaction.clip);
  gameManager->voiceEnemy->PlaySound(reaction.isHeavy ? EnemySound::kBadlyHurt : EnemySound::kHurt);
  if (const auto flash = Self()->Get<HitFlash>()) flash->Play();
}

void EnemyView::LoseHealth(float damage) {
  // Damage beyond what the enemy has left must not drain the pool that it shares with its wave: a
  // hit of 50 on 30 health takes 30 from both.
  damage = std::min(damage, heath);
  heath -= damage;
  float& pool = gameView->HealthEnemy;
  if (pool > 0) pool -= damage;
  // A remainder below 1 counts as nothing. If 0.4 is left in the pool, both it and this enemy go
  // to 0, so a rounding error cannot keep the wave alive.
  if (pool < 1) pool = heath = 0;
}

void EnemyView::RegainHealth(float amount) {
  if (isDead_ || gameManager->isEndGame) return;
  // At 90 of 100, a gain of 25 becomes 10, and the pool receives the same 10.
  amount = std::min(amount, healthDefault - heath);
  heath += amount;
  gameView->HealthEnemy = std::min(gameView->HealthEnemy + amount, gameView->MaxHealthEnemy);
  if (myHealth) myHealth->SetHealth(heath / healthDefault * 100);
}

// Called for each hit that counts. An empty pool wins the match in the last wave and brings on the
// next wave in the others.
void EnemyView::SettleWave(bool isSpecial) {
  const bool isLastWave = gameView->WaveCurrent == gameView->MaxWave;
  if (gameView->HealthEnemy <= 0) return isLastWave ? gameView->WinMatch() : gameView->AdvanceWave();
  if (!isLastWave || !isSpecial) return;
  gameView->eventAnimator->OnStartEff();
  // Slow motion needs less than half of the pool: 40 of 100 brings it, 50 does not.
  if (gameView->HealthEnemy < gameView->MaxHealthEnemy / 2) {
    gameManager->PlaySlowMotionEffect(kSlowMotionScale, kSlowMotionSeconds);
  }
}

void EnemyView::Die(Vec2 point) {
  // Set first: from here on `TakeDamage` and `RegainHealth` return at once, although the object
  // still exists.
  isDead_ = true;
  _coll->SetEnabled(false);
  gameManager->soundEffectEnemy->PlaySound(EnemySound::kBurst);
  gameManager->voiceEnemy->PlaySound(EnemySound::kFall);
  Instantiate(lstEffHit.at(kEnemyHitDeath), Vec3(point, 0));
  gameManager->InstanceCoins(gameView->actionSkill->eff_coins, Vec3(point, 0), kCoinDelaySeconds, kCoinSeconds);
  Destroy(pet);
  // The stun ends with the enemy, and would leave the screen white.
  if (holdsWhitePanel_) ShowWhitePanel(false);
  gameView->OnEnemyDied();
  Destroy(Self());
}

// Holds the enemy still while the blast carries it back.
Routine EnemyView::Stun(Ref<Object> shot) {
  // By the routine's own waits, the stun begins after 0.1 seconds, the white panel stays for 0.95,
  // and the enemy is free again 2.25 seconds after the stun began.
  co_await Seconds(0.1f);
  isHitSpecial = true;
  ShowWhitePanel(true);
  // A glide from `Move` may still be running and would pull against the push. No new one starts,
  // because `isHitSpecial` has stopped the clocks in `Update`.
  Tweens::Kill(Self());
  MoveBy(Self(), {0.5f, 0}, 0.4f).Ease(Ease::Linear);
  co_await Seconds(0.25f);
  gameManager->PlaySlowMotionEffect(kSlowMotionScale, kSlowMotionSeconds);
  co_await Seconds(0.7f);
  ShowWhitePanel(false);
  co_await Seconds(1.3f);
  // The shot may have gone during the waits, so it is tested again. Morrin's is left alone here.
  if (shot && static_cast<Hero>(gameView->character.id) != Hero::Morrin) Destroy(WholeShot(shot));
  isHitSpecial = false;
}

void EnemyView::ShowWhitePanel(bool isShown) {
  // Remembers that this enemy has the panel on, so that `Die` switches it off only in that case.
  holdsWhitePanel_ = isShown;
  gameView->img_PanelWhite->Self()->SetActive(isShown);
}

}  // namespace dusk
