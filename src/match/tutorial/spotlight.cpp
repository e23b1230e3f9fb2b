#include "match/tutorial/spotlight.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"
#include "engine/ui/text.h"

namespace dusk {
namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kOpeningMarginPixels = 12;
constexpr float kScreenMarginPixels = 24;
constexpr float kHandSwayPixels = 24;   // how far its bob and pulse carry the hand beyond where it rests
constexpr float kBubbleGapPixels = 12;  // between the hand and its bubble
constexpr Vec2 kLargestBubblePixels{790, 280};
constexpr Vec2 kBubblePaddingPixels{44, 30};

void Place(Ref<Object> object, Rect rect) {
  object->SetAnchoredPosition((rect.min + rect.max) / 2.f);
  object->SetSize(glm::max(rect.max - rect.min, Vec2(0)));
}

// Left, right, below and above a hole in `all`.
void PlaceAround(const std::array<Ref<Object>, 4>& sides, Rect all, Rect hole) {
  Place(sides[0], {all.min, {hole.min.x, all.max.y}});
  Place(sides[1], {{hole.max.x, all.min.y}, all.max});
  Place(sides[2], {{hole.min.x, all.min.y}, {hole.max.x, hole.min.y}});
  Place(sides[3], {{hole.min.x, hole.max.y}, {hole.max.x, all.max.y}});
}

Rect Grown(Rect rect, float pixels) { return {rect.min - pixels, rect.max + pixels}; }

// The upright rectangle, in `to`'s space, that holds a rectangle of `from`'s space.
Rect Carried(Rect rect, const Object& from, const Object& to) {
  const auto corner = [&](float x, float y) { return Vec2(to.ToLocal(from.ToWorld({x, y, 0}))); };
  const Vec2 first = corner(rect.min.x, rect.min.y);
  return Rect{first, first}
      .Including(corner(rect.max.x, rect.min.y))
      .Including(corner(rect.min.x, rect.max.y))
      .Including(corner(rect.max.x, rect.max.y));
}

// The opening and its frame's glow, at the height of its pulse, stay inside the window as far as the button does.
Rect KeptInside(Rect opening, Rect button, Rect window) {
  const Vec2 glow = Spotlight::kGlowPixels + (opening.Size() / 2.f + Spotlight::kGlowPixels) * Spotlight::kGlowPulse;
  const Rect room{window.min + glow, window.max - glow};
  return {glm::min(glm::max(opening.min, room.min), button.min), glm::max(glm::min(opening.max, room.max), button.max)};
}

// The sides that the hand may point from, best first: the one the cue asks for, its opposite, then the other two.
std::array<Vec2, 4> Ways(Spotlight::Side side, Vec2 centre) {
  const Vec2 inward{0, centre.y > 0 ? -1 : 1};
  if (side == Spotlight::Side::Inward) {
    const Vec2 across{centre.x > 0 ? -1 : 1, 0};
    return {inward, -inward, across, -across};
  }
  const Vec2 chosen{side == Spotlight::Side::Left ? -1 : 1, 0};
  return {chosen, -chosen, inward, -inward};
}

bool CanBePressed(Ref<Button> button, const HitMap& hits) {
  const Rect rect = button->Self()->WorldRect();
  const Vec2 centre = Canvas::WorldToScreen((rect.min + rect.max) / 2.f);
  const bool isInWindow = Rect{Vec2(0), Screen::Size()}.Contains(centre);
  return isInWindow && button->IsInteractable() && PressHandlerOf(hits.At(centre)) == Ref<PointerHandler>(button);
}

// A round button has its caption underneath.
Rect BoundsWithCaption(Ref<Object> button) {
  Rect bounds = button->WorldRect();
  for (const Ref<Text> label : button->GetAllInChildren<Text>()) {
    const Vec3 reach = Vec3(label->FittedSize() / 2.f, 0) * label->Self()->WorldScale();
    const Rect box = label->Self()->WorldRect();
    const Vec2 centre = (box.min + box.max) / 2.f;
    const Vec2 half = glm::abs(Vec2(reach));
    bounds = {glm::min(bounds.min, centre - half), glm::max(bounds.max, centre + half)};
  }
  return bounds;
}

}  // namespace

void Spotlight::PointAt(Cue cue, std::function<void()> onOver) {
  Clear();
  caption->text.clear();
  for (const Caption& line : cue.caption) caption->text += (caption->text.empty() ? "" : "\n") + Tr(line);
  FitBubble();
  // The shade is down, so the hand rests still.
  const Ref<Object> picture = hand->Child(0);
  handBounds_ = Grown(Carried(picture->LocalRect(), *picture, *hand), kHandSwayPixels);
  cue_ = std::move(cue);
  onOver_ = std::move(onOver);
  seconds_ = missingSeconds_ = 0;
}

