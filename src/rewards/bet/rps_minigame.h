// Rock, paper, scissors for a bet. It plays with balances of its own and never touches the player's.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/object.h"

namespace dusk {

class Text;

class RPS_minigam_Controller : public Component {
 public:
  static inline Ref<RPS_minigam_Controller> current;
  // Rock is 1, paper 2 and scissors 3: each beats the one before it, and rock the last.
  static constexpr int kChoices = 3;
  enum class result { Win, Draw, Lose };

  void Start() override { current = this; }

  void Play();
  // Only the first choice of a round counts.
  void Choose(int playerChoice);
  void DoubleRewardBet();
  void OnResetPlay();
  void saveCurrency() {}

  Ref<Object> PanelBet, PanelPlay, ComChoiceRandom, ResetBtn, notBetPopup, doubleRewardBtn, doubleRewardText;
  Ref<Text> betText, resultText;
  std::array<Ref<Object>, kChoices> comChoiceDis, PlayerChoice;
  int gemBet = 0, coinBet = 0;
  int myGem = 0, myCoin = 0;
  bool isChoose = false;
  bool isDouble = false;
  result Result = result::Win;

 private:
  void DisplayPlayerChoice(int playerChoice);
  void CheckResult(int playerChoice);
  std::string Stakes(int factor) const;
};

// Sets the bet in one currency. The bet reaches the controller only through a button.
class RPS_minigame : public Component {
 public:
  enum class typeCurrency { Coin, Gem };

  void OnEnable() override { OnStart(); }
  // Starts over from the smallest bet.
  void OnStart();

  // `type` is "Coin"; any other means gems.
  void AddBetCurrency(std::string_view type);
  void ReduceBetCurrency(std::string_view type);
  void AllIn(std::string_view type) { SetBet(maxBetCurrency, type); }

  typeCurrency TypeCurrency = typeCurrency::Coin;
  int myCurrency = 100;
  int betCurrency = 1;
  int maxBetCurrency = 0;
  int basicCurrency = 1;  // The smallest bet.
  int deltaCurrency = 1;
  Ref<Text> betCurrencyText;

 private:
  void SetBet(int bet, std::string_view type);
};

}  // namespace dusk
