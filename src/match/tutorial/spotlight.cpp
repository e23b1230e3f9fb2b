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
constexpr float kBubbleGapPixels = 130;  // room for the hand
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
  PlaceAround(blinds, all, opening);
  PlaceAround(guards, all, button);
  Place(frame, opening);
  Place(ring, opening);

  const Vec2 centre = (opening.min + opening.max) / 2.f;
  Vec2 away{0, centre.y > 0 ? -1 : 1};
  if (cue_->side != Side::Inward) away = {cue_->side == Side::Left ? -1 : 1, 0};
  const Vec2 edge = centre + away * (opening.max - centre);
  hand->SetAnchoredPosition(edge);
  hand->SetAngle(glm::degrees(std::atan2(away.x, -away.y)));
  // Its wrist trails to one side, which should not be over the screen's edge.
  hand->SetLocalScale({centre.x * away.y < 0 ? -1 : 1, 1, 1});

  const Vec2 half = bubble->Size() / 2.f;
  const Vec2 wanted = edge + away * (half + kBubbleGapPixels);
  const Vec2 reach = all.max - half - kScreenMarginPixels;
  bubble->SetAnchoredPosition(glm::clamp(wanted, -reach, reach));
}

void Spotlight::End() {
  Clear();
  std::exchange(onOver_, {})();
}

}  // namespace dusk
