/*
 * Builds the VIP screen: the player's medal on the left and, on the right, a pager with one sheet
 * per level. Each sheet lists missions, benefits and rewards, and leaves its widgets in
 * form->sheets for FormVIP to fill. Pages count from 0 and levels from 1, so page p shows level p
 * + 1. The arrows and the claim button call FormVIP, and the ScrollSnap reports page changes back
 * to it.
 */
#include "engine/ui/scroll_snap.h"
#include "rewards/vip/bar_vip.h"
#include "rewards/vip/form_vip.h"
#include "scenes/menu/rewards/menu_rewards.h"
#include "scenes/shared/rewards/celebration.h"
#include "screens/form_tab.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

constexpr Vec2 kSheetPixels{1320, 830};

Sprite Medal(int level) { return Sprite("rewards/vip_" + std::to_string(level)); }

// A heading over three lines, each with an icon.
void AddList(Ref<Object> sheet, Key heading, float x, VipSheet::Slots& slots) {
  // Wells are 594 wide and centred at -307 and 307, which leaves 20 between the two lists.
  const auto well = Inset(sheet, 594, 370).At(x, 62);
  Label(well, heading, Style::Strong).Top(0, 40).Tint(kGold);
  Divider(well, 520).Top(0, 76);
  for (int i = 0; i < VipSheet::kSlots; ++i) {
    // Lines are 88 high and stand 92 apart, at 130, 222 and 314. A fourth would land at 406, below
    // the well's height of 370, so a larger kSlots needs a new layout.
    const auto line = Group(well, 560, 88).Top(0, 130 + 92 * i);
    slots[i] = {line, Label(line).FontSize(31).Size(470, 84).Left(86).AlignLeft(),
                Picture(line, Icon::Star, 60).Left(38)};
  }
}

void AddSheet(Ref<FormVIP> form, Ref<Object> pages, int page) {
  // A reference, because the widgets made below must end up in the form's own record and not in a
  // copy.
  VipSheet& slots = form->sheets[page];
  const auto sheet = Group(pages, kSheetPixels.x, kSheetPixels.y);
  Picture(sheet, Medal(page + 1), 140).TopLeft(126, 92);
  Label(sheet, Words(Key::Vip).Then(' ' + std::to_string(page + 1)), Style::Title)
      .Width(240)
      .TopLeft(210, 92)
      .AlignLeft();
  // The bar starts hidden. Its filled image and its caption go to the BarVip that sits on the same
  // object.
  const auto bar = ProgressBar(sheet, 760, 54, kGold).TopRight(440, 92).Hidden();
  form->lstBarVip[page] = bar.Add<BarVip>();
  bar.Into(form->lstBarVip[page]->imgAmount).CaptionInto(form->lstBarVip[page]->txtPercent);

  AddList(sheet, Key::Missions, -307, slots.missions);
  AddList(sheet, Key::Benefit, 307, slots.benefits);

  Label(sheet, Key::Reward, Style::Strong).Width(594).At(-307, -160).Tint(kGold);
  const auto rewards = Row(sheet, 27).At(-307, -285);
  // Indexed by slot, so it needs at least kSlots icons. Three tiles of 180 with two gaps of 27
  // make 594, the width of the list above.
  constexpr std::array kPrizes{Icon::GemPile, Icon::BeanPile, Icon::CoinPile};
  for (int i = 0; i < VipSheet::kSlots; ++i) {
    RewardTile(rewards, kPrizes[i], {}, 180).Into(slots.rewards[i].object).Into(slots.rewards[i].label);
  }

  // The hint, the claim button and the done mark share this box and none is hidden here, so the
  // form has to choose which one shows.
  const auto action = Inset(sheet, 594, 180).At(307, -285);
  slots.hint = IconLabel(action, Icon::Lock, Phrase("rewards.vip_locked"), Style::Body).Width(550).Tint(kMuted);
  slots.claimButton = PrimaryButton(action, Upper(Key::Claim), Icon::Gift)
                          .Width(480)
                          .Pulse()
                          .OnClick(BIND(form, FormVIP, OnclickReward));
  slots.claimedMark = IconLabel(action, Icon::Check, Key::Done, Style::Title).Tint(kGreen);
}

void AddPlayerMedal(Ref<FormVIP> form, Ref<Object> board) {
  const auto card = Panel(board, 400, kSheetPixels.y).Left(200);
  Label(card, Key::YourVip, Style::Heading).Width(350).Top(0, 86);
  Halo(card, 400).At(0, 70);
  form->vipNumber = Picture(card, Medal(0), 330).At(0, 70).Bob();
  Sparkles(card, 340).At(0, 70);
  Label(card, Phrase("rewards.vip_pitch"), Style::Small).Size(330, 220).Bottom(0, 170).Tint(kMuted);
}

}  // namespace

Ref<FormVIP> BuildVipScreen(const MenuScene& scene) {
  const auto root = Modal(scene.screens, "FormVIP").Hidden();
  Backdrop(root, "Background/bg_3").Tint(kMuted);
  const auto form = root.Add<FormVIP>();
  form->SetTabs(TabId::kVip, TabId::kHome);
  // One picture more than there are pages: level 0 has a medal too, so the list can be indexed by
  // the level itself.
  for (int level = 0; level <= FormVIP::kPages; ++level) form->lstSprnumber.push_back(Medal(level));
  // The form receives bare sprites without keys, so their order here is their meaning; add new
  // ones at the end.
  for (const Icon icon : {Icon::Coin, Icon::Bean, Icon::Shield, Icon::Crown, Icon::Gem, Icon::Heart}) {
    form->lstSprBenefit.push_back(SpriteOf(icon));
  }
  form->lstSprMission = {SpriteOf(Icon::StarEmpty), SpriteOf(Icon::Check)};

  const auto board = Group(root, 1800, kSheetPixels.y).At(-14, -56).PopIn();
  AddPlayerMedal(form, board);
  const auto panel = Panel(board, kSheetPixels.x + 24, kSheetPixels.y).Right(kSheetPixels.x / 2 + 12);
  // Sheets are exactly as wide as the view and the padding is cleared, so that each page stop
  // shows one whole sheet. Padding would shift the sheets off their stops.
  const auto pager = ScrollRow(panel, kSheetPixels.x, kSheetPixels.y, 0);
  pager.Content()->Get<Layout>()->padding = Vec2(0);
  // Sideways dragging is off, which leaves page turning to the arrows and the wheel.
  pager->horizontal = false;
  form->horiscrollSnap = pager.Add<ScrollSnap>();
  form->horiscrollSnap->pageCount = FormVIP::kPages;
  // The mouse wheel turns pages too.
  form->horiscrollSnap->onPageChanged = [form](int page) { form->NotePage(page); };
  for (int page = 0; page < FormVIP::kPages; ++page) AddSheet(form, pager.Content(), page);

  form->previousArrow = RoundButton(panel, Icon::Back, 96).Left(4).OnClick(BIND(form, FormVIP, Previous));
  form->nextArrow = RoundButton(panel, Icon::Next, 96).Right(4).OnClick(BIND(form, FormVIP, Next));
  CloseButton(panel).TopRight(6, 6).OnClick(BIND(scene.ui->formTab, FormTab, OnClickBack));
  return form;
}

}  // namespace dusk
