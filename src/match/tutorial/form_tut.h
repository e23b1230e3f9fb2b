// The tutorial overlay of both scenes. It works out which step of a lesson is due and has the spotlight point at that
// step's button. The step ends when the button is pressed, whatever comes of it, so no lesson can hold the player.
#pragma once

#include <map>

#include "match/tutorial/lessons.h"
#include "match/tutorial/spotlight.h"
#include "screens/form_base.h"

namespace dusk {

class FormTut : public FormBase {
 public:
  // Values of `idTut`. The menu knows only the last; there the stored lessons pick every other step.
  static constexpr int kTransform = 0, kToHeroShop = 1, kToHome = 2, kScrollShop = 2;

  enum class Highlight {
    none,
    btnTransform,
    btnHeroes,
    btnBackMenu,
    hand_Scroll,
    btnUnlock,
    btnOkTrans,
    btnPlayInShop,
    btnLevel2,
    imgbtnPlayGame,
    btnPlayMorrin,
    btnLevel1,
    btnCapsule,
    btnOpenFreeCapsule,
    btnBack,
    btnTeammate,
    btnEquip,
    imgTutHelpTeammate,
    btnPlayTarok,
    btnLevel6,
  };

  // With no step due it closes instead.
  void Open() override;
  void Close() override;
  Highlight Shown() const { return shown_; }

  // The steps of the hero-shop lesson, in order. The second and third act only at their own stored step.
  void OnNextTransform();
  void OnDoneTrans();
  void OnBtnPlayInShop();
  void OnBtnLevelOnMap();
  void BtnPlayOnPopLevel();

  void CloseTutTeammate();

  int idTut = 0;
  Ref<Spotlight> spotlight;
  std::map<Highlight, Spotlight::Cue> cues;
  // The two steps that point at no button: each is a page that a tap anywhere moves on.
  Ref<Object> imgTutHandScroll, imgTutHelpTeammate;

 private:
  Highlight DueHighlight() const;
  void Show(Highlight highlight);

  Highlight shown_ = Highlight::none;
};

}  // namespace dusk
