// The transformation, and how a hero's power grows with it.
#include <array>

#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/hero_sounds.h"
#include "fighters/hero/player_view.h"
#include "fighters/skills/action_skill.h"
#include "match/buttons/button_manager.h"
#include "match/camera_shake.h"
#include "match/event_animator.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hud/form_infor.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"

namespace dusk {
namespace {

constexpr float kShieldSeconds = 3, kButtonRestSeconds = 0.4f;

// Oltar and Brask have few transformations, each worth several of the other heroes'.
constexpr bool Leaps(int hero) {
  return hero == static_cast<int>(Hero::Oltar) || hero == static_cast<int>(Hero::Brask);
}

// Their power by level, and the factor of the step to it. The last entry holds from there on.
struct Leap {
  int power;
  double factor;
};
constexpr std::array<Leap, 5> kLeaps{{{3, 4}, {7, 16}, {10, 8}, {15, 32}, {20, 32}}};

const Leap& LeapAt(int level) { return kLeaps[std::min<std::size_t>(level, kLeaps.size() - 1)]; }

// The levels from which the two last skills can be used.
struct Unlocks {
  int special2, final;
};
constexpr Unlocks kSteadyUnlocks{4, 6}, kLeapingUnlocks{2, 4};

}  // namespace

int HandlerPlayer::GetPow(int _idHero) const {
  return Leaps(_idHero) ? LeapAt(playerView->levelTransform).power : playerView->levelTransform + 1;
}

double HandlerPlayer::GetManaTransform() const {
  return Leaps(ConfigManager::instance->IndexHero) ? LeapAt(playerView->levelTransform).factor : 2;
}

void HandlerPlayer::BeginTransformation() {
  PlayerView& hero = *playerView;
  GameView& fight = *gameView;
  HandlerSoundTu(HeroId(), IsMorrinFamily(HeroId()) ? kChargeLowRoar : kChargeRoar);
  hero.camShake->ShakeCamera(6, 2);
  fight.eventAnimator->OnStartEffLoop();
  hero.ControllerEff(false, false, true, true);
  hero.isTransform = true;
  hero.capsulecoll->SetEnabled(false);
  if (IsOpen(_gameManager->formTuts)) {
    fight.isChangeMap = false;
    _gameManager->formTuts->Close();
  }

  ++hero.levelTransform;
  hero.ChangeAnimation(HeroAnimation::Transform, false);
  fight.MaxHealth = static_cast<float>(GetManaTransform() * fight.MaxHealth);
  fight.Health = fight.Mana = fight.MaxManaPL = fight.MaxHealth;
  hero.OpenShield(kShieldSeconds);
  PostNotification(kChangeMana);
  PostNotification(kChangeHealth);
  _gameManager->buttonManager->btn_Transform->SetUsable(false);
}

void HandlerPlayer::ShowTransformation() {
  const int level = playerView->levelTransform;
  Skeleton& figure = *playerView->skeletonAnimation;
  figure.initialSkinName = "asc_" + std::to_string(level);
  figure.SetSkin(figure.initialSkinName);
  _gameManager->formInfor->ShowPortrait(level);
  _gameManager->SetNameChar(level + 1);
  if (HeroId() <= static_cast<int>(Hero::Tarok) && !GameManager::IsGuideDone()) PostNotification(kTutorialTransformed);

  const Ref<ButtonManager> buttons = _gameManager->buttonManager;
  const Unlocks unlocks = Leaps(HeroId()) ? kLeapingUnlocks : kSteadyUnlocks;
  if (level >= unlocks.special2) buttons->btn_SpecialSkill_2->SetUsable(true);
  if (level >= unlocks.final) buttons->btn_SpecialFinal->SetUsable(true);
  // A delayed call and no routine, so that the button also comes back when the hero falls meanwhile.
  After(kButtonRestSeconds, [this, buttons] {
    buttons->btn_Transform->SetUsable(playerView->levelTransform < ConfigManager::instance->LvChar);
  });
}

}  // namespace dusk
