/*
 * Shows one tutorial page at a time, chosen by indexVideo, and holds back the Skip button for two
 * seconds after opening. Leaving the melee or transform page through Skip also lets the match go
 * on, which Close alone does not.
 */
#include "match/tutorial/form_tutorial.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "profile/text/tr.h"

namespace dusk {
namespace {

constexpr float kSkipDelaySeconds = 2;

const std::array<Phrase, FormTutorial::kPageCount> kTexts{
    Phrase("lesson.tap_melee"), Phrase("lesson.tap_buy_transform"), Phrase("lesson.tap_transform")};

}  // namespace

void FormTutorial::Open() {
  FormBase::Open();
  // An index outside the pages leaves the text and animation as they were.
  if (indexVideo >= 0 && indexVideo < kPageCount) {
    txt_infor->text = Tr(kTexts[indexVideo]);
    anim->Play(kStates[indexVideo]);
  }
  After(kSkipDelaySeconds, [this] { btnSkip->Self()->SetActive(true); });
}

void FormTutorial::OpenPage(int page) {
  indexVideo = page;
  Open();
}

void FormTutorial::Close() {
  CancelInvoke();
  btnSkip->Self()->SetActive(false);
  FormBase::Close();
}

void FormTutorial::Skip() {
  if (indexVideo == kTransform) GameManager::instance->isStartGaming = true;
  if (indexVideo == kMelee) {
    GameView::instance->thePlayer->Get<Collider>()->SetEnabled(true);
    GameView::instance->isChangeMap = false;
  }
  Close();
}

void FormTutorial::ClosePanel() {
  // Until the button has appeared, a tap does nothing, so the page cannot be dismissed early.
  if (btnSkip->Self()->IsActive()) Skip();
}

}  // namespace dusk
