/*
 * Builds the hidden daily gift dialog and wires its widgets to the RewardSystem component on its
 * root. The component is made first, because the day cells, the next-gift box and the doubling
 * badge store their parts in its fields. A cell's id counts from 0 and is at once its place in
 * kWeek, in lstButton and in lst_SprGiftNext, so the three must keep one order. Nothing is granted
 * here: a click goes to the cell's own handler, and the blank labels wait for text.
 */
#include <array>

#include "engine/anim/animator.h"
#include "rewards/daily/item_gift.h"
#include "rewards/daily/reward_system.h"
#include "scenes/menu/rewards/menu_rewards.h"
#include "scenes/shared/rewards/celebration.h"
#include "screens/form_tab.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

struct Day {
  Key name;
  Icon gift;
};

constexpr std::array<Day, RewardSystem::kDays> kWeek{{
    {Key::Day1, Icon::CoinPile},
    {Key::Day2, Icon::GemPile},
    {Key::Day3, Icon::BeanPile},
    {Key::Day4, Icon::BoosterHp},
    {Key::Day5, Icon::BoosterDmg},
    {Key::Day6, Icon::CoinChest},
    {Key::Day7, Icon::GemChest},
}};

// Six cells in two rows, and the last day's beside them, as high as both.
Ref<ItemGift> DayCell(Ref<Object> panel, Ref<RewardSystem> week, int id) {
  const bool isLast = id == RewardSystem::kDays - 1;
  const Vec2 size = isLast ? Vec2(420, 576) : Vec2(310, 280);
  // Cells stand 326 apart across and 296 down, which leaves 16 between them. Id 4 lands at x =
  // -544 + 326 = -218 and y = 196 - 296 = -100. The last cell's height of 576 is two cells of 280
  // plus that gap, and its y of 48 is midway between the two rows.
  const Vec2 place = isLast ? Vec2(489, 48) : Vec2(-544 + 326 * (id % 3), 196 - 296 * (id / 3));
  const auto card = Card(panel, size.x, size.y).Skin(isLast ? "ui/card_gold" : "ui/card_light");
  card.At(place.x, place.y).PopIn(0.1f + 0.04f * id);
  const auto cell = card.Add<ItemGift>();
  cell->id = id;
  cell->rewardSys = week;

  const auto light = Group(card).Fill().Hidden().Into(cell->eff_);
  Picture(light, "ui/frame_glow").Fill(-26).Tint(kTeal).Pulse(0.015f);
  Picture(light, "ui/card_teal").Fill();
  Rays(light, 270, kTeal);
  if (isLast) Halo(card, 400);
  const auto gift = Picture(card, kWeek[id].gift, isLast ? 290 : 136).At(0, 2);
  if (isLast) Sparkles(gift.Bob(), 330);
  // Later children are drawn over earlier ones, so the cover dims the glow and the gift, while the
  // labels made after it stay bright.
  const auto cover = Plate(card, kInk.WithAlpha(0.7f), 0, 0).Fill(4, 4, 4, 8).Into(cell->obj_frameBlack);
  Picture(cover, Icon::Check, 120);
  Label(card, Upper(kWeek[id].name), isLast ? Style::Heading : Style::Strong).Top(0, isLast ? 56 : 40);
  cell->txt_Status = Label(card, isLast ? Style::Title : Style::Heading).Bottom(0, isLast ? 74 : 48).Tint(kGold);
  card.OnClick(BIND(cell, ItemGift, OnClickOnDay));
  return cell;
}

void AddDoublingBadge(Ref<Object> parent, Ref<RewardSystem> week) {
  const auto badge = Picture(parent, Icon::Tag, 116).Right(20, 10).Turn(-10).Into(week->objX2);
  const Ref<Object> label = Label(badge, "x2", Style::Heading).Into(week->txt_X2);
  // The scale goes 1, 1.2, 1 as t goes 0, 0.5, 1. It ends where it began, so the loop repeats
  // without a jump.
  label->Add<Animator>()->AddState(RewardSystem::kBadgeBeat,
                                   {.seconds = 0.9f, .loops = true, .sample = [label](float t) {
                                      label->SetLocalScale(1 + 0.2f * std::sin(kPi * t));
                                    }});
}

}  // namespace

Ref<RewardSystem> BuildDailyGift(const MenuScene& scene) {
  const auto root = Modal(scene.screens, "RewardSystem").Hidden();
  const auto week = root.Add<RewardSystem>();
  week->popup_Infor = scene.ui->popupInfor;
  const auto panel = Dialog(root, Key::DailyGift, 1500, 860, BIND(scene.ui->formTab, FormTab, OnClickBack), Tone::Rose);
  panel.At(0, -84);
  for (int id = 0; id < RewardSystem::kDays; ++id) {
    week->lstButton.push_back(DayCell(panel, week, id));
    week->lst_SprGiftNext.push_back(SpriteOf(kWeek[id].gift));
  }

  Label(panel, Phrase("rewards.come_back")).Size(800, 110).BottomLeft(64, 104).AlignLeft().Tint(kMuted);
  const auto next = Inset(panel, 480, 124).BottomRight(310, 104);
  week->img_NextGift = Picture(next, Icon::Gift, 96).Left(76).Rock();
  Label(next, Phrase("rewards.next_gift"), Style::Small).Width(260).Left(146, 26).AlignLeft().Tint(kMuted);
  week->txt_NextDay = Label(next, Style::Heading).Width(260).Left(146, -20).AlignLeft();
  AddDoublingBadge(next, week);
  return week;
}

}  // namespace dusk
