/*
 * Plays a round in three steps: Play checks the bet and opens the table, Choose draws the
 * computer's hand and settles, and OnResetPlay prepares the next round without clearing the bets.
 * RPS_minigame passes its bet over through the static `current`, so the controller must have
 * started before a bet button is used.
 */
#include "rewards/bet/rps_minigame.h"

#include "core/util/format.h"
#include "engine/log.h"
#include "engine/time/random.h"
#include "engine/ui/text.h"

namespace dusk {

namespace {

// Choices count from 1 and the array from 0, hence i + 1. A choice outside 1 to 3 hides all of
// them.
void ShowOnly(const std::array<Ref<Object>, RPS_minigam_Controller::kChoices>& choices, int choice) {
  for (int i = 0; i < std::ssize(choices); ++i) choices[i]->SetActive(i + 1 == choice);
}

}  // namespace

void RPS_minigam_Controller::Play() {
  if (gemBet == 0 && coinBet == 0) {
    Log::Debug("You have not bet yet");
    return notBetPopup->SetActive(true);
  }
  PanelBet->SetActive(false);
  PanelPlay->SetActive(true);
  betText->text = fmt::format("You bet {} gems & {} Coins", gemBet, coinBet);
  Log::Debug("{}", betText->text);
}

void RPS_minigam_Controller::Choose(int playerChoice) {
  // A second click would otherwise draw a new hand and pay out again; the flag stays up until
  // OnResetPlay.
  if (isChoose) return;
  DisplayPlayerChoice(playerChoice);
  CheckResult(playerChoice);
  isChoose = true;
}

void RPS_minigam_Controller::DisplayPlayerChoice(int playerChoice) { ShowOnly(PlayerChoice, playerChoice); }

void RPS_minigam_Controller::CheckResult(int playerChoice) {
  const int computer = Random::Between(1, kChoices);
  ShowOnly(comChoiceDis, computer);
  ComChoiceRandom->SetActive(false);

  int betsReturned = 0;
  // The winning hand is the next number up, wrapping at the end: 2 beats 1, 3 beats 2, and against
  // 3 the formula gives 3 % 3 + 1 = 1.
  if (playerChoice == computer) {
    Result = result::Draw;
    betsReturned = 1;
    resultText->text = "DRAW";
  } else if (playerChoice == computer % kChoices + 1) {
    // Doubling affects only a win. With gemBet at 5 a win adds 10 gems, or 15 when doubled, while
    // the text names 5 or 10, as it leaves out the bet itself.
    const int factor = isDouble ? 2 : 1;
    Result = result::Win;
    betsReturned = 1 + factor;
    resultText->text = "YOU Win " + Stakes(factor);
  } else {
    Result = result::Lose;
    resultText->text = "YOU Lose " + Stakes(1);
    Log::Debug("you lose");
  }
  myGem += betsReturned * gemBet;
  myCoin += betsReturned * coinBet;
  ResetBtn->SetActive(true);
}

std::string RPS_minigam_Controller::Stakes(int factor) const {
  return fmt::format("{} Gems &{} Coins", factor * gemBet, factor * coinBet);
}

// CheckResult reads the flag while it settles, so doubling counts only if it comes before Choose.
void RPS_minigam_Controller::DoubleRewardBet() {
  isDouble = true;
  doubleRewardBtn->SetActive(false);
  doubleRewardText->SetActive(true);
}

void RPS_minigam_Controller::OnResetPlay() {
  // Left standing, isChoose would block the next choice and isDouble would double the next win as
  // well.
  isChoose = isDouble = false;
  resultText->text.clear();
  for (const auto& shown : {PanelBet, ComChoiceRandom, doubleRewardBtn}) shown->SetActive(true);
  for (const auto& hidden : {ResetBtn, doubleRewardText}) hidden->SetActive(false);
  for (const auto& choice : comChoiceDis) choice->SetActive(false);
  for (const auto& choice : PlayerChoice) choice->SetActive(true);
}

void RPS_minigame::OnStart() {
  betCurrency = basicCurrency;
  maxBetCurrency = myCurrency;
}

void RPS_minigame::AddBetCurrency(std::string_view type) {
  // Subtracting from the maximum avoids an overflow that adding to the bet could cause. A step
  // that would pass the maximum is dropped, not shortened: at 90 of 100 with a step of 30 the bet
  // stays 90.
  SetBet(betCurrency + (maxBetCurrency - deltaCurrency >= betCurrency ? deltaCurrency : 0), type);
}

void RPS_minigame::ReduceBetCurrency(std::string_view type) {
  SetBet(betCurrency - (betCurrency >= basicCurrency + deltaCurrency ? deltaCurrency : 0), type);
}

void RPS_minigame::SetBet(int bet, std::string_view type) {
  betCurrency = bet;
  betCurrencyText->text = Utils::ConvertToMoneyString(bet);
  // Only the named currency's bet is replaced, so coins and gems can be staked in the same round.
  RPS_minigam_Controller& game = *RPS_minigam_Controller::current;
  (type == "Coin" ? game.coinBet : game.gemBet) = bet;
}

}  // namespace dusk
