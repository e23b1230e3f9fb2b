/*
 * Runs the first match's guide as a sequence held in idGuide, alternating between typed
 * explanations and tries with the box closed. OnClickNextGuide moves from an explanation to the
 * try, and the next Open moves from the try to the following explanation, so reopening the box
 * counts as finishing the task. Close stops the typing and demonstrations; Finish sets the stored
 * flags and ends the sequence.
 */
#include "match/tutorial/guide_tutorial_in_game.h"

#include <array>

#include "core/sound/sound_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/hero/player_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"

namespace dusk {
namespace {

constexpr std::array kTexts{Key::TutorialGamePlay1, Key::TutorialGamePlay2, Key::TutorialGamePlay3,
                            Key::TutorialGamePlay4, Key::TutorialGamePlay5};
enum TextId { kWelcomeText = 1, kMoveText, kMeleeText, kTransformText, kFarewellText };

constexpr float kHasteSeconds = 0.005f;  // What a tap takes off a letter's time, and the least that is left.
constexpr float kPromptDelaySeconds = 0.4f;
constexpr float kWindUpSeconds = 0.4f, kStrikeSeconds = 0.3f;

// In UTF-8 every byte of a character after its first has 10 as its top bits: "é" is C3 A9, and
// 0xA9 & 0xC0 gives 0x80.
bool ContinuesLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Only Tarok reports his transformation, and only if he owns one; otherwise the guide would wait for ever.
bool CanTryTransforming() {
  const ConfigManager& profile = *ConfigManager::instance;
  return profile.IndexHero == static_cast<int>(Hero::Tarok) && profile.LvChar > 0;
}

}  // namespace

void GuideTutorialInGame::Open() {
  if (idGuide >= kFarewell) return;
  FormBase::Open();
  timeRunText = kLetterSeconds;
  if (!playerView) playerView = GameView::instance->obj_LstPlayer->GetInChildren<PlayerView>();
  if (!enemyView) enemyView = GameView::instance->obj_LstEnemy->GetInChildren<EnemyView>();
  ShowMarkers(false, false);

  // After a try, kTryMove (3) becomes kExplainMelee (4), while the welcome stays at 1. If the
  // player cannot transform, kTryMelee (5) becomes 6 and then 8, the farewell.
  if (idGuide >= kExplainMove) ++idGuide;
  if (idGuide == kExplainTransform && !CanTryTransforming()) idGuide = kFarewell;
  switch (idGuide) {
    case kExplainMelee: return ExplainMelee(0.1f, 1.5f);
    case kExplainTransform: return RenderItem(kTransformText);
    case kFarewell: return RenderItem(kFarewellText);
    default: return RenderItem(idGuide);
  }
}

void GuideTutorialInGame::OnClickNextGuide() {
  GameManager& manager = *GameManager::instance;
  manager.PlayClick();
  // While letters are typed, and in the 0.4 seconds before the prompt, a tap only speeds up the
  // text: 0.02 seconds a letter becomes 0.015, 0.01 and at last 0.005.
  if (isTextRun || !txt_Next->Self()->IsActive()) {
    timeRunText = std::max(timeRunText - kHasteSeconds, kHasteSeconds);
    return;
  }

  timeRunText = kLetterSeconds;
  // The step advances before its case runs, so a Close here leaves idGuide at the try that
  // follows, as Open expects.
  switch (idGuide++) {
    case kWelcome: skeleton_HeroMove->SetActive(true); return RenderItem(kMoveText);
    case kExplainMove: ShowMarkers(true, false); return Close();
    case kTryMove: ShowMarkers(false, false); return ExplainMelee(0.4f, 0.55f);
    case kExplainMelee: ShowMarkers(false, true); return Close();
    case kExplainTransform:
      manager.formTuts->idTut = FormTut::kTransform;
      manager.formTuts->Open();
      manager.isTut_Transform = true;
      manager.isNewTutorial = false;
      return Close();
    case kFarewell: return Finish();
  }
}

void GuideTutorialInGame::OnClickSkipTut() {
  GameManager::instance->PlayClick();
  Finish();
}

void GuideTutorialInGame::Finish() {
  idGuide = kOver;
  FirstMatchLesson::finished = 1;
  FirstMatchLesson::transformTaught = 1;
  GameManager::instance->isTut_Transform = GameManager::instance->isNewTutorial = false;
  ShowMarkers(false, false);
  if (isOpened) Close();
}

void GuideTutorialInGame::Close() {
  CancelInvoke();
  StopAllRoutines();
  // A demonstration stopped halfway would otherwise stay on screen, perhaps in mid-strike.
  for (const Ref<Object> demonstration : {skeleton_HeroMove, skeleton_HeroFight, enemy}) {
    demonstration->SetActive(false);
  }
  FormBase::Close();
}

// Finish may run before the first Open has looked up the views, so either can be null.
void GuideTutorialInGame::ShowMarkers(bool onHero, bool onEnemy) {
  if (playerView) playerView->obj_Tutorial->SetActive(onHero);
  if (enemyView) enemyView->hand_Tut->SetActive(onEnemy);
}

void GuideTutorialInGame::RenderItem(int id) {
  // Text ids start at 1 and the array at 0: kMeleeText (3) takes kTexts[2], and an id outside 2 to
  // 5 takes the first text.
  txt_Guide = Tr(kTexts[id >= kMoveText && id <= kFarewellText ? id - 1 : 0]);
  // The earlier typing must end first, or both routines would add letters to the same text.
  typing_.Stop();
  typing_ = StartRoutine(TypeText());
}

Routine GuideTutorialInGame::TypeText() {
  txt_Next->Self()->SetActive(false);
  btnClick->Self()->SetActive(false);
  txt_INfor->text.clear();
  isTextRun = true;
  for (std::size_t next = 0; next < txt_Guide.size();) {
    do {
      txt_INfor->text += txt_Guide[next++];
    } while (next < txt_Guide.size() && ContinuesLetter(txt_Guide[next]));
    SoundManager::PlaySound(myAudioSource);
    co_await Seconds(timeRunText);
  }
  isTextRun = false;
  co_await Seconds(kPromptDelaySeconds);
  txt_Next->Self()->SetActive(true);
  btnClick->Self()->SetActive(true);
}

void GuideTutorialInGame::ExplainMelee(float firstSeconds, float periodSeconds) {
  RenderItem(kMeleeText);
  InvokeRepeating("StartTutMeleeAttack", firstSeconds, periodSeconds, [this] { StartTutMeleeAttack(); });
}

void GuideTutorialInGame::StartTutMeleeAttack() { StartRoutine(DemonstrateMelee()); }

// One run takes 0.7 seconds: 0.4 before the strike and 0.3 in it, then the figures return to rest.
Routine GuideTutorialInGame::DemonstrateMelee() {
  skeleton_HeroFight->SetActive(true);
  enemy->SetActive(true);
  co_await Seconds(kWindUpSeconds);
  PoseMeleeDemo(true);
  co_await Seconds(kStrikeSeconds);
  PoseMeleeDemo(false);
}

void GuideTutorialInGame::PoseMeleeDemo(bool isStriking) {
  skeleton_HeroFight->SetAnchoredPosition(isStriking ? kDemoStrike : kDemoRest);
  skeleton_HeroFight->Get<Skeleton>()->SetAnimation(isStriking ? "skill_melee_2" : "idle_2", !isStriking);
  enemy->Child(0)->SetActive(!isStriking);
  enemy->Child(1)->SetActive(isStriking);
  enemy->Child(2)->SetActive(isStriking);
}

}  // namespace dusk
