// A tutorial of three separate pages, each an animation with one line of text and a Skip button that comes late.
#pragma once

#include <array>

#include "screens/form_base.h"

namespace dusk {

class Animator;
class Button;

class FormTutorial : public FormBase {
 public:
  enum Page : int { kMelee, kBuy, kTransform, kPageCount };
  static constexpr std::array<const char*, kPageCount> kStates{"tut1", "tut2", "tut3"};

  void Open() override;
  void Close() override;
  void OpenPage(int page);
  void Skip();
  // A tap beside the button skips too, once the button is there.
  void ClosePanel();

  int indexVideo = kMelee;
  Ref<Text> txt_infor;
  Ref<Button> btnSkip;
  Ref<Animator> anim;
};

}  // namespace dusk
