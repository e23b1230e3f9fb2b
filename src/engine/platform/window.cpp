/*
 * Opens an SDL window with an OpenGL context and stands between the engine and both. Input comes
 * in through PollEvents and leaves in the picture's logical coordinates; draw lists go through
 * Submit to the texture cache and then the painter, and Present swaps the buffers. The state lives
 * in Native, whose Viewport places the picture for drawing and pointer mapping alike. Calls that
 * draw or read pixels go through CurrentPainter, which first makes this window's context current.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/platform/painter.h"
#include "engine/platform/quiet_probe.h"

namespace dusk {
namespace {

using Type = WindowEvent::Type;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Keeps SDL's video running for as long as a window needs it.
struct Video {
  explicit Video(bool offscreen) {
    if (offscreen) {
      // The override priority beats a driver named in the environment. The hint is reset after the
      // start, so that a later window on screen gets its usual driver.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report each touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const QuietProbe quiet;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (offscreen) {
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
      if (!started) Fail("Cannot draw off screen");
      return;
    }
    // Without a display SDL falls back to a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
      // A constructor that throws never gets its destructor run, so the subsystem has to be
      // released here.
      if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("There is no display to open a window on");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Left to itself, glibc comes to serve whole pages of pixels from its heaps, and keeps their memory when they are
// freed.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when freed.
  // Setting a threshold also stops glibc from raising it by itself.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

// The keypad's Enter is reported as "return", so callers need to handle one name only.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
  SDL_strlwr(name.data());
  return name;
}

}  // namespace

// The order of the members matters, as they are destroyed from the last to the first: the painter
// goes while the context exists, the context before its window, and SDL's video last.
struct Window::Native {
  explicit Native(bool offscreen) : video(offscreen) {}

  Painter& CurrentPainter() {
    SDL_GL_MakeCurrent(window.get(), context.get());
    return *painter;
  }

  Vec2 Measure(void (*query)(SDL_Window*, int*, int*)) const {
    glm::ivec2 size;
    query(window.get(), &size.x, &size.y);
    // At least one pixel each way, since the results are used as divisors.
    return glm::max(size, 1);
  }

  // The largest box of the picture's shape in the middle of the window, in whole pixels.
  Rect Viewport() const {
    // For a 1280x720 picture on a 1920x1200 surface, fit is (1.5, 1.67). The smaller factor gives
    // 1920x1080, and the corner (0, 60) leaves equal bars above and below.
    const Vec2 surface = Measure(SDL_GL_GetDrawableSize), fit = surface / logicalSize;
    const Vec2 size = glm::max(glm::round(logicalSize * std::min(fit.x, fit.y)), 1.f);
    const Vec2 corner = glm::floor((surface - size) / 2.f);
    return {corner, corner + size};
  }

  // From shares of the window, measured from its top left.
  Vec2 ToLogical(Vec2 share) const {
    const Rect viewport = Viewport();
    // The flip turns y upward. On that same surface, the share (0.5, 0.25) is pixel (960, 900),
    // which is logical (640, 560). A point on the bars comes out below zero or beyond logicalSize.
    const Vec2 pixel = Vec2(share.x, 1 - share.y) * Measure(SDL_GL_GetDrawableSize);
    return (pixel - viewport.min) / (viewport.max - viewport.min) * logicalSize;
  }

  WindowEvent Mouse(Type type, int x, int y) const {
    // The mouse is reported in window units, which differ from drawable pixels on a high-DPI
    // display, so it is divided by the window's size. The half aims at the middle of the unit.
    return {.type = type, .position = ToLogical((Vec2(x, y) + 0.5f) / Measure(SDL_GetWindowSize))};
  }

  // A finger takes the lowest free number while it is down.
  WindowEvent Finger(Type type, const SDL_TouchFingerEvent& touch) {
    // With fingers 0 and 1 down, lifting 0 empties its slot and the next finger becomes 0, while 1
    // keeps its number. The list grows only when no slot is free.
    auto slot = std::ranges::find(fingers, std::optional(touch.fingerId));
    if (slot == fingers.end()) slot = std::ranges::find_if(fingers, [](const auto& id) { return !id; });
    if (slot == fingers.end()) slot = fingers.emplace(slot);
    *slot = type == Type::PointerUp ? std::nullopt : std::optional(touch.fingerId);
    return {type, static_cast<int>(slot - fingers.begin()), ToLogical({touch.x, touch.y})};
  }

  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return WindowEvent{Type::Quit};
      case SDL_MOUSEMOTION: return Mouse(Type::PointerMove, event.motion.x, event.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return Mouse(event.button.state ? Type::PointerDown : Type::PointerUp, event.button.x, event.button.y);
      case SDL_MOUSEWHEEL: {
        WindowEvent turn = Mouse(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        turn.wheel = {event.wheel.preciseX, event.wheel.preciseY};
        return turn;
      }
      case SDL_FINGERDOWN: return Finger(Type::PointerDown, event.tfinger);
      case SDL_FINGERMOTION: return Finger(Type::PointerMove, event.tfinger);
      case SDL_FINGERUP: return Finger(Type::PointerUp, event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return WindowEvent{.type = event.key.state ? Type::KeyDown : Type::KeyUp,
                           .text = KeyName(event.key.keysym.sym),
                           .repeat = event.key.repeat != 0};
      case SDL_TEXTINPUT: return WindowEvent{.type = Type::Text, .text = event.text.text};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowEvent{Type::FocusLost};
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return WindowEvent{Type::FocusGained};
        return std::nullopt;
      default: return std::nullopt;
    }
  }

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::optional<Painter> painter;
  TextureCache textures;
  Vec2 logicalSize{0};
  std::vector<std::optional<SDL_FingerID>> fingers;
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>(options.offscreen)) {
  ReturnLargeBlocksWhenFreed();
  native_->logicalSize = {options.width, options.height};
  Uint32 flags = SDL_WINDOW_OPENGL;
  flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // If the desktop's mode can't be read, the window opens at the size in the options instead.
  if (SDL_DisplayMode desktop; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native_->logicalSize = {desktop.w, desktop.h};
  }

  // SDL applies these attributes when it creates the window and the context, so they must be set
  // before both.
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, flags));
  if (!native_->window) Fail("Cannot open a window");
  native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  if (!native_->context) Fail("Cannot start OpenGL");
  // This acts on the current context, which SDL_GL_CreateContext has just made current.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  native_->painter.emplace(!options.offscreen);
}

// Defined here, where Native is a complete type, as unique_ptr needs to delete it.
Window::~Window() = default;

Vec2 Window::LogicalSize() const { return native_->logicalSize; }

Vec2 Window::PixelSize() const {
  const Rect viewport = native_->Viewport();
  return viewport.max - viewport.min;
}

void Window::SetIcon(const std::string& pngPath) {
  // An icon that can't be loaded is passed over, and the window keeps the one it has.
  if (SDL_Surface* icon = IMG_Load(pngPath.c_str())) {
    SDL_SetWindowIcon(native_->window.get(), icon);
    SDL_FreeSurface(icon);
  }
}

int Window::RefreshRate() const {
  // Stays zero if the query fails, which leads to the same 60 as a display that reports no rate.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native_->window.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

float Window::ScenePixels() const { return native_->painter->ScenePixels(native_->Viewport().Size()); }

float Window::SceneShare() const { return native_->painter->SceneShare(); }

bool Window::DrawsInSoftware() const { return native_->painter->DrawsInSoftware(); }

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = native_->Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::Submit(DrawList& list, Color background, std::span<Texture* const> expected,
                    std::span<Texture* const> later) {
  Painter& painter = native_->CurrentPainter();
  // Textures are brought up to date before painting, because the painter draws from this cache.
  native_->textures.Prepare(list, expected, later);
  painter.Paint(list, native_->textures, background, native_->Viewport(), native_->Measure(SDL_GL_GetDrawableSize));
}

void Window::SweepTextures() { native_->textures.Sweep(); }

std::size_t Window::TextureBytes() const { return native_->textures.Bytes(); }

Bitmap Window::ReadPicture() { return native_->CurrentPainter().Read(native_->Viewport()); }

bool Window::SavePng(const std::string& path) { return ReadPicture().SavePng(path); }

void Window::Present() {
  native_->CurrentPainter().BeforePresent();
  SDL_GL_SwapWindow(native_->window.get());
}

void Window::NoteDrawing(double milliseconds) { native_->CurrentPainter().NoteDrawing(milliseconds); }

void Window::Finish() { native_->CurrentPainter().Finish(); }

int Window::DrawCalls() const { return native_->painter->DrawCalls(); }

}  // namespace dusk
