/*
 * Shows the banner that `idTitle` picks, so that field has to be set before `Open` runs. The start
 * banner closes itself from a routine that then sets the fight going; the win and lose banners
 * stay until a caller closes them.
 */
#include "match/hud/form_title.h"

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/tutorial/guide_tutorial_in_game.h"

namespace dusk {
namespace {

constexpr float kEndDimming = 183 / 255.f;

}  // namespace

void FormTitle::Open() {
  FormBase::Open();
  if (idTitle == kTitleStart) {
    img_nen->color = kBlack.WithAlpha(0);
    StartRoutine(ReleaseFight());
  } else if (idTitle == kTitleWin || idTitle == kTitleLose) {
    img_nen->color = kBlack.WithAlpha(kEndDimming);
    const Ref<Animator> title = idTitle == kTitleWin ? m_TitleWin : m_TitleLose;
    title->Self()->SetActive(true);
    title->Play(idTitle == kTitleWin ? kWinState : kLoseState);
  }
}

void FormTitle::Close() {
  for (const Ref<Animator> title : {m_TitleStart, m_TitleWin, m_TitleLose}) title->Self()->SetActive(false);
  FormBase::Close();
}

// An unfinished guide sets `isNewTutorial`, and while that is set the first wave is not released
// here.
Routine FormTitle::ReleaseFight() {
  co_await Seconds(kStartSeconds);
  Close();
  if (!GameManager::IsGuideDone()) {
    _gameManager->isNewTutorial = true;
    _gameManager->guide_TutNew->Open();
  }
  _gameManager->isStartGaming = true;
  if (!_gameManager->isNewTutorial) _gameView->ReleaseFirstWave();
}

}  // namespace dusk
