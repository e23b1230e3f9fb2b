// The wheel of prizes. It draws and pays the prize first, and then turns so as to stop on it, while its pegs knock the
// pointer aside. Slices run clockwise from the pointer, in the order of `FormLuckyWheel`'s prizes; the wheel turns
// counter-clockwise. The spin is in prize_wheel.cpp, the geometry in prize_wheel_layout.cpp.
#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "rewards/wheel/mini_game.h"

namespace dusk {

class AudioSource;
class Image;
class PrizeWheel;
class Text;

// One slice. It stays where the layout put it, whatever is won.
class PrizeWheel_Reward : public MiniGame_Reward {
 public:
  void Show(Ref<Object>) override {}
  void Hide() override {}
  // `angle` is that of its first edge, clockwise from the pointer.
  virtual void ApplyLayout(float angle, float sliceSize, const PrizeWheel& wheel);
  // Keeps the content upright.
  virtual void SpinningUpdate();

  Ref<Object> _Content, _Separator;
  bool _RotateContent = false;
  MiniGameEvent<float> _OnBackgroundSetFillAmount;  // Its share of the circle.
};

class PrizeWheel : public MiniGame {
 public:
  enum class eSelectorDirection { Top, Right, Bottom, Left };
  static constexpr int kNone = -1;

  struct Target {
    int slice = 0;
    float angle = 0;  // Of the wheel, when it has stopped.
  };
  struct Rotation {
    float initialAngle, totalRotation;
    double initialTime;
    float totalTime, speedUpTime;
  };

  void ApplyLayout() override;
  void FilterRewards() override;
  void StartRound() override;
  virtual void ApplyLayout_Knots(float startAngle);
  // A spin that is cut short by either of these shows its prize at once.
  void OnDisable() override { Interrupt(); }
  void OnApplicationQuit() override { Interrupt(); }

  void StartSpinning(int forceReward = kNone);
  // The wheel halts where it is, and does not show its prize.
  void StopPlay();
  void closePopup() {}

  Target GetRandomElement(int forced) const;
  // Shows one frame of the motion, and answers whether it is complete.
  bool UpdateRotation(const Rotation& motion);
  void GetSelectorAngles();
  // Shows one frame of the pointer, and answers whether it has settled. `currentKnot` is the peg that touches it.
  bool UpdateSelector(int& currentKnot, bool rotateback);
  static float GetElasticOut(float t, float a, float b, float amplitude, float period);
  float SelectorAngle() const { return 90.f * static_cast<int>(_SelectorDirection); }

  // The pointer hangs from its pivot, in the frame of the wheel's parent.
  Ref<Object> _Selector;
  eSelectorDirection _SelectorDirection = eSelectorDirection::Top;
  bool _AnchorSelectorToCenter = false;
  float _SelectorElasticDuration = 1, _SelectorElasticAmplitud = 0, _SelectorElasticPeriod = 0;

  Ref<Object> _Wheel;
  float _Elements_Spread = 0;  // Degrees between slices.
  float _Elements_Offset = 0;  // Their distance from the centre.
  bool _Elements_EqualDistribution = false;

  Ref<Object> _Knots;  // The parent of the pegs.
  float _KnotsOffset = 0;
  std::vector<AudioClip> _Sounds_KnotCollision;
  Ref<AudioSource> audioSource;
  float _Sound_KnotCollision_MinVolume = 0.2f, _Sound_KnotCollision_MaxVolume = 1;
  MiniGameEvent<const AudioClip&, float> _PlayKnotSound;

  bool _CenterOnElement = false;
  bool _RotateSelector = false;  // The pointer goes round instead of the wheel.
  float _Rotation_MinCycles = 2, _Rotation_MaxCycles = 4;
  float _Rotation_MinTime = 3, _Rotation_MaxTime = 4;
  float _SpeedUpTime = 0.2f;
  float _Friction = 5;           // The power of the easing.
  float _TimeCollectReward = 0;  // Seconds from the stop to the prize; negative for never.
  float _TimeNewRound = 0;       // The same, from the prize to the next round.
  MiniGameEvent<> _OnStartSpinning;
  MiniGameEvent<int> _OnFinishSpinning;

  Ref<Object> PopupItem;  // Carries an audio source, and a tween animation on a child.
  Ref<Image> iconReward;
  Ref<Text> txtNumberReward;
  std::vector<Sprite> icons;  // These two by slice.
  std::vector<std::string> numb_item;

  int id_result = 0;  // The slice last won.
  int mForceReward = kNone;
  bool mIsPlaying = false;
  std::vector<Ref<Object>> mKnots;
  float mSelectorMaxAngle = 0;      // How far a peg can push the pointer.
  float mWheelMaxAngleForKnot = 0;  // How far the wheel turns meanwhile.
  double mSelectorElasticStartTime = 0;
  float mSelectorElasticStartAngle = 0;

 private:
  Routine DoPlay(Target target);
  Routine LuckyReward(int prize);
  Rotation RotateBackFrom(float angle) const;
  void Collect();
  void EndPrize();
  void Interrupt();
  float SliceWidth(int slice) const;
  Vec2 KnotPosition(int knot) const;
  int KnotInContact() const;
  void PlayKnotSound() const;

  // Drawn and paid as the spin starts, and not shown yet.
  struct Won {
    int slice;
    int shown;  // The slice that stands for what was paid.
  };
  std::optional<Won> won_;
};

// The upward unit vector, turned counter-clockwise.
inline Vec2 UpTurnedBy(float angle) { return Direction(angle + 90); }
// Moves the object round its parent's centre, to that angle from the top.
void PlaceOnCircle(Object& object, float angle);

}  // namespace dusk
