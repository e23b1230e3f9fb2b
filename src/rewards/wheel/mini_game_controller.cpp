/*
 * Turns the stored time of the next spin into an offer, and takes the player from round to round.
 * InitMinigame picks the free, video or waiting state, and Run sets the counters and lays the game
 * out. BeginRound stores the new time and starts the game, which clears spinning when it hands out
 * the prize and then has OnReadyForNextRound pick the next offer. Update runs the countdown down
 * and opens the video round at its end.
 */
#include "rewards/wheel/mini_game_controller.h"

#include <fmt/format.h>

#include "core/time/stored_time.h"
#include "core/util/format.h"
#include "engine/platform/clock.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "rewards/missions/dailyreward_data.h"
#include "rewards/wheel/form_lucky_wheel.h"
#include "rewards/wheel/mini_game.h"
#include "screens/guides/form_guide.h"
#include "services/ks_interface.h"

namespace dusk {

namespace {

constexpr std::string_view kNextSpinKey = "nextspin";
constexpr int kFirstRestDays = 2;

// A negative price would pass the check on the player's gold and go on to SpendGold.
int SpinPrice() { return std::max(ToInt(KS_Interface::Current->coinToSpinWheel), 0); }

void CountFreeSpin() {
  ++ConfigManager::instance->SpinWheelFree;
  // Marked at once, so that home's badge shows it.
  DailyrewardFactory::SaveReveal(DailyrewardFactory::kFreeSpin, DailyrewardData::instance->lst());
}

}  // namespace

void CallAfter(Component& owner, float seconds, std::function<void()> call) {
  if (seconds == 0) return call();
  if (seconds > 0) owner.After(seconds, std::move(call));
}

void MiniGame_Controller::OnEnable() {
  txt_btnPaySpin->text = Utils::ConvertToMoneyString(SpinPrice());
  if (_StartGameOnEnable) InitMinigame();
}

void MiniGame_Controller::Start() { _TimeToNextRound = ToInt(KS_Interface::Current->timeToWatchSpin); }

void MiniGame_Controller::Update() {
  if (countdowntime > 0) {
    countdowntime -= Time::Delta();
    ShowCountdown();
  }
  // The flag lets the event fire once, until InitMinigame or EndVideoRound lowers it again. After
  // a short rest InitMinigame leaves it down with no countdown, so that the next frame announces
  // the video.
  if (countdowntime > 0 || flagActiveVideo) return;
  flagActiveVideo = true;
  stateID = kVideo;
  _OnVideoRoundActive.Invoke();
}

void MiniGame_Controller::ShowCountdown() {
  const int seconds = std::max(ToInt(countdowntime), 0);
  CountTimeText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void MiniGame_Controller::OnApplicationPause(bool isPaused) {
  if (!isPaused && IsActiveAndEnabled()) InitMinigame();
}

void MiniGame_Controller::InitMinigame() {
  // A return from a pause in mid-spin must not lay the wheel out again and reset the counters of
  // the round under way.
  if (spinning) return;
  const DateTime now = Clock::TrustedNow();
  const auto stored = StoredTime::ReadDateTime(kNextSpinKey);
  const DateTime nextSpin = stored.value_or(now.AddDays(-kFirstRestDays));
  if (!stored) StoredTime::WriteDateTime(kNextSpinKey, nextSpin);

  // Negative while the stored time lies ahead, which means that the countdown still runs. With a
  // reset of 86400 and a countdown of 600, the free rounds come back after more than 86400 - 36000
  // = 50400 seconds.
  const double restSeconds = (now - nextSpin).TotalSeconds();
  // However long the countdown is tuned to be, it runs out before a rest begins.
  flagActiveVideo = restSeconds > std::max(_TimeToReset - 60.0 * _TimeToNextRound, 0.0);
  countdowntime = SecondsUntil(nextSpin);
  if (flagActiveVideo) {
    stateID = kFree;
    ResetGame();
  } else if (restSeconds > 0) {
    stateID = kVideo;
    videoroundactive();
  } else {
    stateID = kWaiting;
    waittingactive();
  }
}

int MiniGame_Controller::DateToSecond(TimeSpan span) { return ToInt(span.TotalSeconds()); }

float MiniGame_Controller::SecondsUntil(DateTime time) {
  return static_cast<float>(std::max(DateToSecond(time - Clock::TrustedNow()), 0));
}

void MiniGame_Controller::StartGame() {
  _DisableAllObj.Invoke();
  Run(_InitialFreeRounds, 0);
}

void MiniGame_Controller::Run(int freeRounds, int videoRoundsUsed) {
  mIsPlaying = true;
  mNumFreeRounds = freeRounds;
  mNumPayedRounds = videoRoundsUsed;
  _Game->SetupGame();
  // With a delay of 0 the offer is made before Run returns, so InitMinigame sets stateID and
  // countdowntime first.
  CallAfter(*this, _TimeBeforeStartRound, [this] { OnReadyForNextRound(); });
}

void MiniGame_Controller::StopGame() {
  mIsPlaying = false;
  mNumFreeRounds = mNumPayedRounds = 0;
  _DisableAllObj.Invoke();
}

void MiniGame_Controller::ResetGame() {
  StopGame();
  StartGame();
}

void MiniGame_Controller::ValidateRound() { mIsPlaying ? AllowRound() : DenyRound(); }

void MiniGame_Controller::DenyRound() { _Game->CancelRound(); }

void MiniGame_Controller::AllowRound() {
  if (spinning) return;
  if (mNumFreeRounds > 0) {
    --mNumFreeRounds;
    CountFreeSpin();
  } else {
    ++mNumPayedRounds;
  }
  BeginRound(false);
}

void MiniGame_Controller::AllowPayRound() {
  if (spinning) return;
  ConfigManager& profile = *ConfigManager::instance;
  const int price = SpinPrice();
  if (price > profile.Gold) return formGuide->Open();
  profile.SpendGold(price);
  profile.SpendLogManager(true, price, FormLuckyWheel::kLogPlace, 0);
  BeginRound(true);
}

void MiniGame_Controller::BeginRound(bool isForCoins) {
  // StoreNextSpin reads this flag and the counters that AllowRound has just changed, so both are
  // set before it runs.
  EndPayRound = isForCoins;
  spinning = true;
  StoreNextSpin();
  _DisableAllObj.Invoke();
  _Game->StartRound();
}

// The round stores its end as it begins, with its prize, so that a game killed while the wheel turns leaves what a quit
// would. The rest that brings the free rounds back counts from the last spin; after the last video round, the
// countdown runs.
void MiniGame_Controller::StoreNextSpin() const {
  if (EndPayRound || mNumFreeRounds > 0) return;
  const DateTime now = Clock::TrustedNow();
  if (mNumPayedRounds < _InitialVideoRounds) return StoredTime::WriteDateTime(kNextSpinKey, now);
  if (stateID != kWaiting) StoredTime::WriteDateTime(kNextSpinKey, now.AddSeconds(_TimeToNextRound));
}

void MiniGame_Controller::OnReadyForNextRound() {
  if (!mIsPlaying) return;
  if (!_Game->CanPlayAnotherRound()) return StopGame();
  const bool wasForCoins = std::exchange(EndPayRound, false);
  if (mNumFreeRounds > 0) return _OnUpdateFreeRounds.Invoke();
  if (!wasForCoins) return EndVideoRound();
  _OnPayRoundEnd.Invoke();
  if (stateID == kWaiting) _OnEnableCountDown.Invoke();
}

// Offering the video when the wheel is opened again stores nothing: it must not start the rest over, or a player who
// looks in every day would never rest long enough.
void MiniGame_Controller::EndVideoRound() {
  // With one video round allowed, a free round leaves 0 used and the video is offered; the video
  // round makes it 1, and the wait begins.
  if (mNumPayedRounds < _InitialVideoRounds) {
    stateID = kVideo;
    return _OnUpdateVideoRound.Invoke();
  }
  if (stateID != kWaiting) {
    // The stored end counts from the start of the spin, so a countdown of 600 seconds begins at
    // about 595 if the turn took 5. With nothing stored it is 0, and Update opens the video in its
    // next frame.
    countdowntime = SecondsUntil(StoredTime::ReadDateTime(kNextSpinKey).value_or(Clock::TrustedNow()));
    stateID = kWaiting;
  }
  flagActiveVideo = false;
  ShowCountdown();
  _OnVideoRoundEnd.Invoke();
}

}  // namespace dusk
