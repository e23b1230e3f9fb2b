/*
 * Takes the hero's actions from request to animation. HandlerSkill tests a request against the
 * hero's state flags and then against the ki, and an action that passes sets its own flag, lights
 * the hands and starts an animation at once or through a timed routine. Those flags, kept in
 * PlayerView, are what later requests and the melee routine consult. Special 2 and the final also
 * keep the object they spawn in `gathered_`, for the animation events to release or for
 * AbandonAction to destroy.
 */
#include "fighters/hero/handler_player.h"

#include "core/random/random_by_weight.h"
#include "core/sound/sound_banks.h"
#include "engine/anim/skeleton_ghost.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "fighters/hero/hero_sounds.h"
#include "fighters/hero/player_view.h"
#include "fighters/skills/action_skill.h"
#include "match/camera_shake.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "profile/config_manager.h"

namespace dusk {
namespace {

constexpr float kSpecial1ChargeSeconds = 1.4f, kSpecial2ChargeSeconds = 3, kFinalChargeSeconds = 1.5f;
constexpr float kChargeTimeScale = 0.4f, kChargeSlowSeconds = 1.5f;
constexpr float kMeleeWaitSeconds = 0.02f, kDashSeconds = 0.1f, kMeleeSeconds = 0.65f, kTeleportEffectSeconds = 0.2f;

// The index counts from 1, so 1 reads the first clip of each bank and 0 is not allowed. Both banks
// need a clip at that place.
void PlayHeroSound(const ClipBank& sounds, const ClipBank& voices, int index) {
  const Ref<ListVoice> voice = ListVoice::Instance();
  ListSound::Instance()->playSound(sounds[index - 1]);
  voice->playSound(voices[index - 1]);
  if (voice->audioSource) voice->audioSource->pitch = 1;
}

}  // namespace

void HandlerPlayer::Awake() {
  playerView = Self()->Get<PlayerView>();
  gameView = GameView::instance;
  // A manager that is already set is kept.
  if (!_gameManager) _gameManager = GameManager::instance;
}

void HandlerPlayer::Start() {
  playerView->skeletonAnimation->OnEvent(this, [this](const std::string& event) { HandleEvent(event); });
}

int HandlerPlayer::HeroId() const { return gameView->character.id; }

bool HandlerPlayer::IsMorrin() const { return HeroId() == static_cast<int>(Hero::Morrin); }

const CoreSkill& HandlerPlayer::Record(int skill) const { return gameView->character.lstSkill.at(skill).coreSkill; }

// Each power adds 40 percent to the one before: a base of 100 gives 100 at power 0, 140 at 1 and
// 196 at 2. MultiDamage grows by 30 percent in the same way, to 169 at power 2.
float HandlerPlayer::SingleDamage(int power) const {
  return dameSkillSingle * std::pow(1.4f, static_cast<float>(power));
}

float HandlerPlayer::MultiDamage(int power) const { return dameSkillMuti * std::pow(1.3f, static_cast<float>(power)); }

float HandlerPlayer::ShareOfKi(float percent) const { return gameView->MaxManaPL * percent * 0.01f; }

void HandlerPlayer::DecreaseMana(float mana) {
  // The new value is stored before the notice goes out, so that a receiver reads the reduced ki.
  // Nothing here stops it at 0.
  gameView->Mana -= mana;
  PostNotification(kChangeMana);
}

void HandlerPlayer::HandlerSkill(int index) {
  // The order counts: Pay takes the ki as it checks, so it has to come last, or a refused action
  // would still cost something.
  if (index < kActionSpecial1 || index > kActionFinal || IsRefused(index) || !Pay(index)) return;
  switch (index) {
    case kActionSpecial1: return Special1();
    case kActionSingleShot: return Shoot(HeroAnimation::Single);
    case kActionMultiShot: return Shoot(HeroAnimation::Multi);
    case kActionSpecial2: return Special2();
    case kActionMelee: return Melee();
    case kActionTransform: return BeginTransformation();
    case kActionFinal: return Final();
  }
}

// Leaves out `isAttackMelee` on purpose of its use in Teleport, which asks whether anything other
// than a melee is going on.
bool HandlerPlayer::IsInSkill() const {
  const PlayerView& hero = *playerView;
  return hero.isSpecialSkill || hero.isFinalSkill || hero.isNormalSkill || hero.isTransform;
}

bool HandlerPlayer::IsRefused(int action) const {
  const PlayerView& hero = *playerView;
  // Comes before the guide's rule, so not even the transformation can break into a special or the
  // final.
  if (hero.isSpecialSkill || hero.isFinalSkill) return true;
  // Once the guide has pointed at the transformation, that is all the hero may do until it ends.
  if (_gameManager->isTut_Transform && action != kActionTransform) return true;
  if (action == kActionTransform) {
    // With `LvChar` at 3, a hero at level 2 may still transform and one at level 3 may not.
    return hero.isNormalSkill || hero.isAttackMelee || hero.levelTransform >= ConfigManager::instance->LvChar;
  }
  // Specials and further shots may begin while shots are being fired; melee and the final have to
  // wait. During a melee only another melee is let through, which is how two dashes come to
  // overlap.
  const bool waitsForShots = action == kActionMelee || action == kActionFinal;
  return hero.isTransform || gameView->isChangeMap || (hero.isNormalSkill && waitsForShots) ||
         (hero.isAttackMelee && action != kActionMelee);
}

float HandlerPlayer::KiNeeded(int action) const {
  const int power = GetPow(ConfigManager::instance->IndexHero);
  switch (action) {
    case kActionSpecial1: return ShareOfKi(dameSkillSpecial1);
    // The price follows the damage: a base of 100 at power 2 with a `multimana` of 0.5 needs 98
    // ki. Growing stronger therefore makes each shot dearer too.
    case kActionSingleShot: return SingleDamage(power) * Record(kSkillSingle).multimana;
    case kActionMultiShot: return MultiDamage(power) * Record(kSkillMulti).multimana;
    case kActionSpecial2: return ShareOfKi(dameSkillSpecial2);
    case kActionFinal: return ShareOfKi(dameSkillSpecial3) * Record(kSkillFinal).multimana;
    default: return 0;
  }
}

// False when there is too little ki. Even a skill that costs nothing waits until an overdrawn ki is paid back.
bool HandlerPlayer::Pay(int action) {
  if (action == kActionMelee || action == kActionTransform) return true;
  const float needed = KiNeeded(action);
  if (gameView->Mana < needed) {
    _gameManager->SetNotEnoughMana();
    return false;
  }
  // Special 1 demands more or less than it takes, depending on `multimana`: at 20 percent of 1000
  // ki and a factor of 0.5, 200 must be there and 100 is taken. The other skills already have
  // their factor, if they use one, in KiNeeded.
  const float cost = action == kActionSpecial1 ? needed * Record(kSkillSpecial1).multimana : needed;
  // Testing spares the ki but not the check above.
  if (!_gameManager->isTesting) DecreaseMana(cost);
  return true;
}

void HandlerPlayer::LightHands() {
  playerView->eff_HandL->SetActive(true);
  playerView->eff_HandR->SetActive(true);
}

void HandlerPlayer::Special1() {
  PlayerView& hero = *playerView;
  hero.isSpecialSkill = true;
  HandlerSoundTu(HeroId(), kChargeSpecial1);
  hero.ChangeAnimation(HeroAnimation::ChargeSpecial1, true);
  if (!IsMorrin()) hero.eff_VanNC->SetActive(true);
  hero.eff_TuSkill->SetActive(true);
  LightHands();
  hero.camShake->ShowVeil(true);
  hero.camShake->ShakeCamera(6, 2);
  StartRoutine(PlayLater(kSpecial1ChargeSeconds, HeroAnimation::Special1));
}

// Starts the animation without a charge; the shots themselves leave on its "attack_2" or
// "attack_3" event.
void HandlerPlayer::Shoot(HeroAnimation animation) {
  playerView->isNormalSkill = true;
  LightHands();
  playerView->camShake->ShowVeil(true);
  playerView->ChangeAnimation(animation, false);
}

void HandlerPlayer::Special2() {
  PlayerView& hero = *playerView;
  hero.isSpecialSkill = true;
  hero.ChangeAnimation(HeroAnimation::ChargeSpecial2, true);
  LightHands();
  HandlerSoundTu(HeroId(), kChargeSpecial2);
  if (IsMorrin()) {
    hero.camShake->ShowVeil(true);
  } else {
    StartRoutine(ShakeLater());
    _gameManager->PlaySlowMotionEffect(kChargeTimeScale, kChargeSlowSeconds);
  }
  hero.capsulecoll->SetEnabled(false);
  Burst(kSkillSpecial2, hero.posSkillKi);
  // Has to be copied straight after Burst, while the view still names the object this call made.
  gathered_ = hero.skill;
  StartRoutine(PlayLater(kSpecial2ChargeSeconds, HeroAnimation::Special2));
}

void HandlerPlayer::Melee() {
  PlayerView& hero = *playerView;
  hero.isAttackMelee = true;
  LightHands();
  hero.camShake->ShowVeil(true);
  StartRoutine(Teleport());
}

void HandlerPlayer::Final() {
  PlayerView& hero = *playerView;
  hero.isFinalSkill = true;
  hero.camShake->ShakeCamera(4, 2);
  LightHands();
  hero.camShake->ShowVeil(true);
  hero.capsulecoll->SetEnabled(false);
  // Morrin gathers for 1.5 seconds and lets go on an event, with the sound at that moment. For the
  // other heroes the animation, the object and the sound all start here, and ReleaseFinal has
  // almost nothing left to do.
  if (IsMorrin()) {
    hero.ChangeAnimation(HeroAnimation::ChargeFinal, true);
    HandlerSoundTu(HeroId(), kChargeRoar);
    _gameManager->PlaySlowMotionEffect(kChargeTimeScale, kChargeSlowSeconds);
    Burst(kSkillFinal, hero.posSkillFinal);
    gathered_ = hero.skill;
    StartRoutine(PlayLater(kFinalChargeSeconds, HeroAnimation::Final));
  } else {
    hero.ChangeAnimation(HeroAnimation::Final, true);
    gathered_ = Instantiate(hero.actionSkill->lstSkillRentarok.at(kSkillFinal), hero.posCenterHand->Position());
    HandlerSoundSkill(HeroId(), kSkillSoundFinal);
  }
}

void HandlerPlayer::Burst(int skill, Ref<Object> anchor) {
  playerView->actionSkill->ActionSkill1(HeroId(), skill, anchor->Position(),
                                        static_cast<float>(Record(skill).countAction));
}

Routine HandlerPlayer::PlayLater(float seconds, HeroAnimation animation) {
  co_await Seconds(seconds);
  playerView->ChangeAnimation(animation, false);
}

Routine HandlerPlayer::ShakeLater() {
  co_await Seconds(1);
  playerView->camShake->ShakeCamera(10, 0.5f);
}

// Two dashes may overlap, and the end of the first frees the hero. The second must then leave alone the animation of
// whatever skill has begun since, or that skill would never end.
Routine HandlerPlayer::Teleport() {
  const auto vanish = [this] {
    Destroy(Instantiate(playerView->actionSkill->eff_Teleport, Self()->Position()), kTeleportEffectSeconds);
  };
  // A death before the dash must not send the revived hero to where an earlier one began.
  playerView->posCurrent = Self()->Position();
  co_await Seconds(kMeleeWaitSeconds);
  // Another action may have begun during the short wait; the dash then gives way before it has
  // moved the hero or changed the animation.
  if (IsInSkill()) co_return;
  playerView->skeletonGhost->ghostingEnabled = true;
  vanish();
  MoveTo(Self(), {Vec2(gameView->vt_Atkmelee), 0}, kDashSeconds).Ease(Ease::Linear);
  const bool punches = gameView->rdScript->RandomTwoSetElement(50, 50) == 0;
  BeginStrike(punches ? HeroAnimation::Melee1 : HeroAnimation::Melee2);

  co_await Seconds(kMeleeSeconds);
  vanish();
  // A second dash may still be moving the hero, and its tween would pull against the return.
  Tweens::Kill(Self());
  playerView->ReturnFromMelee();
  if (!IsInSkill()) playerView->ReturnToIdle();
}

// The punches strike with the hands, the kicks with the legs and the last blow of a combo with all four. A strike
// that follows at once begins its blows anew, and has to land by itself for the combo to go on.
void HandlerPlayer::BeginStrike(HeroAnimation strike) {
  // Melee1 gives hands only, Melee2 legs only, and Melee3 differs from both, so it gives all four.
  const bool hands = strike != HeroAnimation::Melee2, legs = strike != HeroAnimation::Melee1;
  gameView->isHitted = false;
  // The old blows are switched off and the hit mark is cleared before the new ones go on, so a
  // contact made on switching on is not wiped out.
  playerView->ControlCollision(false, false, false, false);
  playerView->ControlCollision(hands, hands, legs, legs);
  playerView->ChangeAnimation(strike, false);
}

void HandlerPlayer::AbandonAction() {
  Tweens::Kill(Self());
  Destroy(gathered_);
  // The "transform" event may not come after a death, so the change it would have shown is carried
  // out here.
  if (playerView->isTransform) ShowTransformation();
}

void HandlerPlayer::HandlerBlockStates(int stt) {
  gameView->isBlock = stt != 0;
  playerView->ChangeAnimation(gameView->isBlock ? HeroAnimation::Block : HeroAnimation::Idle1, true);
}

void HandlerPlayer::HandlerSoundSkill(int idHero, int index) {
  // The highest playable id still has sounds; ids above it stay silent.
  if (idHero > kPlayableHeroCount) return;
  const ListSound& sounds = *ListSound::Instance();
  const ListVoice& voices = *ListVoice::Instance();
  if (IsMorrinFamily(idHero)) {
    PlayHeroSound(sounds.Skill_KidTarok, voices.voice_morrin, index);
  } else {
    PlayHeroSound(sounds.skill_newTarok, voices.voice_Skill, index);
  }
}

void HandlerPlayer::HandlerSoundTu(int idHero, int index) {
  if (idHero > kPlayableHeroCount) return;
  const ListVoice& voices = *ListVoice::Instance();
  // Both families share one bank of charge sounds and differ only in the voice.
  PlayHeroSound(ListSound::Instance()->Tu_KidTarok, IsMorrinFamily(idHero) ? voices.voice_tuMorrin : voices.voice_Tu,
                index);
}

}  // namespace dusk