void Spotlight::Clear() {
  ++cueCount_;
  cue_.reset();
  Light(nullptr);
}

void Spotlight::LateUpdate() {
  if (!cue_) return;
  const std::vector<Ref<Button>> buttons = FindButtons();
  missingSeconds_ = buttons.empty() ? missingSeconds_ + Time::UnscaledDelta() : 0;
  if (missingSeconds_ > kPatienceSeconds) return End();

  // The question is what the player could press without the shade.
  shade->blocksRaycasts = false;
  const HitMap hits;
  shade->blocksRaycasts = true;
  const auto found = std::ranges::find_if(buttons, [&](Ref<Button> button) { return CanBePressed(button, hits); });
  Light(found == buttons.end() ? nullptr : *found);
  if (!lit_) return;

  seconds_ += Time::UnscaledDelta();
  shade->alpha = Clamp01((seconds_ - cue_->delaySeconds) / kFadeInSeconds);
  const auto local = [this](Rect world) {
    return Rect{Vec2(Self()->ToLocal(Vec3(world.min, 0))), Vec2(Self()->ToLocal(Vec3(world.max, 0)))};
  };
  const Rect shown = local(BoundsWithCaption(lit_->Self()));
  Surround(local(lit_->Self()->WorldRect()), {shown.min - kOpeningMarginPixels, shown.max + kOpeningMarginPixels});
}

std::vector<Ref<Button>> Spotlight::FindButtons() const {
  const std::vector<Ref<Button>> all = Object::FindAll<Button>();
  std::vector<Ref<Button>> found;
  for (const std::string& name : cue_->buttons) {
    std::ranges::copy_if(all, std::back_inserter(found),
                         [&](Ref<Button> button) { return std::ranges::count(button->BoundNames(), name) > 0; });
  }
  return found;
}

void Spotlight::Light(Ref<Button> button) {
  shade->Self()->SetActive(static_cast<bool>(button));
  if (std::exchange(lit_, button) == button || !button || !cue_->endsOnPress) return;
  // This runs after the button's own work, which may already have moved the lesson on to another cue.
  button->onClick.Add([self = Ref(this), count = cueCount_] {
    if (self && self->cueCount_ == count) self->End();
  });
}

void Spotlight::FitBubble() {
  bubble->SetSize(kLargestBubblePixels);
  bubble->SetSize(glm::min(caption->FittedSize() + 2.f * kBubblePaddingPixels, kLargestBubblePixels));
}

void Spotlight::Surround(Rect button, Rect opening) {
  if (cue_->isRound) {
    const Vec2 centre = (opening.min + opening.max) / 2.f;
    const Vec2 reach = opening.max - centre;
    const Vec2 half(std::max(reach.x, reach.y));
    opening = {centre - half, centre + half};
  }
  frame->SetActive(!cue_->isRound);
  ring->SetActive(cue_->isRound);
  const Rect all = Self()->LocalRect();
  if (!cue_->isRound) opening = KeptInside(opening, button, all);
  PlaceAround(blinds, all, opening);
  PlaceAround(guards, all, button);
  Place(frame, opening);
  Place(ring, opening);

  PlaceHand(opening);
}

// The hand points at the opening from the first side where it and the bubble beyond it both fit the window. The
// bubble may slide along that side, but never back over the hand.
void Spotlight::PlaceHand(Rect opening) {
  const Rect all = Self()->LocalRect(), room = Grown(all, -kScreenMarginPixels);
  const Vec2 centre = opening.Center(), half = bubble->Size() / 2.f;
  const auto fits = [&](Vec2 away) {
    const Vec2 edge = centre + away * (opening.max - centre);
    hand->SetAnchoredPosition(edge);
    hand->SetAngle(glm::degrees(std::atan2(away.x, -away.y)));
    // Its wrist trails to one side, which should not be over the screen's edge.
    hand->SetLocalScale({centre.x * away.y < 0 ? -1 : 1, 1, 1});
    const Rect reach = Carried(handBounds_, *hand, *Self());
    const float handLength = glm::dot(away, (away.x + away.y > 0 ? reach.max : reach.min) - edge);
    const Vec2 wanted = edge + away * (handLength + kBubbleGapPixels + glm::dot(half, glm::abs(away)));
    const Vec2 placed = glm::clamp(wanted, room.min + half, room.max - half);
    bubble->SetAnchoredPosition(placed);
    const Vec2 along = glm::abs(away);
    return glm::dot(placed - wanted, along) == 0 && all.Encloses(reach);
  };
  const std::array<Vec2, 4> ways = Ways(cue_->side, centre);
  if (std::ranges::none_of(ways, fits)) fits(ways[0]);
}

void Spotlight::End() {
  Clear();
  std::exchange(onOver_, {})();
}

}  // namespace dusk
