// Commands that look at the game without touching it.
#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_mover.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "playtest/commands.h"
#include "playtest/run.h"
#include "playtest/survey.h"
#include "playtest/wording.h"
#include "profile/text/localization_manager.h"
#include "profile/text/marks.h"

namespace dusk::playtest {
namespace {

constexpr float kEdgeTolerancePixels = 2;

// Returns the first fault found, or an empty string for none. A label with several faults shows
// the next one only after the first is mended.
std::string FaultOf(const Text& label) {
  const auto fault = [&](const std::string& what) { return fmt::format("\"{}\" {}", label.PlainText(), what); };
  if (label.text.find("Localized text not found") != std::string::npos) return fault("is not translated");
  if (label.HasMissingGlyph()) return fault("lacks a glyph");
  const Ref<LocalizationManager> service = LocalizationManager::instance;
  // Without a localization service the label is judged as English.
  const LanguageChoose language = service ? service->GetCurrentLanguage() : LanguageChoose::English;
  if (const std::string english = EnglishFault(label.PlainText(), language); !english.empty()) return fault(english);
  if (const std::string mark = DoubledMark(label.PlainText()); !mark.empty()) return fault("doubles a mark: " + mark);
  if (!label.Overflows()) return {};
  // Both sizes are in the label's own units, not in screen pixels, so they can be compared with
  // its layout whatever the window's size.
  const Vec2 needed = label.FittedSize(), box = label.Owner().Size();
  return fault(fmt::format("needs {:.0f}x{:.0f} at size {:.0f}, in a box of {:.0f}x{:.0f}", needed.x, needed.y,
                           label.FittedFontSize(), box.x, box.y));
}

std::string FaultOf(const Sprite& sprite) { return sprite.IsMissing() ? "there is no picture " + sprite.Name() : ""; }

// Picks the check by the graphic's real type; a graphic of another kind has no fault to report.
std::string FaultOf(const Graphic& graphic) {
  if (const auto* label = dynamic_cast<const Text*>(&graphic)) return FaultOf(*label);
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) return FaultOf(image->sprite);
  if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(&graphic)) return FaultOf(renderer->sprite);
  return {};
}

// What is in a list, or on a panel that has moved out, is meant to leave the window.
bool MayLeaveWindow(Ref<Object> object) {
  // The parents are searched up to the root, so one list or moved panel anywhere above is enough.
  // Running out of parents means that the object must stay inside.
  if (!object) return false;
  const Ref<PanelMover> mover = object->Get<PanelMover>();
  const Ref<PointerHandler> handler = object->Get<PointerHandler>();
  // A pointer handler that is not a control counts as a list too, since it takes the finger for an
  // area rather than for a button.
  const bool isList = object->Get<Mask>() || object->Get<ScrollRect>() || (handler && !handler.As<Control>());
  return isList || (mover && !mover->IsAtHome()) || MayLeaveWindow(object->Parent());
}

// Controls too faint to matter are left out, as are those that may leave the window.
bool SticksOut(const Survey::Target& target) {
  if (target.alpha < Survey::kMinAlpha || MayLeaveWindow(target.control->Self())) return false;
  const Rect rect = ScreenRect(target.control->Owner());
  // The window is widened by the tolerance on each side: at 1280x720 it runs from (-2, -2) to
  // (1282, 722), so a button ending at x 1281 passes and one ending at 1284 does not.
  const Rect window{Vec2(-kEdgeTolerancePixels), Screen::Size() + kEdgeTolerancePixels};
  // A control that covers both opposite corners fills the window, and such a backdrop may reach
  // past the edges.
  const bool isBackdrop = rect.Contains(Vec2(1)) && rect.Contains(Screen::Size() - 1.f);
  return !isBackdrop && !(window.Contains(rect.min) && window.Contains(rect.max));
}

// The object itself counts, and so does anything nested below a bubble at whatever depth.
bool IsInBubble(Ref<Object> object) { return object && (object->name == "Bubble" || IsInBubble(object->Parent())); }

// The page or popup that an object is drawn with: what another one draws over it is that one's to answer for.
Ref<Object> PageOf(Ref<Object> object) {
  // Gives the nearest object with a CanvasGroup, starting with the object itself, or null if there
  // is none. Two objects without a group therefore compare as being on the same page.
  return !object || object->Get<CanvasGroup>() ? object : PageOf(object->Parent());
}

