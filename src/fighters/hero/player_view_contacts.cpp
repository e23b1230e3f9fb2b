// What touches the hero: enemy shots and pick-ups.
#include <array>

#include "core/sound/sound_banks.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/hero/player_view.h"
#include "fighters/hit_flash.h"
#include "fighters/shots/aim.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/skills/action_skill.h"
#include "fighters/tags.h"
#include "match/camera_shake.h"
#include "match/event_animator.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "profile/config_manager.h"

namespace dusk {
namespace {

// This shot takes its strength from the first enemy, whoever fired it.
constexpr std::string_view kRivalShot = "cinder2_tarokboss";

// Shots that fly on after a hit, by their tag and a part of their name.
constexpr std::pair<std::string_view, std::string_view> kPiercingShots[] = {
    {tags::kEnemySingle, "effect7_tibbs"},  {tags::kEnemySingle, "skill1_Drumm"},
    {tags::kEnemySingle, "skill1_Vossel"},  {tags::kEnemySingle, "skill1_nerra"},
    {tags::kEnemySingle, "skill_1_lomlom"}, {tags::kEnemyMulti, "skill2_boss1"},
    {tags::kEnemyMulti, kRivalShot},
};

// By hero, from Tarok on.
constexpr std::array kCoinPlaces{"GamePlayTarok", "GamePlayMorrin", "GamePlayOltar", "GamePlayBrask"};
constexpr float kBaseCoins = 30, kCoinGrowthPerLevel = 0.1f;
constexpr float kItemShieldSeconds = 15, kItemEffectSeconds = 1;

enum HitSound { kSoundHit, kSoundDown };
constexpr int kVoiceHurt = 0, kVoiceDown = 6;

// The name only has to contain the given part, so a suffix added to a spawned copy does not
// matter.
bool IsKind(const Object& shot, std::string_view tag, std::string_view name) {
  return shot.tag == tag && shot.name.find(name) != std::string::npos;
}

bool Pierces(const Object& shot) {
  return std::ranges::any_of(kPiercingShots, [&](const auto& kind) { return IsKind(shot, kind.first, kind.second); });
}

}  // namespace

bool PlayerView::IsOutOfPlay() const { return gameView->gameManager->isEndGame || gameView->isChangeMap; }

// Shots are passed on even after the end of the match: TakeShot still uses them up, while
// TakeDamage leaves the health alone. Pick-ups are ignored once the hero is out of play.
void PlayerView::OnContact(const Contact& contact) {
  if (tags::IsEnemyShot(contact.other->tag)) {
    TakeShot(contact.other, contact.point);
  } else if (!IsOutOfPlay()) {
    Collect(contact.other, contact.point);
  }
}

void PlayerView::TakeShot(Ref<Object> shot, Vec2 point) {
  // The order matters: an open bubble ends the check before the teammate's chance is rolled. When
  // that roll succeeds, the new bubble already swallows this shot.
  if (gameView->isChangeMap || isShield || (gameView->isShieldPet && CheckOpenShieldPet())) return;
  const Ref<InforDameSkill> carrier = CarrierOf(shot);
  if (!carrier) return Log::Error("the shot {} carries no damage", shot->name);
  // Shots tagged kEnemySpecial stay. Of the others, a shot survives only if it carries the damage
  // itself and is on the piercing list; when the damage sits on another object, that object is
  // destroyed even if the name matches.
  if (shot->tag != tags::kEnemySpecial && (carrier->Self() != shot || !Pierces(*shot))) Destroy(carrier->Self());

  float damage = carrier->damage;
  if (IsKind(*shot, tags::kEnemyMulti, kRivalShot)) {
    // Without an enemy left to ask, the damage of the carrier stands.
    if (const Ref<Object> rival = aim::FirstEnemy()) {
      damage = EnemyDamage(gameView->EN_dameSkill2, rival->Get<EnemyView>()->Mana);
    } else {
      Log::Debug("crash_");
    }
  }
  TakeDamage(damage, point, false);
  PostNotification(kChangeHealth);
}

// Takes the health, breaks the combo and then either ends the match or shows the hit. TakeShot
// passes false for isSpecial; true adds the screen effect and picks the heavier hit effect.
void PlayerView::TakeDamage(float dame, Vec2 point, bool isSpecial) {
  if (IsOutOfPlay()) return;
  // The floor of 0 makes the exact comparison below reliable. For example, 20 health less 35
  // damage gives 0 and not -15. While testing, health stays as it is but the combo and effects
  // still follow.
  if (!gameView->gameManager->isTesting) gameView->Health = std::max(gameView->Health - dame, 0.f);
  gameView->SetCountCombo(0);
  if (gameView->Health == 0) return Die(point);

  if (isSpecial) gameView->eventAnimator->OnStartEff();
  Pool::Spawn(actionSkill->lstEffHit_Tarok.at(isSpecial ? kHeroHitSpecial : kHeroHitPlain), Vec3(point, 0));
  Self()->Get<HitFlash>()->Play();
  // During a special skill the hit is still seen, but its sound and the hurt voice are left out.
  if (isSpecialSkill) return;
  ListSound::Instance()->playSound(ListSound::Instance()->soundHit[kSoundHit]);
  ListVoice::Instance()->playSound(ListVoice::Instance()->voice_hit[kVoiceHurt]);
}

void PlayerView::Die(Vec2 point) {
  GameManager& match = *gameView->gameManager;
  camShake->ShakeCamera(6, 0.5f);
  match.PlaySlowMotionEffect(0.4f, 1.25f);
  ListSound::Instance()->playSound(ListSound::Instance()->soundHit[kSoundDown]);
  ListVoice::Instance()->playSound(ListVoice::Instance()->voice_Skill[kVoiceDown]);
  Instantiate(actionSkill->lstEffHit_Tarok.at(kHeroHitBurst), {point, 0});
  // From here on IsOutOfPlay is true, so a second shot arriving at the same moment cannot run Die
  // again.
  match.isEndGame = true;
  match.SetEndgame();
  ControllerEff(false, false, false, false);
  camShake->ShowVeil(false);
  Self()->SetActive(false);
}

void PlayerView::Collect(Ref<Object> item, Vec2 point) {
  const bool isCoin = item->tag == tags::kItemCoin, isBubble = item->tag == tags::kItemShield;
  const bool heals = item->tag == tags::kItemHealth || item->tag == tags::kItemAll;
  const bool refills = item->tag == tags::kItemMana || item->tag == tags::kItemAll;
  // Anything with another tag must leave here, or it would be destroyed below with a pick-up sound
  // and effect.
  if (!isCoin && !isBubble && !heals && !refills) return;

  if (heals) {
    gameView->Health = gameView->MaxHealth;
    PostNotification(kChangeHealth);
  }
  if (refills) {
    gameView->Mana = gameView->MaxManaPL;
    PostNotification(kChangeMana);
  }
  if (isCoin) CollectCoins();
  if (isBubble) OpenShield(kItemShieldSeconds);

  gameView->gameManager->soundUI->PlayListSoundUi(isCoin ? SoundUI::kCoin : SoundUI::kPickup);
  // Health and ki effects appear on the hero, coin and shield effects where the item was touched.
  const Vec3 place = heals || refills ? Self()->Position() : Vec3(point, 0);
  Destroy(Instantiate(isCoin ? actionSkill->eff_coins : actionSkill->eff_dau, place), kItemEffectSeconds);
  Destroy(item);
}

void PlayerView::CollectCoins() {
  ConfigManager& profile = *ConfigManager::instance;
  const int level = profile.LevelCurrent, hero = profile.IndexHero;
  // Each level adds a tenth of the base: level 5 gives 30 * 5 * 0.1 + 30 = 45 coins.
  const int coins = ToInt(kBaseCoins * static_cast<float>(level) * kCoinGrowthPerLevel + kBaseCoins);
  gameView->gameManager->AddCoin(coins);
  // Heroes count from 1 and the table from 0. The table has four entries, so kPlayableHeroCount
  // must not exceed four unless it grows too. The coins themselves are paid for any hero.
  if (hero >= 1 && hero <= kPlayableHeroCount) profile.AddLogManager(true, coins, kCoinPlaces[hero - 1], 0);
  gameView->gameManager->UpdateGold();
}

}  // namespace dusk
