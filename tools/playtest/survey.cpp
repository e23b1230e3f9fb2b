/*
 * Walks the scene's active objects once and records which of them show, the graphics in view, and
 * the enabled controls with the part of each left visible. Clip, opacity and whether a canvas lies
 * above are handed down the tree by value, so siblings do not affect each other. Questions about
 * names and texts are answered from these records. Presses are tried against a hit map, which is
 * built at the first such question and then kept. Where a press finds no way, Obstacle works out
 * the reason from the same records and, failing that, from the whole scene.
 */
#include "playtest/survey.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "engine/render/screen.h"
#include "engine/scene/kind_of.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace dusk::playtest {
namespace {

// What only touches an edge, like the next page of a pager, does not show.
Rect Inset(const Rect& rect) { return {rect.min + Vec2(1), rect.max - Vec2(1)}; }
// In a window 1080 wide this spans 1 to 1079, so a page that begins at 1080 stays out even if
// rounding moves it by a fraction.
Rect WindowRect() { return Inset({Vec2(0), Screen::Size()}); }

// Line breaks become spaces, so that a search typed on one line also finds a label that breaks in
// the middle.
std::string OneLine(const Text& label) {
  std::string text = label.PlainText();
  std::ranges::replace(text, '\n', ' ');
  return text;
}

// A screen's object is named after the class of one of its components.
bool IsScreen(const Object& object) {
  return std::ranges::any_of(object.Components(), [&](const auto& owned) {
    const Component& component = *owned;
    // The demangled name is allocated with malloc, so it must go to std::free and not to delete.
    // It is null if demangling fails, which is tested below.
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free);
    // Graphics and controls do not count, or an object called after its own widget class would
    // pass for a screen.
    const bool isPart = dynamic_cast<const Graphic*>(&component) || dynamic_cast<const Control*>(&component);
    return !isPart && type && std::string_view(type.get()).ends_with("::" + object.name);
  });
}

// Lists each entry once, where it first occurs, with its count: three times Buy gives "Buy (x3)".
std::string Section(std::string_view title, const std::vector<std::string>& entries) {
  std::vector<std::string> lines;
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    // Searches only what lies before this entry, so a hit there means that it has been listed
    // already.
    if (std::find(entries.begin(), entry, *entry) != entry) continue;
    const auto count = std::ranges::count(entries, *entry);
    lines.push_back(count > 1 ? fmt::format("{} (x{})", *entry, count) : *entry);
  }
  return fmt::format("{}: {}\n", title, lines.empty() ? "none" : fmt::format("{}", fmt::join(lines, ", ")));
}

}  // namespace

Rect ScreenRect(const Object& object) {
  const Rect world = object.WorldRect();
  return {Canvas::WorldToScreen(world.min), Canvas::WorldToScreen(world.max)};
}

// Climbs through the parents until one has the tag or none is left, so a tag on a tool's root
// covers its whole branch.
bool IsDevTool(Ref<Object> object) { return object && (object->tag == "DevTool" || IsDevTool(object->Parent())); }

// A control answers to its object's name and also to the names bound to it, such as
// "FormRate.Close".
bool HasName(const Control& control, std::string_view name) {
  return control.Owner().name == name || std::ranges::count(control.BoundNames(), name) > 0;
}

// Each root starts with the full window, full opacity and no canvas above it.
Survey::Survey() {
  for (Object* root : World::Get().Roots()) Visit(*root, WindowRect(), 1, false);
}

// Returns whether anything in the branch shows, which the parent needs to know whether it shows
// itself.
bool Survey::Visit(Object& object, Rect clip, float alpha, bool onCanvas) {
  if (!object.IsActive()) return false;
  onCanvas |= FindEnabled<Canvas>(object) != nullptr;
  if (const auto* group = FindEnabled<CanvasGroup>(object)) alpha *= group->alpha;
  // An object scaled to nothing counts as fully faded, and so do its children, since they inherit
  // the alpha.
  if (object.LocalScale().x == 0 || object.LocalScale().y == 0) alpha = 0;

  // Off a canvas no screen rectangle is worked out. The clip stands in for it, so such an object
  // counts as in view wherever it is.
  const Rect rect = onCanvas ? ScreenRect(object) : clip;
  const bool inView = alpha >= kMinAlpha && !clip.IsEmpty() && rect.Overlaps(clip);
  const size_t place = shown_.size();
  bool shows = false;
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* graphic = AsKind<Graphic>(*component)) {
      if (!inView || graphic->color.a < kMinAlpha) continue;
      graphics_.push_back(graphic);
      shows = true;
    } else if (auto* control = AsKind<Control>(*component)) {
      // Recorded even when out of view, so that Obstacle can later say why it cannot be pressed.
      targets_.push_back({control, rect.Intersection(clip), alpha});
      shows |= inView;
    }
  }

  // Narrowed only now, because the mask limits the children and not the object's own components.
  // Without a canvas the rectangle would mean nothing here.
  if (onCanvas && FindEnabled<Mask>(object)) clip = clip.Intersection(Inset(rect));
  // Added ahead of its children to keep parents first, and taken off again below if nothing in the
  // branch shows.
  shown_.push_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) shows |= Visit(object.ChildAt(i), clip, alpha, onCanvas);
  if (!shows) shown_.resize(place);
  return shows;
}

