/*
 * Runs the bubble as a countdown tied to its object being active. Switching it on starts the count
 * and raises the hero's isShield; when timeShield has passed, the object switches itself off, and
 * OnDisable lowers the flag. PlayerView::OpenShield sets the duration before switching it on.
 */
#include "fighters/hero/shield_collision.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "fighters/hero/player_view.h"
#include "fighters/skills/action_skill.h"
#include "fighters/tags.h"
#include "match/game_view.h"

namespace dusk {
namespace {

constexpr float kHumPitch = 0.8f;
constexpr float kBurstSeconds = 0.8f;

}  // namespace

void DownTimeShield::OnEnable() {
  sec = 0;
  check = true;
}

void DownTimeShield::Update() {
  if (!check) return;
  sec += Time::Delta();
  if (sec < timeShield) return;
  sec = 0;
  check = false;
  OnTimeUp();
}

void ShieldCollision::OnEnable() {
  // Sets check again, which the last time-up cleared; without it Update would not count and the
  // bubble would not close.
  DownTimeShield::OnEnable();
  playerView->isShield = true;
  const auto hum = Self()->Get<AudioSource>();
  hum->pitch = kHumPitch;
  hum->loop = true;
  SoundManager::PlaySound(hum);
}

void ShieldCollision::OnDisable() {
  if (playerView) playerView->isShield = false;
}

void ShieldCollision::OnTimeUp() { Self()->SetActive(false); }

void ShieldCollision::OnContact(const Contact& contact) {
  if (!tags::IsEnemyShot(contact.other->tag)) return;
  const Template& burst = playerView->gameView->actionSkill->lstEffHit_Tarok.at(kHeroHitBurst);
  Destroy(Instantiate(burst, {contact.point, 0}), kBurstSeconds);
  // A shot that hangs under another object is left in place.
  if (!contact.other->Parent()) Destroy(contact.other);
}

}  // namespace dusk