// Where a label's letters stand, in screen pixels: its fitted size, placed in its box as it is aligned.
Rect Letters(const Text& label) {
  const Rect box = ScreenRect(label.Owner());
  // The fitted size is scaled from label units to pixels. A label 200 units wide that takes 100
  // pixels on screen turns 80 units of text into 40 pixels. The lower bound of 1 avoids dividing
  // by zero for an empty box.
  const Vec2 size = label.FittedSize() * box.Size() / glm::max(label.Owner().Size(), Vec2(1));
  // A side of -1 is the low end, 1 the high end and 0 the middle. With a box from 300 to 400 and
  // 40 pixels of text, these start at 300, 360 and 330. Centred text larger than its box sticks
  // out equally at both ends.
  const auto start = [](float min, float max, float size, int side) {
    return side < 0 ? min : side > 0 ? max - size : (min + max - size) / 2;
  };
  const int across = label.align == TextAlign::Left ? -1 : label.align == TextAlign::Right ? 1 : 0;
  // Bottom is the low end because y runs upwards.
  const int down = label.verticalAlign == TextVerticalAlign::Bottom ? -1
                   : label.verticalAlign == TextVerticalAlign::Top  ? 1
                                                                    : 0;
  const Vec2 min{start(box.min.x, box.max.x, size.x, across), start(box.min.y, box.max.y, size.y, down)};
  return {min, min + size};
}

// A pointing hand over the words of a bubble on its own page hides what they say.
std::vector<std::string> HandsOverWords(const Survey& survey) {
  std::vector<const Graphic*> hands, words;
  for (const Graphic* graphic : survey.Graphics()) {
    const Ref<Object> owner = graphic->Self();
    if (owner->name == "Hand" && dynamic_cast<const Image*>(graphic)) hands.push_back(graphic);
    // Only labels go into this list; the casts back to Text further down depend on it.
    if (IsInBubble(owner) && dynamic_cast<const Text*>(graphic)) words.push_back(graphic);
  }
  std::vector<std::string> faults;
  for (const Graphic* hand : hands) {
    for (const Graphic* label : words) {
      // The hand is compared with the letters and not with the label's whole box, so it may rest
      // on the empty part of a large box.
      const bool isOver = PageOf(hand->Self()) == PageOf(label->Self()) &&
                          ScreenRect(hand->Owner()).Overlaps(Letters(*static_cast<const Text*>(label)));
      if (!isOver) continue;
      faults.push_back(fmt::format("{}: covers the words \"{}\"", hand->Owner().Describe(),
                                   static_cast<const Text*>(label)->PlainText()));
    }
  }
  return faults;
}

void Lint(Run& run, const Line&) {
  run.Playing();
  const Survey survey;
  // All faults are gathered before anything is thrown, so that one run of the command shows the
  // whole list. Graphics come first, then controls outside the window, then hands over words.
  std::vector<std::string> faults;
  for (const Graphic* graphic : survey.Graphics()) {
    const std::string fault = FaultOf(*graphic);
    if (!fault.empty()) faults.push_back(graphic->Owner().Describe() + ": " + fault);
  }
  for (const Survey::Target& target : survey.Targets()) {
    if (!SticksOut(target)) continue;
    const Object& button = target.control->Owner();
    const Rect rect = ScreenRect(button);
    faults.push_back(fmt::format("{}: reaches outside the window, from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), y up",
                                 button.Describe(), rect.min.x, rect.min.y, rect.max.x, rect.max.y));
  }
  std::ranges::move(HandsOverWords(survey), std::back_inserter(faults));
  if (!faults.empty()) throw Failure(fmt::format("{}", fmt::join(faults, "\n  ")));
}

void Ui(Run& run, const Line&) {
  run.Playing();
  fmt::print("{}", Survey().Describe());
}

// Prints the first match that can be pressed right now, without waiting for one, and otherwise
// fails with the obstacle.
void Where(Run& run, const Line& line) {
  run.Playing();
  const Survey survey;
  for (const Survey::Target& target : survey.Targets()) {
    const auto point = HasName(*target.control, line.arguments[0]) ? survey.PressPoint(target) : std::nullopt;
    // The output is in pixels from the top left: in a window 720 high, a point at y 648 is printed
    // as 72. The touch and drag commands take fractions instead, so divide by the window's size
    // before passing it on.
    if (point) return fmt::print("{} {:.0f} {:.0f}\n", line.arguments[0], point->x, Screen::Size().y - point->y);
  }
  throw Failure(survey.Obstacle(line.arguments[0]));
}

void Shot(Run& run, const Line& line) { run.Playing().SavePng(line.TextFrom(0)); }
void Stats(Run& run, const Line&) { fmt::print("{}\n", run.Playing().TakeStats()); }

constexpr Command kCommands[] = {
    {"ui", Ui}, {"lint", Lint}, {"where NAME", Where}, {"shot FILE...", Shot}, {"stats", Stats}};

}  // namespace

std::span<const Command> InspectCommands() { return kCommands; }

}  // namespace dusk::playtest
