/*
 * Plays sixty rounds of the bet game against a computer hand that the test does not control, and
 * looks up the expected result by the two hands. Each choice of the player comes up twenty times.
 */
#include "rewards/bet/rps_minigame.h"

#include "engine/ui/text.h"
#include "support/menu_fixture.h"

namespace dusk {
namespace {

using BetGameTest = MenuTest;

TEST_F(BetGameTest, DecidesAndPaysEachRoundOnce) {
  struct Outcome {
    const char* text;
    int gems;
  };
  constexpr Outcome kWin{"YOU Win 6 Gems &0 Coins", 9}, kDraw{"DRAW", 3}, kLoss{"YOU Lose 3 Gems &0 Coins", 0};
  // By the player's choice, then the computer's.
  constexpr Outcome kOutcomes[3][3]{{kDraw, kLoss, kWin}, {kWin, kDraw, kLoss}, {kLoss, kWin, kDraw}};

  const auto game = Object::Find("Canvas")->GetInChildren<RPS_minigam_Controller>();
  game->gemBet = 3;
  for (int round = 0; round < 60; ++round) {
    game->OnResetPlay();
    // Starting from 0, the balance shows what one round pays: for a bet of 3, a win leaves 9, a
    // draw 3 and a loss 0.
    game->myGem = 0;
    game->DoubleRewardBet();
    game->Choose(round % 3 + 1);
    // A second choice in a decided round must change neither the text nor the payout.
    game->Choose(1);
    const auto shown = std::ranges::find_if(game->comChoiceDis, [](Ref<Object> hand) { return hand->IsActive(); });
    const Outcome& expected = kOutcomes[round % 3][shown - game->comChoiceDis.begin()];
    EXPECT_EQ(game->resultText->text, expected.text);
    EXPECT_EQ(game->myGem, expected.gems);
  }
}

}  // namespace
}  // namespace dusk
