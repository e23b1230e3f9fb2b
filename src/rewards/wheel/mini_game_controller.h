// Decides when a mini-game may be played and how a round is paid for: free after a long rest, then with videos, which
// a countdown spaces out, or with coins at any time. Its events tell the scene what to offer.
#pragma once

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"
#include "rewards/wheel/mini_game_event.h"

namespace dusk {

class FormGuide;
class MiniGame;
class Text;

class MiniGame_Controller : public Component {
 public:
  // The values of `stateID`.
  enum State : int { kWaiting = -1, kFree, kVideo };

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;

  // Works out from the stored time of the next spin what the player is offered.
  void InitMinigame();
  void StartGame();
  void videoroundactive() { Run(0, 0); }
  void waittingactive() { Run(0, _InitialVideoRounds); }
  virtual void StopGame();
  virtual void ResetGame();

  // A free round, or one that a video has paid for.
  void ValidateRound();
  void AllowRound();
  // A round for coins.
  void AllowPayRound();
  void DenyRound();
  void OnReadyForNextRound();
  void EndVideoRound();
  static int DateToSecond(TimeSpan span);

  Ref<MiniGame> _Game;
  Ref<Text> CountTimeText, txt_btnPaySpin;
  Ref<FormGuide> formGuide;
  bool _StartGameOnEnable = true;
  float _TimeBeforeStartRound = 0;  // Negative for never.
  int _InitialFreeRounds = 1;
  int _InitialVideoRounds = 1;  // Before the countdown.
  int _TimeToNextRound = 0;     // Seconds of the countdown.
  int _TimeToReset = 0;         // Less 60 countdowns, the seconds of rest that bring the free rounds back.

  int mNumFreeRounds = 0;
  int mNumPayedRounds = 0;  // Video rounds used.
  bool mIsPlaying = false;  // Rounds may be played.
  bool EndPayRound = false;
  bool flagActiveVideo = true;
  bool spinning = false;  // From the start of a round until its prize.
  float countdowntime = 0;
  int stateID = kFree;

  MiniGameEvent<> _DisableAllObj, _OnUpdateFreeRounds, _OnUpdateVideoRound, _OnVideoRoundEnd, _OnVideoRoundActive,
      _OnPayRoundEnd, _OnEnableCountDown;

 private:
  void Run(int freeRounds, int videoRoundsUsed);
  void BeginRound(bool isForCoins);
  void StoreNextSpin() const;
  void ShowCountdown();
  static float SecondsUntil(DateTime time);
};

// Makes the call at once for 0 seconds, later for more, and never for fewer.
void CallAfter(Component& owner, float seconds, std::function<void()> call);

}  // namespace dusk
