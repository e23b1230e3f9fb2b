// Where the wheel's slices, pegs and pointer stand, and how the pegs push the pointer.
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "rewards/wheel/prize_wheel.h"
#include "screens/ui_manager.h"

namespace dusk {

namespace {

// So far back that the pointer's spring counts as finished when the wheel is laid out.
constexpr double kLongAgoSeconds = -1000;
constexpr float kShortestSpringSeconds = 0.01f;
constexpr float kDefaultSpringPeriod = 0.3f;

// From the pointer's pivot to its side (x) and to its tip (y).
Vec2 Reach(const Object& pointer) { return pointer.Size() * Vec2(1 - pointer.Pivot().x, pointer.Pivot().y); }

float Radius(const Object& peg) { return glm::length(peg.Size()) / 2; }

// The unit vector a quarter turn clockwise of it.
Vec2 Clockwise(Vec2 direction) { return glm::normalize(Vec2(direction.y, -direction.x)); }

// The turn that makes something that hangs down point that way.
float AngleFromDown(Vec2 direction) { return DeltaAngle(-90, AngleOf(direction)); }

}  // namespace

void PlaceOnCircle(Object& object, float angle) {
  object.SetLocalPosition(Vec3(UpTurnedBy(angle) * glm::length(object.LocalPosition()), 0));
}

void PrizeWheel_Reward::ApplyLayout(float angle, float sliceSize, const PrizeWheel& wheel) {
  const float edge = angle + wheel.SelectorAngle();
  for (const Ref<Object> piece : {Self(), _Separator}) {
    if (!piece) continue;
    piece->SetAngle(-edge);
    // Outwards along the middle of the slice: the first of eight, with its edge at -22.5 and 45
    // wide, moves straight up for a pointer at the top.
    piece->SetLocalPosition(Vec3(UpTurnedBy(-edge - sliceSize / 2) * wheel._Elements_Offset, 0));
  }
  _OnBackgroundSetFillAmount.Invoke(sliceSize / 360);
  if (!_Content) return;
  PlaceOnCircle(*_Content, -sliceSize / 2);
  // The edge angle undoes the slice's own turn and keeps the content level. Content that turns
  // along is level when the middle of its slice is at the pointer.
  _Content->SetAngle(_RotateContent ? wheel.SelectorAngle() - sliceSize / 2 : edge);
}

void PrizeWheel_Reward::SpinningUpdate() {
  if (!_RotateContent && _Content) _Content->SetRotation(kNoRotation);
}

void PrizeWheel::FilterRewards() {
  // Slice numbers are places in this list, and prizes, icons and texts go by number, so switching
  // a slice off renumbers those after it.
  std::erase_if(mRewards, [](const auto& slice) { return !slice->Self()->IsActiveInHierarchy(); });
}

float PrizeWheel::SliceWidth(int slice) const {
  // Weights 1 and 3 give 90 and 270 degrees, or 180 each with equal distribution, though the odds
  // stay 1 to 3.
  return _Elements_EqualDistribution ? 360.f / mRewards.size() : mRewards.at(slice)->Probability * 360 / TotalWeight();
}

void PrizeWheel::ApplyLayout() {
  mForceReward = kNone;
  MiniGame::ApplyLayout();
  if (mRewards.empty()) return;
  _Wheel->SetAngle(0);

  // Half a width back puts the middle of slice 0 at the pointer.
  const float startAngle = -SliceWidth(0) / 2;
  float edge = startAngle;
  for (int i = 0; i < std::ssize(mRewards); ++i) {
    const auto slice = mRewards[i].As<PrizeWheel_Reward>();
    if (slice->_Separator) slice->_Separator->SetActive(true);
    slice->ApplyLayout(edge, SliceWidth(i) - _Elements_Spread, *this);
    edge += SliceWidth(i);
  }

  if (_Selector) {
    if (_AnchorSelectorToCenter) _Selector->SetLocalPosition(Vec3(0));
    PlaceOnCircle(*_Selector, -SelectorAngle());
    // The pointer hangs down at angle 0, which is towards the centre from the top; one that sits
    // at the centre is turned round to point outwards.
    _Selector->SetAngle((_AnchorSelectorToCenter ? 180 : 0) - SelectorAngle());
    mSelectorElasticStartTime = kLongAgoSeconds;
    mSelectorElasticStartAngle = _Selector->EulerAngles().z;
  }
  ApplyLayout_Knots(startAngle);
  // The pegs must be in place by now, as the first one is measured here on behalf of the rest.
  GetSelectorAngles();
}

void PrizeWheel::ApplyLayout_Knots(float startAngle) {
  mKnots.clear();
  if (_Knots) mKnots = _Knots->Children();
  std::erase_if(mKnots, [](const auto& peg) { return !peg->IsActive(); });
  for (size_t i = 0; i < mKnots.size(); ++i) {
    const float angle = _KnotsOffset + startAngle - 360.f * i / mKnots.size();
    mKnots[i]->SetAngle(angle);
    PlaceOnCircle(*mKnots[i], angle);
  }
}

void PrizeWheel::GetSelectorAngles() {
  mSelectorMaxAngle = mWheelMaxAngleForKnot = 0;
  const float pivot = _Selector ? glm::length(_Selector->LocalPosition()) : 0;
  // Both angles then stay 0, so GetRandomElement adds no margin and the wheel does not roll back.
  if (mKnots.empty() || pivot <= 0 || _AnchorSelectorToCenter) return;

  // A peg slips off where its circle meets the one that the pointer's tip describes.
  const float rim = glm::length(mKnots[0]->LocalPosition());
  const Vec2 reach = Reach(*_Selector);
  // With the pivot at 5, the pegs at 4 and a pointer 3 long, y is (25 + 16 - 9) / 10 = 3.2 and x
  // is 2.4. The abs below keeps the root real where the circles do not meet.
  const float y = (pivot * pivot + rim * rim - reach.y * reach.y) / (2 * pivot);
  const float x = std::sqrt(std::abs(rim * rim - y * y));
  const float clearance = Radius(*mKnots[0]) + reach.x;
  mSelectorMaxAngle = AngleFromDown({x, y - pivot}) + std::atan(clearance / reach.y) * kRadToDeg;
  mWheelMaxAngleForKnot = std::atan((clearance + x) / rim) * kRadToDeg;
}

Vec2 PrizeWheel::KnotPosition(int knot) const { return Vec2(_Wheel->LocalRotation() * mKnots[knot]->LocalPosition()); }

int PrizeWheel::KnotInContact() const {
  const Vec2 pivot(_Selector->LocalPosition());
  const Vec2 reach = Reach(*_Selector);
  for (int i = 0; i < std::ssize(mKnots); ++i) {
    const Vec2 peg = KnotPosition(i);
    const float radius = Radius(*mKnots[i]);
    // The wheel brings the pegs in from the clockwise side. One counts from the moment it touches
    // the pointer's side, for as long as the tip can reach it.
    const bool hasArrived = glm::dot(Clockwise(peg), pivot) > -reach.x - radius;
    if (hasArrived && glm::distance(pivot, peg) <= reach.y + radius) return i;
  }
  return kNone;
}

void PrizeWheel::PlayKnotSound() const {
  if (_Sounds_KnotCollision.empty()) return;
  const AudioClip& clip = Random::Pick(_Sounds_KnotCollision);
  const float volume = Random::Range(_Sound_KnotCollision_MinVolume, _Sound_KnotCollision_MaxVolume);
  if (UIManager::instance->IsSound()) _PlayKnotSound.Invoke(clip, volume);
}

bool PrizeWheel::UpdateSelector(int& currentKnot, bool rotateback) {
  if (!_Selector || mKnots.empty() || _AnchorSelectorToCenter) return true;
  const int knot = KnotInContact();
  // While the wheel rolls back, currentKnot keeps its value, so that another peg neither sounds
  // nor moves the pointer.
  if (!rotateback) {
    if (knot != kNone && knot != currentKnot) PlayKnotSound();
    currentKnot = knot;
  }

  const Vec2 pivot(_Selector->LocalPosition());
  if (knot != kNone && knot == currentKnot) {
    const Vec2 toPeg = KnotPosition(knot) - pivot;
    const float clearance = Reach(*_Selector).x + Radius(*mKnots[knot]);
    // Set anew in each frame of contact, so that the spring starts when the peg lets go.
    mSelectorElasticStartTime = Time::Now();
    mSelectorElasticStartAngle = AngleFromDown(toPeg + Clockwise(toPeg) * clearance);
    _Selector->SetRotation(RotationZ(mSelectorElasticStartAngle));
    return false;
  }

  if (_SelectorElasticDuration <= 0) _SelectorElasticDuration = kShortestSpringSeconds;
  const float t = Clamp01(static_cast<float>(Time::Now() - mSelectorElasticStartTime) / _SelectorElasticDuration);
  _Selector->SetRotation(RotationZ(GetElasticOut(t, mSelectorElasticStartAngle, AngleFromDown(-pivot),
                                                 _SelectorElasticAmplitud, _SelectorElasticPeriod)));
  return t >= 1;
}

float PrizeWheel::GetElasticOut(float t, float a, float b, float amplitude, float period) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  const float way = DeltaAngle(a, b);
  if (period == 0) period = kDefaultSpringPeriod;
  float shift = period / 4;
  // An amplitude smaller than the way would put asin out of its range, so the way itself takes its
  // place.
  if (amplitude == 0 || amplitude < std::abs(way)) {
    amplitude = way;
  } else {
    shift = period / (2 * kPi) * std::asin(way / amplitude);
  }
  // From -30 to 0, with amplitude 0 and the default period, the pointer swings past to about 10.6
  // at t = 0.15 and back to -3.75 at 0.3.
  return a + way + amplitude * std::exp2(-10 * t) * std::sin((t - shift) * 2 * kPi / period);
}

}  // namespace dusk
