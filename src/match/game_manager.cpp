/*
 * Sets up a match from the profile and the screen's shape, then keeps its clock, ki and time scale
 * going frame by frame. Start places the fighters before it lets GameView begin, and opens the
 * banner after a delay. Notifications from the guide's tasks open its next steps. The flag
 * isEndGame stops the clock and the regeneration, and RebornHero clears it to resume the fight.
 */
#include "match/game_manager.h"

#include <array>

#include "core/screen/screen_fitting.h"
#include "core/sound/sound_banks.h"
#include "core/util/format.h"
#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/broken_glass_filter.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fighters/hero/player_view.h"
#include "fighters/skills/action_skill.h"
#include "match/buttons/button_manager.h"
#include "match/camera_shake.h"
#include "match/event_animator.h"
#include "match/game_view.h"
#include "match/hud/form_infor.h"
#include "match/hud/form_title.h"
#include "match/result/form_save_me.h"
#include "match/tutorial/guide_tutorial_in_game.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/developer/developer_mode.h"
#include "services/ks_interface.h"

namespace dusk {
namespace {

// World x at which the hero and the enemies wait before they walk in.
struct StartPlaces {
  float heroX, enemyX;
};

// By aspect class, from 1.
constexpr std::array<StartPlaces, 5> kStartPlaces{{{-8, 9.5f}, {-9, 10.5f}, {-10, 11.5f}, {-10, 11.5f}, {-10, 20.5f}}};
// The widest screens share the class of 16:9, and would show the later waves waiting.
constexpr float kWingsDepthUnits = 2.6f;
constexpr float kHomeX = -4;

constexpr float kBannerDelaySeconds = 1.5f;
constexpr float kWalkSecondsPerUnit = 0.08f;
constexpr float kTimeScaleRecoveryPerSecond = 5;
constexpr float kManaRegenShare = 0.015f;
constexpr float kReviveSeconds = 0.8f;
constexpr int kReviveJingle = 5;
constexpr int kCoinsPerLevel = 30;
constexpr int kFirstBeanLimit = 3;
constexpr int kLevelsPerExtraBean = 15;

using Guide = GuideTutorialInGame;

}  // namespace

bool GameManager::IsGuideDone() { return FirstMatchLesson::finished == 1 || FirstMatchLesson::transformTaught == 1; }

bool GameManager::IsGuiding() const { return isNewTutorial && FirstMatchLesson::transformTaught != 1; }

void GameManager::Awake() {
  instance = this;
  if (!configManager) configManager = ConfigManager::instance;
}

void GameManager::Start() {
  // Any other class keeps the default places of the header, -10 and 11.5.
  if (const int aspect = SetAspectRatio::current->indexScreen; aspect >= 1 && aspect <= std::ssize(kStartPlaces)) {
    const StartPlaces& places = kStartPlaces[aspect - 1];
    posStartPlayer = {places.heroX, 0, 0};
    // With a view 20 units wide, the edge gives 10 + 2.6 = 12.6, which replaces the 9.5 of class
    // 1.
    PosStartEnemy = {std::max(places.enemyX, CameraShake::CAMERA_WIDTH / 2 + kWingsDepthUnits), 0, 0};
  }
  posCurrentPlayer = {kHomeX, Random::Between(-2, 1), 0};

  UpdateGold();
  UpdateGem();
  gameView->GameStart();
  StartRoutine(formInfor->IEStartShow(0.3f));
  btnManager->EnableBtnOnstart();
  Invoke("StartGame", kBannerDelaySeconds, [this] { StartGame(); });
  for (const std::string_view name : {kTutorialMoved, kTutorialStruck, kTutorialTransformed}) Subscribe(name);

  // LevelSelected counts from 0, so the first level is worth 30 coins.
  goldLevel = (configManager->LevelSelected + 1) * kCoinsPerLevel;
  SetCountBeans(configManager->Beans);
  // Integer division: a LevelMax of 13 gives 14 / 15 + 3 = 3 paid uses, and 14 gives 4.
  limitUseBeans = (configManager->LevelMax + 1) / kLevelsPerExtraBean + kFirstBeanLimit;
}

void GameManager::Update() {
  if (!isEndGame) TimeGamePlay += Time::Delta();
  // Has to run before the early return below; otherwise a full ki bar would leave the match in
  // slow motion.
  RecoverFromSlowMotion();

  if (!isEndGame && !gameView->isChangeMap) {
    if (gameView->Mana >= gameView->MaxManaPL || Time::Now() - lastTimeManaUpdate <= 1) return;
    RegenerateMana();
  }
  const bool isDeveloper = KS_DevControl::Current && KS_DevControl::Current->devMode;
  if (isDeveloper && Input::Get().GetKeyDown(KeyCode::Space)) isTesting = true;
}

// Slow motion must not follow the player into the next scene.
void GameManager::OnDestroy() { Time::SetScale(1); }

void GameManager::RecoverFromSlowMotion() {
  if (slomoDur > 0) {
    // Counted in real time, since the scaled delta would stretch the hold by the very slowdown it
    // measures.
    slomoDur -= Time::UnscaledDelta();
  } else if (Time::Scale() < 1) {
    // Any scale below 1 climbs back, whoever set it, once slomoDur is spent. From 0.5 this takes a
    // tenth of a real second.
    Time::SetScale(std::min(Time::Scale() + kTimeScaleRecoveryPerSecond * Time::UnscaledDelta(), 1.f));
  }
}

void GameManager::RegenerateMana() {
  // A maximum of 200 gains 3 ki a tick without a teammate's share. The bar is raised by the same
  // share directly, with no notification.
  const float share = kManaRegenShare + moreRegenMP;
  gameView->Mana = std::min(gameView->Mana + gameView->MaxManaPL * share, gameView->MaxManaPL);
  formInfor->img_ManaPL->fillAmount = Clamp01(formInfor->img_ManaPL->fillAmount + share);
  lastTimeManaUpdate = Time::Now();
}

void GameManager::OnNotification(std::string_view name) {
  if (name == kTutorialMoved) {
    StartRoutine(OpenGuideStep(Guide::kTryMove));
  } else if (name == kTutorialStruck) {
    StartRoutine(OpenGuideStep(Guide::kTryMelee));
  } else if (name == kTutorialTransformed) {
    // Set at once, not when the guide opens: it holds the enemies and silences the action buttons
    // during the two seconds of waiting.
    isNewTutorial = true;
    StartRoutine(OpenGuideStep(Guide::kTryTransform));
  }
}

Routine GameManager::OpenGuideStep(int id) {
  co_await Seconds(2);
  if (IsGuideDone()) co_return;  // It was skipped in the meantime.
  // Pulls a guide that is further on back to the move step, but never pushes an earlier one
  // forward.
  if (id == Guide::kTryMove) guide_TutNew->idGuide = std::min<int>(guide_TutNew->idGuide, Guide::kTryMove);
  guide_TutNew->Open();
}

void GameManager::StartGame() {
  formTitle->idTitle = kTitleStart;
  formTitle->Open();
}

void GameManager::UpdateGold() { txt_Gold->text = Utils::ConvertToMoneyString(configManager->Gold); }

void GameManager::UpdateGem() { txtGems->text = Utils::ConvertToMoneyString(configManager->Gem); }

void GameManager::AddCoin(int coins) { configManager->AddGold(coins); }

// Keeps the match's count, the profile and the label equal, so stock changes in a match should go
// through here.
void GameManager::SetCountBeans(int count) {
  countBeans_ = count;
  configManager->Beans = count;
  txt_Beans->text = Utils::ConvertToMoneyString(count);
}

void GameManager::UpdateMana() { PostNotification(kChangeMana); }

void GameManager::UpdateManaRegen() { RefillHero(kChangeMana, kChangeHealth); }

void GameManager::RefillHero(std::string_view firstNotice, std::string_view secondNotice) {
  gameView->Mana = gameView->MaxManaPL;
  gameView->Health = gameView->MaxHealth;
  PostNotification(firstNotice);
  PostNotification(secondNotice);
}

void GameManager::SetNotEnoughMana() {
  formInfor->ShowNotEnoughMana();
  if (!isTesting) soundUI->PlayListSoundUi(SoundUI::kRefuse);
}

void GameManager::SetNameChar(int level) { formInfor->nameChar->text = Tr(Key::Level) + " " + std::to_string(level); }

void GameManager::PlaySlowMotionEffect(float timeScale, float duration) {
  // A later call replaces the scale and the remaining time of an earlier one; they do not add up.
  Time::SetScale(timeScale);
  slomoDur = duration;
}

void GameManager::BrokenGlass() {
  if (KS_Interface::Current->openBroken == 0) return;
  camera_Broken->SetEnabled(true);
  Device::Vibrate();
  After(0.5f, [this] { camera_Broken->SetEnabled(false); });
}

void GameManager::InstanceCoins(const Template& obj, Vec3 point, float t, float timeDestroy) {
  // Captures copies, because the arguments are gone when the delay ends. The lifetime timeDestroy
  // counts from the coin's appearance, not from this call.
  After(t, [=] { Destroy(Instantiate(obj, point), timeDestroy); });
}

Routine GameManager::MoveObjectTodir(Ref<Object> obj, Vec3 dir, int timeDelay, int typesChar) {
  co_await Seconds(static_cast<float>(timeDelay));
  // The fighter may have been destroyed during the wait.
  if (!obj) co_return;
  const float startX = (typesChar == kHero ? posStartPlayer : PosStartEnemy).x;
  // The time follows from the starting place, not from where the object stands now: from -10 to -4
  // is 6 units, or 0.48 seconds.
  MoveTo(obj, dir, std::abs(dir.x - startX) * kWalkSecondsPerUnit).Ease(Ease::InOutQuad).OnComplete(this, [this] {
    // From the second wave on, arriving ends the map change and lets ki regenerate again; the
    // first wave leaves the flag alone.
    if (gameView->WaveCurrent > 1) gameView->isChangeMap = false;
  });
}

void GameManager::RebornHero() {
  formSaveMe->Close();
  // Health and ki are full before the hero is visible again, so the bars fill while the revival
  // effect plays.
  RefillHero(kChangeHealth, kChangeMana);
  const Ref<PlayerView> hero = gameView->playerView;
  gameView->isSkill = false;
  hero->RebornHero();
  Time::SetScale(1);
  gameView->eventAnimator->OnCompleteEff();
  ListSound::Instance()->playSound(ListSound::Instance()->soundUI[kReviveJingle]);
  if (hero->levelTransform > 0) hero->isTransform = false;
  Destroy(Instantiate(gameView->actionSkill->eff_transformKid, hero->posCenterHand->Position()), 2);
  // Until this runs, isEndGame keeps IsFighting false, so beans and action buttons do nothing
  // while the hero is being revived.
  After(kReviveSeconds, [this] {
    gameView->thePlayer->SetActive(true);
    isEndGame = false;
  });
}

// Rounds the pool up to a share boundary. With a maximum of 300 in 3 shares, 40 becomes 100, 140
// becomes 200 and 250 becomes 300.
void GameManager::SetPercentBoss() {
  // Both values are divisors below, directly or through the share, so zero must not get past here.
  if (countPercent_HealthEN <= 0 || gameView->MaxHealthEnemy <= 0) return;
  const auto shares = static_cast<float>(countPercent_HealthEN);
  const float share = gameView->MaxHealthEnemy / shares;
  float& health = gameView->HealthEnemy;
  const float whole = std::floor(health / share);
  if (health < share) {
    health = share;
  } else if (std::fmod(health, share) != 0) {
    // Up to the boundary above. The remainder of a share is no count of shares, and would lift the pool far over
    // the wave's whole health.
    health = share * (whole + 1);
  } else if (whole < shares - 1) {
    // Reached only on an exact boundary: 100 of 300 rises to 200, while 200 and 300 stay as they
    // are.
    health += share;
  }
}

}  // namespace dusk
