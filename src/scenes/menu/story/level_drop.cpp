// The offer to undo a level drop.
#include "core/util/utils.h"
#include "engine/anim/animator.h"
#include "scenes/menu/story/story.h"
#include "screens/story/popup_remove_down.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

// All the choices are built at once in a single row, and the popup keeps a handle to each button.
// The prices on the buttons come from the popup's own constants.
Ref<PopupRemoveDown> BuildLevelDrop(Ref<Object> parent) {
  const auto root = Modal(parent, "PopupRemoveDown").Hidden();
  const auto popup = root.Add<PopupRemoveDown>();
  const auto panel =
      Dialog(root, Phrase("story.drop_title"), 940, 680, BIND(popup, PopupRemoveDown, OnClickClose), Tone::Rose);
  Rays(panel, 340, kViolet).At(0, 150);
  Picture(panel, Icon::Map, 190).At(0, 150).Rock();
  Label(panel, Phrase("story.drop_text")).Size(800, 100).At(0, -10);
  popup->img_Coin = IconLabel(panel, Icon::Coin).Width(600).At(0, -110).Into(popup->txt_Coin);
  // Shares its place with the coin balance above, so the two must not be shown together.
  popup->txt_GemYouHave = Label(panel, Style::Strong).Width(600).At(0, -110);

  const auto row = Row(panel, 40).Bottom(0, 110);
  const auto price = [&](Icon currency, int amount) {
    return PriceButton(row, currency, Utils::ConvertToMoneyString(amount), Tone::Gold).Size(340, 104);
  };
  popup->btnCancel = SecondaryButton(row, Key::NoThank).OnClick(BIND(popup, PopupRemoveDown, Close));
  popup->btnVideo = VideoButton(row, Key::Free).OnClick(BIND(popup, PopupRemoveDown, WatchVideoToRemove));
  popup->btnFreeVip = PrimaryButton(row, Key::Free, Icon::Crown).OnClick(BIND(popup, PopupRemoveDown, FreeVipUse));
  popup->btnUseCoin = price(Icon::Coin, PopupRemoveDown::kCoinPrice).OnClick(BIND(popup, PopupRemoveDown, UseCoin));
  popup->btnUseGem = price(Icon::Gem, PopupRemoveDown::kGemPrice).OnClick(BIND(popup, PopupRemoveDown, UseGem));

  // The price is negated to read as an amount taken away. The label starts hidden and carries the
  // gem price only.
  const auto spent =
      Label(panel, Utils::ConvertToMoneyString(-PopupRemoveDown::kGemPrice), Style::Title).Width(200).Hidden();
  // Rises from y = -170 to -40 while it fades. The square holds the fade back at first: halfway,
  // at y = -105, the label still has 0.75 of its opacity, and it reaches zero at t = 1.
  const auto fly = [spent](float t) { spent.At(190, -170 + 130 * t).Tint(kRose.WithAlpha(1 - t * t)); };
  spent.Add<Animator>()->AddState(PopupRemoveDown::kFlyState, {.seconds = 0.7f, .sample = fly});
  popup->txtFly = spent;
  return popup;
}

}  // namespace dusk