bool Survey::Shows(std::string_view name) const {
  return std::ranges::any_of(shown_, [&](const Object* object) {
    const Ref<Control> control = object->Get<Control>();
    return object->name == name || (control && HasName(*control, name));
  });
}

bool Survey::Reads(std::string_view text) const {
  return std::ranges::any_of(graphics_, [&](const Graphic* graphic) {
    const auto* label = dynamic_cast<const Text*>(graphic);
    return label && OneLine(*label).find(text) != std::string::npos;
  });
}

// Tries 25 points, the centre first and those near the edges last, because another object may
// cover part of the control. If 100 pixels are visible from x = 200, the columns are at 250, 225,
// 275, 204 and 296.
std::optional<Vec2> Survey::PressPoint(const Target& target) const {
  if (target.alpha < kMinAlpha || target.visible.IsEmpty() || !target.control->IsInteractable()) return std::nullopt;
  if (!hits_) hits_.emplace();
  constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = target.visible.min + target.visible.Size() * Vec2(x, y);
      // The press must end up at this very control. A cover on top leads to another handler or to
      // none.
      if (PressHandlerOf(hits_->At(point)).Get() == target.control) return point;
    }
  }
  return std::nullopt;
}

// The order of the tests decides which reason is given. A control without size also has an empty
// visible part, so size is tested before the window and the lists.
std::string Survey::Obstacle(const Target& target) const {
  if (target.alpha < kMinAlpha) return "is faded out or scaled to nothing";
  if (!target.control->IsInteractable()) return "is not interactable";
  if (ScreenRect(target.control->Owner()).IsEmpty()) return "has no size";
  if (target.visible.IsEmpty()) return "is outside the window or its list";
  for (Ref<Object> object = target.control->Self(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && !group->blocksRaycasts) return "is under " + object->name + ", whose canvas group takes no presses";
  }
  if (PressPoint(target)) return "is in reach, but no press on it has held until the release";
  // No point was free by now, so what lies at the centre is named as an example of the cover.
  const Ref<Object> cover = RaycastUi(target.visible.Center());
  return cover ? "is covered by " + cover->Describe() : "is not on a canvas";
}

// Every recorded control of that name gives its own reason. Only if there are none is the whole
// scene searched, inactive branches included.
std::string Survey::Obstacle(std::string_view name) const {
  std::vector<std::string> reasons;
  for (const Target& target : targets_) {
    if (HasName(*target.control, name)) reasons.push_back(target.control->Owner().Describe() + " " + Obstacle(target));
  }
  if (!reasons.empty()) return fmt::format("{}", fmt::join(reasons, "; "));

  for (const Object* root : World::Get().Roots()) {
    for (const Ref<Control> control : root->GetAllInChildren<Control>(true)) {
      if (!HasName(*control, name)) continue;
      // Climbs to the nearest inactive object, which is what has to be switched on. If the whole
      // way up is active, the control itself must be disabled.
      Ref<Object> off = control->Self();
      while (off && off->IsActive()) off = off->Parent();
      return off ? off->Describe() + " is inactive" : control->Describe() + " is disabled";
    }
  }
  return "the scene has no button of that name";
}

std::string Survey::Describe() const {
  std::vector<std::string> screens, buttons, labels;
  for (const Object* object : shown_) {
    // An object called Canvas bears the name of its own component's class and would otherwise be
    // listed as a screen.
    if (object->name != "Canvas" && IsScreen(*object)) screens.push_back(object->name);
  }
  for (const Target& target : targets_) {
    // Scroll areas take presses as well, but only to be dragged.
    if (dynamic_cast<const ScrollRect*>(target.control) || !PressPoint(target)) continue;
    buttons.push_back(target.control->Owner().name);
  }
  for (const Graphic* graphic : graphics_) {
    const auto* label = dynamic_cast<const Text*>(graphic);
    if (label && !label->text.empty()) labels.push_back('"' + OneLine(*label) + '"');
  }
  return fmt::format("scene: {}\n", Scenes::ActiveName()) + Section("screens", screens) + Section("buttons", buttons) +
         Section("labels", labels);
}

}  // namespace dusk::playtest
