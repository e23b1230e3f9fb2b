/*
 * Shows the log's history inside the game, as one block of coloured text in a vertical scroll
 * view. Awake builds the whole object tree, and the other methods use the references it stores.
 * Update polls the log every frame instead of listening to it, so Clear needs only to empty the
 * history and the open list follows in its next update.
 */
#include "engine/ui/log_viewer.h"

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace dusk {
namespace {

constexpr size_t kShownEntries = 100;
constexpr size_t kShownCharactersPerEntry = 400;
constexpr float kFontPixels = 24;
constexpr Vec2 kTabSize{96, 44};
constexpr Color kBackground = Color::Hex(0x0c0918, 0.92f);
constexpr Color kTabColor = Color::Hex(0x2a2150, 0.8f);
constexpr const char* kLevelColors[] = {"#9a93b8", "#fff3dc", "#ffc857", "#ff4f7b"};

Ref<Text> AddTab(Ref<Object> parent, Vec2 anchor, std::string caption, Action action) {
  const Ref<Object> tab = Object::Create("Tab", parent);
  tab->SetAnchor(anchor);
  tab->SetPivot(anchor);
  tab->SetSize(kTabSize);
  tab->Add<Image>(Sprite(), kTabColor);
  tab->Add<Button>()->onClick.Add(std::move(action));

  const Ref<Object> label = Object::Create("Caption", tab);
  label->Stretch();
  const Ref<Text> text = label->Add<Text>(std::move(caption), kFontPixels);
  text->minFontSize = kFontPixels / 2;
  return text;
}

std::string LatestEntries() {
  const auto& history = Log::History();
  std::string lines;
  // Starts at the last 100 entries: a history of 250 begins at index 150, one of 30 at index 0, as
  // the subtraction never goes below zero.
  for (size_t i = history.size() - std::min(history.size(), kShownEntries); i < history.size(); ++i) {
    // The level is used as an index, so kLevelColors needs a colour for each level, in the order
    // of the enum.
    lines += fmt::format("<color={}>{:.{}}</color>\n", kLevelColors[static_cast<int>(history[i].level)],
                         history[i].text, kShownCharactersPerEntry);
  }
  return lines;
}

}  // namespace

void LogViewer::ToggleList() { panel_->SetActive(!panel_->IsActive()); }

void LogViewer::Clear() { Log::ClearHistory(); }

void LogViewer::Awake() {
  Owner().tag = "DevTool";
  panel_ = Object::Create("Log", Self(), false);
  panel_->Stretch();
  panel_->Add<Image>(Sprite(), kBackground);

  const Ref<Object> view = Object::Create("View", panel_);
  view->Stretch({kTabSize.x + kFontPixels, kFontPixels}, {kTabSize.x + kFontPixels, kFontPixels});
  view->Add<Mask>();
  list_ = view->Add<ScrollRect>();
  list_->horizontal = false;
  list_->content = Object::Create("Lines", view);
  // Pinned to the view's top edge across its full width, so the content grows downwards and its
  // size delta needs only a height.
  list_->content->SetAnchors({0, 1}, {1, 1});
  list_->content->SetPivot({0.5f, 1});

  lines_ = list_->content->Add<Text>("", kFontPixels);
  lines_->wrap = true;
  lines_->weight = FontWeight::Medium;
  lines_->align = TextAlign::Left;
  lines_->verticalAlign = TextVerticalAlign::Top;

  AddTab(panel_, {1, 1}, "Clear", BIND(this, LogViewer, Clear));
  tab_ = AddTab(Self(), {0, 0.5f}, "Log", BIND(this, LogViewer, ToggleList));
}

void LogViewer::Update() {
  tab_->text = Log::ErrorCount() > 0 ? fmt::format("Log {}!", Log::ErrorCount()) : "Log";
  if (!panel_->IsActive()) return;

  std::string lines = LatestEntries();
  // Unchanged text ends the frame here, so the content is neither measured nor moved while nothing
  // is logged.
  if (lines == lines_->text) return;
  // Must be read before the text and height change, since the position is relative to the
  // content's travel. It is 0 at the bottom, below 0 when pulled past it, and also 0 while
  // everything fits.
  const bool followsEnd = list_->NormalizedPosition().y <= 0;
  lines_->text = std::move(lines);
  list_->content->SetSizeDelta({0, std::ceil(lines_->PreferredSize().y)});
  if (followsEnd) list_->SetVerticalNormalizedPosition(0);
}

}  // namespace dusk
