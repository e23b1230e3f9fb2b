/*
 * Turns the object tree into one sorted draw list per picture. Compose sets the two views, has
 * Gather walk the tree for visible graphics and the textures to preload, sorts the entries from
 * back to front, and passes them to DrawEntry. Interpolate places each graphic between its last
 * two steps, using poses kept in the graphic itself. Those poses count only if the graphic was
 * drawn in the picture just before, which `picture_` numbers tell. Draw then submits the list
 * along with the textures that Compose collected.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/platform/window.h"
#include "engine/render/broken_glass_filter.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/graphic.h"
#include "engine/render/preload.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace dusk {
namespace {

// Half of one step of an 8-bit channel, about 0.002; anything fainter would round to nothing.
constexpr float kInvisibleAlpha = 0.5f / 255;
// Anything faster has been put somewhere else rather than moved there.
constexpr float kJumpScreenHeightsPerStep = 0.15f;
// Pictures further apart than this are stills, not an animation.
constexpr int kMaxStepsBetweenPictures = 8;

Affine Mix(const Affine& from, const Affine& to, float t) {
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.origin + (to.origin - from.origin) * t};
}

// A jump is a long move or an axis that turns by more than about 45 degrees, since mixing axes
// linearly would visibly shrink the picture on the way. A mirrored axis counts too. An axis of
// zero length does not, so growing from nothing stays smooth.
bool IsJump(const Affine& from, const Affine& to, float farthest) {
  const auto turnsAbout = [](Vec2 a, Vec2 b) { return glm::dot(a, b) < 0.7f * glm::length(a) * glm::length(b); };
  return glm::distance(from.origin, to.origin) > farthest || turnsAbout(from.x, to.x) || turnsAbout(from.y, to.y);
}

// The classes asked for are final, and comparing types is much cheaper than a failing dynamic_cast.
template <class T>
const T* Exactly(const Component& component) {
  return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw(Window& window, float blend) {
  const Ref<Camera> camera = Camera::Main();
  // The load count differs from the stored one only at the first picture after a load, so textures
  // are swept once per change.
  if (std::exchange(sceneLoads_, Scenes::LoadCount()) != Scenes::LoadCount()) window.SweepTextures();
  DrawList& list = Compose(window.PixelSize(), blend, window.ScenePixels());
  window.Submit(list, camera ? camera->backgroundColor : kBlack, expected_, later_);
}

bool Renderer::SavePng(const std::string& path, Window* window) {
  if (!window && !hiddenWindow_) {
    // Made on first need and kept for later calls, at the screen size of that moment.
    hiddenWindow_ = std::make_unique<Window>(
        WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .vsync = false, .offscreen = true});
  }
  Window& target = window ? *window : *hiddenWindow_;
  Draw(target);
  return target.SavePng(path);
}

DrawList& Renderer::Compose(Vec2 sizeInPixels, float blend, float scenePixels) {
  // Has to come before anything is gathered or drawn, since the atlas may be emptied only between
  // frames.
  Font::TrimAtlas();
  list_.Begin(sizeInPixels, scenePixels);
  stepsSinceLastPicture_ = Time::Frame() - std::exchange(frame_, Time::Frame());
  // Skipping a number makes every graphic look as if it had missed a picture, so Interpolate
  // starts them all afresh.
  picture_ += stepsSinceLastPicture_ > kMaxStepsBetweenPictures ? 2 : 1;

  const Ref<Camera> camera = Camera::Main();
  canvasToScreen_ = Camera::RestingWorldToPicture(sizeInPixels);
  worldToScreen_ = camera ? camera->WorldToPicture(sizeInPixels) : canvasToScreen_;

  entries_.clear();
  expected_ = Font::AtlasPages();
  later_.clear();
  for (const Object* root : World::Get().Roots()) Gather(*root, {.clip = {Vec2(0), sizeInPixels}});
  const auto backToFront = [](const Entry& entry) {
    return std::tuple(entry.branch.layer, entry.branch.order, entry.branch.onCanvas, -entry.depth);
  };
  // False sorts before true, so at equal layer and order a canvas lies over the world, and larger
  // z comes first. Remaining ties keep the order in which Gather met them, the hierarchy's, so the
  // sort must be stable.
  std::ranges::stable_sort(entries_, {}, backToFront);

  const auto front = std::ranges::find_if(
      entries_, [](const Entry& entry) { return entry.branch.onCanvas && entry.branch.order >= Canvas::kFrontOrder; });
  // The scene runs up to the last shape in the world, and the interface lies over it.
  const auto lastInWorld = std::ranges::find_if(entries_.rbegin(), entries_.rend(),
                                                [](const Entry& entry) { return !entry.branch.onCanvas; });
  // The base of a reverse iterator is one past its element. With world, canvas, world, canvas the
  // interface starts at index 3; with nothing in the world it starts at the beginning.
  const auto interfaceStart = lastInWorld.base();
  const Ref<BrokenGlassFilter> glass = camera ? camera->Owner().Get<BrokenGlassFilter>() : nullptr;
  // The end is tested inside the loop because both markers may equal it: the interface must begin
  // even when no canvas follows, and the glass then covers everything.
  for (auto entry = entries_.begin();; ++entry) {
    if (entry == interfaceStart) list_.BeginInterface();
    if (entry == front && glass && glass->IsEnabled()) glass->Apply(list_);
    if (entry == entries_.end()) break;
    DrawEntry(*entry, blend);
  }
  return list_;
}

float Renderer::EffectRandom() {
  // The seed is the generator's whole state: each call takes one step and stores the result.
  // Results lie above 0 and can reach exactly 1.
  std::minstd_rand stream(effectSeed_);
  effectSeed_ = static_cast<std::uint32_t>(stream());
  return static_cast<float>(effectSeed_) / static_cast<float>(std::minstd_rand::max());
}

// `branch` is a copy, so what an object's components change reaches its children but not its
// siblings. Entries get their branch only after all components are read, so a group also fades
// graphics listed before it.
void Renderer::Gather(const Object& object, Branch branch) {
  const std::size_t first = entries_.size();
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (graphic->color.a > kInvisibleAlpha) entries_.push_back({graphic});
    } else if (const auto* group = Exactly<CanvasGroup>(*component)) {
      branch.alpha *= group->alpha;
    } else if (const auto* preload = Exactly<Preload>(*component)) {
      for (const Sprite& sprite : preload->sprites) {
        if (sprite) expected_.push_back(sprite.Data().texture.get());
      }
      for (const Sprite& sprite : preload->later) {
        if (sprite) later_.push_back(sprite.Data().texture.get());
      }
    } else if (Exactly<Mask>(*component)) {
      const Mat4& view = branch.onCanvas ? canvasToScreen_ : worldToScreen_;
      branch.clip = branch.clip.Intersection(Affine::Of(view * object.WorldMatrix()).BoxOf(object.LocalRect()));
    } else if (const auto* canvas = Exactly<Canvas>(*component)) {
      // A canvas starts over with the whole picture as its clip and its own place in the order,
      // but the alpha of the groups above still applies. A mask on the same object narrows the
      // clip only if it is listed after the canvas.
      branch.onCanvas = true;
      branch.clip = {Vec2(0), list_.Size()};
      branch.layer = LayerIndex(canvas->sortingLayer);
      branch.order = canvas->sortingOrder;
    }
  }
  // Drops this object's graphics and skips its children, including any preloads below. Preloads on
  // the object itself have been noted by now.
  if (branch.alpha <= kInvisibleAlpha || branch.clip.IsEmpty()) return entries_.resize(first);

  for (Entry& entry : std::span(entries_).subspan(first)) {
    entry.branch = branch;
    if (branch.onCanvas) continue;
    entry.branch.layer = LayerIndex(entry.graphic->sortingLayer);
    entry.branch.order = entry.graphic->sortingOrder;
    // Not the distance from the camera, which a shake would reshuffle.
    entry.depth = std::isfinite(object.Position().z) ? object.Position().z : 0;
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.ChildAt(i).IsActive()) Gather(object.ChildAt(i), branch);
  }
}

void Renderer::DrawEntry(const Entry& entry, float blend) {
  Graphic& graphic = *entry.graphic;
  const Mat4& view = entry.branch.onCanvas ? canvasToScreen_ : worldToScreen_;
  // Must run before `moving` and `scaling` are worked out, because it updates the poses that they
  // compare.
  const Affine toScreen = Interpolate(graphic, Affine::Of(view * graphic.Owner().WorldMatrix()), blend);
  const Affine &from = graphic.motion_.from, &to = graphic.motion_.to;
  list_.state = {.toScreen = toScreen,
                 .worldToScreen = Affine::Of(view),
                 .tint = graphic.color.WithAlpha(graphic.color.a * entry.branch.alpha),
                 .additive = graphic.additive,
                 .unitsPerPixel = entry.branch.onCanvas ? 1 : 1 / kPixelsPerUnit,
                 .clip = entry.branch.clip,
                 .moving = from != to,
                 .scaling = from != to && std::abs(from.Scale() - to.Scale()) > 1e-4f * to.Scale(),
                 .stepLag = 1 - blend};
  Guard(&graphic, [&] { graphic.Draw(list_); });
}

// Poses are noted only when they are drawn, so a step costs nothing extra and a headless run nothing at all.
Affine Renderer::Interpolate(Graphic& graphic, const Affine& now, float blend) {
  auto& [from, to, picture] = graphic.motion_;
  const auto steps = static_cast<float>(stepsSinceLastPicture_);
  // Notes the current number while testing the previous one, so this may run only once per graphic
  // and picture.
  const bool wasShown = std::exchange(picture, picture_) == picture_ - 1;
  // The distance allowed grows with the steps passed: at a height of 1080 pixels it is 162 for one
  // step and 486 for three.
  if (!wasShown || (now != to && IsJump(to, now, steps * kJumpScreenHeightsPerStep * list_.Size().y))) {
    from = now;
  } else if (steps > 0) {
    // Estimates the pose one step ago. If three steps took it from 0 to 30, `from` becomes 20.
    // With no new step, `from` stays and only `blend` moves the picture.
    from = Mix(to, now, (steps - 1) / steps);
  }
  to = now;
  // Mixing backwards from `to` gives exactly `to` when `blend` is 1, without rounding.
  return Mix(to, from, 1 - blend);
}

// An empty or unknown name falls back to "Default". If that is not listed either, the result is
// the number of layers, which sorts after them all.
int Renderer::LayerIndex(const std::string& name) const {
  auto layer = name.empty() ? sortingLayers.end() : std::ranges::find(sortingLayers, name);
  if (layer == sortingLayers.end()) layer = std::ranges::find(sortingLayers, std::string_view("Default"));
  return static_cast<int>(layer - sortingLayers.begin());
}

}  // namespace dusk
