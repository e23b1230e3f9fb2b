/*
 * Plays one round of the wheel, from the draw to the prize popup. StartRound draws the target, has
 * the form pay it, keeps the result in won_ and starts DoPlay, which moves the wheel or the
 * pointer frame by frame until it stops there. Collect then takes won_, releases the controller
 * and opens the popup. StopPlay and Interrupt end the turn by clearing mIsPlaying; Interrupt still
 * collects the prize, while StopPlay drops won_, which takes back nothing that was paid.
 */
#include "rewards/wheel/prize_wheel.h"

#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/wheel/form_lucky_wheel.h"
#include "rewards/wheel/mini_game_controller.h"
#include "screens/ui_manager.h"

namespace dusk {

namespace {

constexpr float kRotateBackSeconds = 2;
constexpr float kSnapDegrees = 0.5f;
constexpr float kPrizeDelaySeconds = 0.5f;
constexpr float kPrizeShownSeconds = 5;

FormLuckyWheel& Form() { return *UIManager::instance->formluckyWheel; }

}  // namespace

void PrizeWheel::StartSpinning(int forceReward) {
  mForceReward = forceReward;
  TryPlayingRound();
}

void PrizeWheel::StartRound() {
  mRewards.at(id_result)->Execute2(this, Self());
  _OnStartSpinning.Invoke();
  const Target target = GetRandomElement(std::exchange(mForceReward, kNone));
  if (mIsPlaying) return;
  // Paid in the frame of the spin's payment, so that a game killed while the wheel turns has lost nothing.
  won_ = Won{target.slice, Form().Reward(target.slice)};
  if (!IsActiveAndEnabled()) return Interrupt();
  StartRoutine(DoPlay(target));
}

void PrizeWheel::StopPlay() {
  mIsPlaying = false;
  won_.reset();
  Form().RevealPrize();
}

PrizeWheel::Target PrizeWheel::GetRandomElement(int forced) const {
  const int last = static_cast<int>(mRewards.size()) - 1;
  // A forced draw starts 1 above the total, so the weights cannot use it up and the loop runs on
  // to the forced slice.
  float left = forced == kNone ? TotalWeight() * Random::Value() : TotalWeight() + 1;
  Target target{0, -SliceWidth(0) / 2};
  if (_RotateSelector) target.angle += (_AnchorSelectorToCenter ? 180 : 0) + SelectorAngle();
  for (; target.slice < last; ++target.slice) {
    left -= mRewards[target.slice]->Probability;
    if (left < 0 || target.slice == forced) break;
    target.angle += SliceWidth(target.slice);
  }

  // The margin lets the slice's first peg pass the pointer, even after the wheel has rolled back.
  const float width = SliceWidth(target.slice);
  const float usable = width - _Elements_Spread - mWheelMaxAngleForKnot;
  // With eight slices of 45 degrees, no spread and a margin of 5, slice 2 starts at -22.5 + 90 =
  // 67.5. A random stop adds 8 to 32 of the usable 40 and lands between 80.5 and 104.5, short of
  // the next edge at 112.5.
  target.angle += mWheelMaxAngleForKnot + (_CenterOnElement ? width / 2 : Random::Range(0.2f, 0.8f) * usable);
  return target;
}

Routine PrizeWheel::DoPlay(Target target) {
  Form().SetActiveScan(false);
  mIsPlaying = true;

  const float start = _RotateSelector && _Selector ? -_Selector->Angle() : _Wheel->Angle();
  const float way = DeltaAngle(start, target.angle);
  // A way of -30 with 3 cycles gets one more and becomes 1410 degrees, so the wheel still turns
  // forwards, by at least the cycles drawn.
  const float cycles = std::ceil(Random::Range(_Rotation_MinCycles, _Rotation_MaxCycles)) + (way < 0 ? 1 : 0);
  const float seconds = Random::Range(_Rotation_MinTime, _Rotation_MaxTime);
  Rotation motion{start, way + 360 * cycles, Time::Now(), seconds, _SpeedUpTime};

  bool isRotatingBack = false;
  int knot = kNone;
  while (true) {
    bool isOver = UpdateRotation(motion);
    // With a pointer and pegs, the end of the turn starts a second motion, which lasts until it is
    // complete or the pointer has settled.
    if (isOver && !isRotatingBack && _Selector && !mKnots.empty()) {
      motion = RotateBackFrom(target.angle);
      isRotatingBack = true;
      isOver = false;
    }
    const bool hasSettled = UpdateSelector(knot, isRotatingBack);
    for (const auto& reward : mRewards) reward.As<PrizeWheel_Reward>()->SpinningUpdate();
    if (isOver || (isRotatingBack && hasSettled)) break;
    co_await NextFrame();
    if (!mIsPlaying) co_return;
  }

  mIsPlaying = false;
  _OnFinishSpinning.Invoke(target.slice);
  CallAfter(*this, _TimeCollectReward, [this] { Collect(); });
}

// The wheel gives way until the pointer hangs free.
PrizeWheel::Rotation PrizeWheel::RotateBackFrom(float angle) const {
  const float tip = _Selector->Angle() - 90;
  const float bend = std::abs(DeltaAngle(AngleOf(Vec2(_Selector->LocalPosition())), tip));
  const float share = mSelectorMaxAngle > 0 ? Clamp01(bend / mSelectorMaxAngle) : 0;
  // The roll is at most the margin that GetRandomElement added, so the slice stays under the
  // pointer.
  return {angle, -share * mWheelMaxAngleForKnot, Time::Now(), kRotateBackSeconds, kRotateBackSeconds / 2};
}

bool PrizeWheel::UpdateRotation(const Rotation& motion) {
  const float t = Clamp01(static_cast<float>(Time::Now() - motion.initialTime) / motion.totalTime);
  const float peak = motion.speedUpTime / motion.totalTime;
  // Both parts meet where progress equals peak. With 0.2 of 4 seconds to speed up and a friction
  // of 5, about 96 percent of the way is done at half time. A speed-up of 0 skips the first part
  // and its division by 0.
  float progress = t < peak ? peak * std::pow(t / peak, _Friction)
                            : peak + (1 - peak) * (1 - std::pow(1 - (t - peak) / (1 - peak), _Friction));
  // Without this the easing would creep through the last half degree.
  if (std::abs((1 - progress) * motion.totalRotation) < kSnapDegrees) progress = 1;

  const float angle = motion.initialAngle + progress * motion.totalRotation;
  if (!_RotateSelector || !_Selector) {
    _Wheel->SetAngle(angle);
  } else if (_AnchorSelectorToCenter) {
    _Selector->SetAngle(-angle);
  } else {
    PlaceOnCircle(*_Selector, -angle);
  }
  return progress >= 1;
}

void PrizeWheel::Collect() {
  // Emptying won_ before the payout lets an interruption and the delayed call show the prize once
  // between them.
  if (!won_) return;
  const Won won = *std::exchange(won_, std::nullopt);
  id_result = won.slice;
  mRewards.at(id_result)->Execute(this, Self());
  if (_Controller) _Controller->spinning = false;
  StartRoutine(LuckyReward(won.shown));
  if (_Controller) CallAfter(*this, _TimeNewRound, [this] { _Controller->OnReadyForNextRound(); });
}

Routine PrizeWheel::LuckyReward(int prize) {
  const auto entrance = PopupItem->GetInChildren<TweenAnimation>();
  entrance->Rewind();
  iconReward->sprite = icons.at(prize);
  iconReward->SetNativeSize();
  txtNumberReward->text = numb_item.at(prize);
  PopupItem->SetActive(true);
  Form().RevealPrize();
  co_await Seconds(kPrizeDelaySeconds);
  if (UIManager::instance->IsSound()) PopupItem->Get<AudioSource>()->Play();
  entrance->Play();
  co_await Seconds(kPrizeShownSeconds);
  EndPrize();
}

void PrizeWheel::EndPrize() {
  Form().IsPlaying(false);
  PopupItem->SetActive(false);
  Form().SetActiveScan(true);
}

void PrizeWheel::Interrupt() {
  if (!UIManager::instance || !UIManager::instance->formluckyWheel || !Form().isPlaying) return;
  mIsPlaying = false;
  // Collect comes first, as it also clears the controller's spinning. Stopping the routines then
  // ends the popup's own, and EndPrize closes the popup in its place.
  Collect();
  StopAllRoutines();
  EndPrize();
}

}  // namespace dusk
