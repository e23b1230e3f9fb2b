// The base of a game of chance: it gathers the rewards that the scene placed under it, and draws among them. Its
// controller decides when a round may be played.
#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "rewards/wheel/mini_game_event.h"

namespace dusk {

class MiniGame;
class MiniGame_Controller;

class MiniGame_Reward : public Component {
 public:
  // It was won.
  virtual void Execute(Ref<MiniGame> game, Ref<Object> parent);
  // It was the last one won, and a new round begins.
  virtual void Execute2(Ref<MiniGame> game, Ref<Object> parent);
  virtual void Show(Ref<Object> parent);
  virtual void Hide() { Self()->SetActive(false); }

  float Probability = 1;  // Its weight in the draw.
  bool _AttachToCaller = true;
  bool _EndGame = false;
  MiniGameEvent<Ref<MiniGame_Reward>> _OnRewarded, _OnRespin;
};

class MiniGame : public Component {
 public:
  void OnEnable() override;

  virtual void SetupGame();
  virtual void ApplyLayout();
  virtual void FilterRewards() {}
  virtual bool CanPlayAnotherRound() const { return true; }
  virtual void StartRound() {}
  virtual void CancelRound() {}
  // Takes the reward that it draws out of play. Choices beyond the rewards are blanks, for which it answers none.
  virtual Ref<MiniGame_Reward> GetRandomReward();
  virtual int NumChoices() const { return 0; }

  void TryPlayingRound();
  // A weight of 0 or less takes the reward of that name out of play; a positive one brings it back.
  void SetRewardPriority(std::string_view rewardName, float probability);
  static void ActivateObject(Ref<Object> object) { object->SetActive(true); }
  static void DeactivateObject(Ref<Object> object) { object->SetActive(false); }

  Ref<MiniGame_Controller> _Controller;  // Without one, every round is allowed.
  Ref<Object> _Rewards;
  bool _SetupGameOnEnable = false;
  MiniGameEvent<> _OnStart;
  std::vector<Ref<MiniGame_Reward>> mRewards;

 protected:
  float TotalWeight() const;

 private:
  Routine SetUpNextFrame();
};

}  // namespace dusk
