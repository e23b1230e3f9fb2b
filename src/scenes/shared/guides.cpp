/*
 * Builds modal dialogs from one common frame and connects their buttons to a form controller.
 * AddFrame lays out the title, picture, text and an empty button row, and each builder then fills
 * that row and keeps the parts that change. The currency and booster dialogs choose their picture
 * on redraw from a field of their form, so that field has to be set before the redraw. The
 * teammate dialog has a fixed picture and text.
 */
#include "scenes/shared/guides.h"

#include "scenes/shared/hooks.h"
#include "scenes/shared/redraw.h"
#include "screens/guides/form_guide.h"
#include "screens/guides/form_guide_booster.h"
#include "screens/story/popup_level.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

// The parts of a frame that a builder fills or changes after the dialog is laid out.
struct GuideFrame {
  Ref<Image> picture;
  Ref<Text> text;
  Ref<Object> buttons;
};

GuideFrame AddFrame(Ref<Object> root, const Words& title, Icon icon, const Words& text, Action close) {
  const auto panel = Dialog(root, title, 960, 660, std::move(close));
  Rays(panel, 320, kViolet).At(0, 140);
  return {Picture(panel, icon, 180).At(0, 140).Bob(), Label(panel, text).Size(840, 160).At(0, -50),
          Row(panel, 40).Bottom(0, 110)};
}

// Shared by the two dialogs that FormGuide controls; the booster dialog has its own form class and
// creates it itself.
Ref<FormGuide> AddForm(Ref<Object> parent) {
  const auto form = Modal(parent, "FormGuide").Hidden().Add<FormGuide>();
  form->isSet = true;
  return form;
}

}  // namespace

Ref<FormGuide> BuildCurrencyGuide(Ref<Object> parent) {
  const Ref<FormGuide> form = AddForm(parent);
  const GuideFrame frame = AddFrame(form->Self(), Phrase("story.need_more"), Icon::CoinBag,
                                    Tr(Key::YouDontEnoughCoinToActive), BIND(form, FormGuide, _CloseClick));
  // The coin text is a starting value, and the form holds the label so that it can change it.
  form->txt_des = frame.text;
  // Gem is the one type tested for; every other payment type shows the coin bag.
  form->Self()->Add<Redraw>(
      [=] { frame.picture->sprite = SpriteOf(form->payType == PaymentType::Gem ? Icon::GemBag : Icon::CoinBag); });
  // Created before the other two, so it comes first in the row although it is last in lst_Btn, at
  // index 2. Code that uses the list must go by the list's order.
  const auto dismiss = SecondaryButton(frame.buttons, Key::Close).Hidden().OnClick(BIND(form, FormGuide, OnclickClose));
  form->lst_Btn = {
      TextButton(frame.buttons, Tone::Teal, Key::Free, Icon::Gift).OnClick(BIND(form, FormGuide, GoToFreeCoins)),
      TextButton(frame.buttons, Tone::Gold, Key::Shop, Icon::Shop).OnClick(BIND(form, FormGuide, GoShop)),
      dismiss,
  };
  return form;
}

Ref<FormGuide> BuildTeammateGuide(Ref<Object> parent) {
  const Ref<FormGuide> form = AddForm(parent);
  const GuideFrame frame =
      AddFrame(form->Self(), Phrase("story.locked"), Icon::CapsuleRare,
               Key::ThisTeammateIsNotUnlockedYetOpenCapsulesToRecruitHim, BIND(form, FormGuide, _CloseClick));
  // The lock is only a picture on the button: the tap stays bound and reaches GoCapsules even
  // while the lock shows.
  const auto capsules =
      PrimaryButton(frame.buttons, Key::Capsule, Icon::Capsule).OnClick(BIND(form, FormGuide, GoCapsules));
  // Locked as on home while the capsules are still closed.
  ShowWhile(Picture(capsules, Icon::Lock, 60).TopRight(14, 12).Named("GuideCapsuleLock"),
            [] { return !UIManager::HasAnyHeroPassed(UIManager::kCapsuleGateLevel); });
  return form;
}

Ref<FormGuideBooster> BuildBoosterGuide(Ref<Object> parent) {
  const auto form = Modal(parent, "FormGuideBooster").Hidden().Add<FormGuideBooster>();
  const GuideFrame frame = AddFrame(form->Self(), Key::NotEnoughBoosters, Icon::BoosterHp, Key::PlayMoreAndLootMoreThem,
                                    BIND(form, FormGuideBooster, Close));
  // Any id other than the health booster's shows the damage booster.
  form->Self()->Add<Redraw>([=] {
    frame.picture->sprite =
        SpriteOf(form->idBooster == PopupLevel::kHealthBooster ? Icon::BoosterHp : Icon::BoosterDmg);
  });
  VideoButton(frame.buttons, Words(Key::Free).Then(" +1"))
      .OnClick(BIND(form, FormGuideBooster, WatchVideoToEarnBooster));
  TextButton(frame.buttons, Tone::Gold, Key::Shop, Icon::Shop).OnClick(BIND(form, FormGuideBooster, GotoShop));
  return form;
}

}  // namespace dusk
