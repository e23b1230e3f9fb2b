/*
 * Chooses which button the tutorial overlay points at, and opens or closes the overlay to match.
 * Open derives the highlight from idTut or the stored lesson steps, while the hero-shop methods
 * name theirs directly. Both ways meet in Show, which hands the cue to the spotlight; when the
 * spotlight is done, it calls Close.
 */
#include "match/tutorial/form_tut.h"

#include <algorithm>
#include <span>

#include "screens/ui_manager.h"
#include "shop/heroes/form_shop_heroes.h"

namespace dusk {
namespace {

using enum FormTut::Highlight;

struct LessonStep {
  int step;
  FormTut::Highlight highlight;
};

constexpr std::array kBattleSteps{
    LessonStep{FormTut::kTransform, btnTransform},
    LessonStep{FormTut::kToHeroShop, btnHeroes},
    LessonStep{FormTut::kToHome, btnBackMenu},
};

constexpr std::array kCapsuleSteps{
    LessonStep{CapsuleLesson::kOpenCapsules, btnCapsule},
    LessonStep{CapsuleLesson::kOpenFreeCapsule, btnOpenFreeCapsule},
    LessonStep{CapsuleLesson::kLeaveCapsules, btnBack},
    LessonStep{CapsuleLesson::kOpenTeammates, btnTeammate},
    LessonStep{CapsuleLesson::kEquip, btnEquip},
    LessonStep{CapsuleLesson::kTeammateHelp, imgTutHelpTeammate},
    LessonStep{CapsuleLesson::kLeaveTeammates, btnBack},
    LessonStep{CapsuleLesson::kOpenStory, btnPlayTarok},
    LessonStep{CapsuleLesson::kPickLevel, btnLevel6},
    LessonStep{CapsuleLesson::kPlay, imgbtnPlayGame},
};

constexpr std::array kMorrinSteps{
    LessonStep{MorrinLesson::kOpenStory, btnPlayMorrin},
    LessonStep{MorrinLesson::kPickLevel, btnLevel1},
    LessonStep{MorrinLesson::kOpeningBriefing, imgbtnPlayGame},
};

FormTut::Highlight HighlightAt(std::span<const LessonStep> steps, int step) {
  const auto found = std::ranges::find(steps, step, &LessonStep::step);
  return found == steps.end() ? none : found->highlight;
}

}  // namespace

// Without a UIManager the battle's table applies. This test also settles the value 2, which is
// kToHome in battle but kScrollShop in the menu. A due Morrin step comes before a capsule one.
FormTut::Highlight FormTut::DueHighlight() const {
  if (!UIManager::instance) return HighlightAt(kBattleSteps, idTut);
  if (idTut == kScrollShop) return hand_Scroll;
  const Highlight morrin = HighlightAt(kMorrinSteps, MorrinLesson::step);
  return morrin != none ? morrin : HighlightAt(kCapsuleSteps, CapsuleLesson::step);
}

void FormTut::Open() { Show(DueHighlight()); }

void FormTut::Show(Highlight highlight) {
  if (highlight == none) return Close();
  shown_ = highlight;
  imgTutHandScroll->SetActive(highlight == hand_Scroll);
  imgTutHelpTeammate->SetActive(highlight == Highlight::imgTutHelpTeammate);
  if (const auto cue = cues.find(highlight); cue != cues.end()) {
    spotlight->PointAt(cue->second, [this] { Close(); });
  } else {
    // Without this, the button of the previous step would stay lit.
    spotlight->Clear();
  }
  FormBase::Open();
}

void FormTut::Close() {
  shown_ = none;
  spotlight->Clear();
  // Show also comes here when nothing is due, so the form may not be open.
  if (isOpened) FormBase::Close();
}

void FormTut::OnNextTransform() {
  // Left at kScrollShop, idTut would bring the scroll page back at the next Open.
  idTut = 0;
  UIManager::instance->formShop->GoToLevelForSale();
  Show(btnUnlock);
}

void FormTut::OnDoneTrans() {
  if (ShopLesson::step != ShopLesson::kConfirm) return;
  idTut = 0;
  Show(btnOkTrans);
}

void FormTut::OnBtnPlayInShop() {
  if (ShopLesson::step == ShopLesson::kPlayInShop) Show(btnPlayInShop);
}

void FormTut::OnBtnLevelOnMap() { Show(btnLevel2); }

void FormTut::BtnPlayOnPopLevel() { Show(imgbtnPlayGame); }

void FormTut::CloseTutTeammate() {
  if (CapsuleLesson::step != CapsuleLesson::kTeammateHelp) return Close();
  // The step moves on before Open, which then finds btnBack due instead of the same page.
  CapsuleLesson::step = CapsuleLesson::kLeaveTeammates;
  Open();
}

}  // namespace dusk
