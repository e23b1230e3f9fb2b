/*
 * Fills a panel with a three-column grid of mission cards, one grid for the daily tasks and one
 * for the achievements. Both start from MissionCard, which makes the frame and its MissionRow,
 * then lay out their own contents and store the parts in the row's fields. Each card has three
 * parts for its states, objOpen, objClaim and objDone, of which the last two start hidden. The
 * card's index is bound into its claim button, so the cards must be added in the order of the
 * missions.
 */
#include "scenes/shared/rewards/mission_cards.h"

#include <array>

#include "engine/data/resources.h"
#include "rewards/missions/form_achievement.h"
#include "rewards/missions/form_daily_reward.h"
#include "rewards/missions/mission_row.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

constexpr int kColumns = 3;
// Three cards and two gaps take 3 * 552 + 2 * 14 = 1684 of the panel's 1760 pixels.
constexpr float kCardWidthPixels = 552;
constexpr float kGapPixels = 14;
constexpr float kStaggerSeconds = 0.025f;

// What each achievement is about.
constexpr std::array kEmblems{
    "ui/icon_swords",
    "portraits/heroes/tarok_1",
    "portraits/heroes/tarok_4",
    "portraits/heroes/tarok_9",
    "portraits/heroes/tarok_14",
    "portraits/heroes/tarok_19",
    "portraits/heroes/morrin_1",
    "portraits/heroes/morrin_4",
    "portraits/heroes/morrin_9",
    "portraits/heroes/morrin_14",
    "portraits/heroes/morrin_19",
    "ui/icon_trophy",
};

Ref<MissionRow> MissionCard(Ref<Object> grid, float height, Icon coins, Icon gems) {
  const auto card = Card(grid, kCardWidthPixels, height);
  // The new card is already a child of the grid when the count is read, so the first waits 0.025 s
  // and the twelfth 0.3 s.
  const auto row = card.PopIn(kStaggerSeconds * grid->ChildCount()).Add<MissionRow>();
  row->card = card;
  row->looks = {{{Sprite("ui/card"), kCream}, {Sprite("ui/card_gold"), kCream}, {Sprite("ui/card_dark"), kMuted}}};
  row->sprCoinGift = SpriteOf(coins);
  row->sprGemGift = SpriteOf(gems);
  return row;
}

Widget<Button> ClaimButton(Ref<Object> card, Action claim) {
  return TextButton(card, Tone::Gold, Upper(Key::Get)).Pulse(0.03f).Hidden().OnClick(std::move(claim));
}

}  // namespace

void AddTaskCards(Ref<FormDailyReward> page, Ref<Object> panel) {
  page->lstItems = Grid(panel, kColumns, kGapPixels);
  // The number of cards follows the data, and i is also what RewardDaily receives on a claim.
  for (int i = 0; i < Resources::LoadJson("dailyreward")["dailyreward"].Count(); ++i) {
    const auto row = MissionCard(page->lstItems, 236, Icon::CoinPile, Icon::GemPile);
    const auto card = row->Self();
    RewardTile(card, Icon::CoinPile, {}, 170).Left(112, 2).Into(row->txtAmount).IconInto(row->icon);
    row->txtInfor = Label(card).FontSize(32).Size(316, 104).TopLeft(214, 76).AlignLeft();
    const auto bar = ProgressBar(card, 312, 46).BottomRight(182, 66).Into(row->progressBar);
    // The progress text is the bar's caption, so hiding objOpen hides both.
    row->objOpen = bar.CaptionInto(row->txtProgress);
    // The button covers the place of the bar, and the Done label below shares it too, so just one
    // of the three should be active at a time.
    row->objClaim = ClaimButton(card, BIND(page, FormDailyReward, RewardDaily, i)).Size(312, 84).BottomRight(182, 64);
    row->objDone = IconLabel(card, Icon::Check, Key::Done).Width(312).BottomRight(182, 66).Tint(kGreen).Hidden();
  }
}

void AddAchievementCards(Ref<FormAchievement> page, Ref<Object> panel) {
  page->lstItems = Grid(panel, kColumns, kGapPixels);
  // The emblem table sets the number of cards, and its order must match the achievements. Twelve
  // cards make four rows, 4 * 178 + 3 * 14 = 754 pixels high in a panel of 820.
  for (int i = 0; i < std::ssize(kEmblems); ++i) {
    const auto row = MissionCard(page->lstItems, 178, Icon::Coin, Icon::Gem);
    const auto card = row->Self();
    Picture(Inset(card, 134, 134).Left(88, 2), kEmblems[i], 120);
    row->txtInfor = Label(card).FontSize(27).Size(364, 72).TopLeft(170, 54).AlignLeft();
    row->icon = Picture(card, Icon::Coin, 52).BottomLeft(196, 52);
    row->txtAmount = Label(card, Style::Strong).Width(136).BottomLeft(230, 52).AlignLeft().Tint(kGold);
    row->objOpen = Picture(card, Icon::Lock, 56).BottomRight(58, 54).Tint(kMuted);
    row->objClaim =
        ClaimButton(card, BIND(page, FormAchievement, RewardAchievement, i)).Size(164, 72).BottomRight(100, 52);
    row->objDone = Picture(card, Icon::Check, 64).BottomRight(58, 54).Hidden();
  }
}

}  // namespace dusk
