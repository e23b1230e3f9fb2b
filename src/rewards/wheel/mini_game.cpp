/*
 * Gathers the rewards placed under _Rewards into mRewards, trims the list to those in play, and
 * draws one by weight. SetupGame fills the list and then tells the listeners of _OnStart.
 * TryPlayingRound leaves the decision to the controller if there is one, and otherwise starts the
 * round at once.
 */
#include "rewards/wheel/mini_game.h"

#include "engine/time/random.h"
#include "rewards/wheel/mini_game_controller.h"

namespace dusk {

void MiniGame_Reward::Execute(Ref<MiniGame> game, Ref<Object> parent) {
  Show(parent);
  if (_EndGame && game && game->_Controller) game->_Controller->StopGame();
  _OnRewarded.Invoke(this);
}

void MiniGame_Reward::Execute2(Ref<MiniGame>, Ref<Object>) { _OnRespin.Invoke(this); }

void MiniGame_Reward::Show(Ref<Object> parent) {
  Self()->SetActive(true);
  if (_AttachToCaller && parent) Self()->SetPosition(parent->Position());
}

void MiniGame::OnEnable() {
  if (_SetupGameOnEnable) StartRoutine(SetUpNextFrame());
}

Routine MiniGame::SetUpNextFrame() {
  co_await NextFrame();
  SetupGame();
}

void MiniGame::SetupGame() {
  ApplyLayout();
  _OnStart.Invoke();
}

void MiniGame::ApplyLayout() {
  // The copy still holds the rewards that FilterRewards drops, so that they are hidden too.
  const auto found = mRewards = _Rewards->GetAllInChildren<MiniGame_Reward>(true);
  FilterRewards();
  for (const auto& reward : found) reward->Hide();
  std::erase_if(mRewards, [](const auto& reward) { return reward->Probability <= 0; });
}

void MiniGame::TryPlayingRound() {
  if (_Controller) return _Controller->ValidateRound();
  StartRound();
}

float MiniGame::TotalWeight() const {
  float total = 0;
  for (const auto& reward : mRewards) total += reward->Probability;
  return total;
}

Ref<MiniGame_Reward> MiniGame::GetRandomReward() {
  if (mRewards.empty()) return nullptr;
  const int blanks = std::abs(NumChoices() - static_cast<int>(mRewards.size()));
  // With weights 1 and 3 and 6 choices there are 4 blanks, and the draw runs to 8: up to 1 gives
  // the first reward, up to 4 the second, and beyond that none.
  float left = Random::Range(0, TotalWeight() + blanks);
  // Held by value, because the erase below shifts the list that a reference would point into.
  for (const Ref<MiniGame_Reward> reward : mRewards) {
    left -= reward->Probability;
    if (reward->Probability <= 0 || left > 0) continue;
    std::erase(mRewards, reward);
    return reward;
  }
  return nullptr;
}

void MiniGame::SetRewardPriority(std::string_view rewardName, float probability) {
  auto candidates = _Rewards->GetAllInChildren<MiniGame_Reward>(true);
  // Those in play go first, so that they are found before a namesake out of play.
  candidates.insert(candidates.begin(), mRewards.begin(), mRewards.end());
  const auto named = std::ranges::find_if(candidates, [&](const auto& it) { return it->Self()->name == rewardName; });
  if (named == candidates.end()) return;

  (*named)->Probability = probability;
  if (probability <= 0) {
    std::erase(mRewards, *named);
  } else if (std::find(mRewards.begin(), mRewards.end(), *named) == mRewards.end()) {
    mRewards.push_back(*named);
  }
}

}  // namespace dusk
