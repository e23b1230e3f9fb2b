/*
 * Builds a hidden modal that teaches tapping: a hero on the left, one target at a time on the
 * right, and a hand that slides up to it. Each page becomes one looping state of a shared
 * animator, and the form component receives that animator together with the label and the skip
 * button.
 */
#include "engine/anim/animator.h"
#include "match/tutorial/form_tutorial.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/shared/dev_shelf.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

void AddTapTutorial(const BattleScene& scene) {
  const auto root = Modal(scene.tutorial, "FormTutorial").Hidden();
  const auto form = root.Add<FormTutorial>();
  HitArea(root).OnClick(BIND(form, FormTutorial, ClosePanel));
  Glow(root, kViolet.WithAlpha(0.6f), 700).At(0, 100);
  Figure(root, "heroes/tarok", 1.6f).At(-260, 100);

  // What each page asks the player to tap.
  const std::array<Ref<Object>, FormTutorial::kPageCount> targets{
      Figure(root, "enemies/kind_1", 1.6f).Mirror().At(260, 100),
      Picture(root, Icon::CoinChest, 280).At(260, 100),
      Picture(root, "battle/transform_tarok", 240).At(260, 100),
  };
  const auto hand = Group(root);
  PointingHand(hand);
  form->anim = root.Add<Animator>();
  for (int page = 0; page < FormTutorial::kPageCount; ++page) {
    const auto show = [=](float t) {
      // The targets stand on the same spot, so each sample shows its own and hides the rest. The
      // lambda keeps copies of the handles and of the page number, as it outlives this function.
      for (const Ref<Object> target : targets) target->SetActive(target == targets[page]);
      hand.At(280, Lerp(-100.f, 70.f, Eased(Ease::OutCubic, t)));
    };
    form->anim->AddState(FormTutorial::kStates[page], {.seconds = 1.2f, .loops = true, .sample = show});
    AddDevEntry(scene, "Tap tutorial " + std::to_string(page + 1), BIND(form, FormTutorial, OpenPage, page));
  }

  form->txt_infor = Label(root, Style::Title).At(0, -220);
  form->btnSkip = PrimaryButton(root, Key::Skip).At(0, -380).Hidden().OnClick(BIND(form, FormTutorial, Skip));
}

}  // namespace dusk
