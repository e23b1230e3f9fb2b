// The desktop window with its OpenGL context, or a hidden stand-in that needs no display. It shows the picture at the
// largest size that keeps its shape, and reports input in the picture's logical pixels, y up.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"

namespace dusk {

class DrawList;
class Texture;
struct Bitmap;

struct WindowEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusLost, FocusGained, Quit };
  static constexpr int kMouse = -1;

  Type type = Type::Quit;
  int pointer = kMouse;  // the mouse's left button, or a finger from 0 up; the mouse also moves while it is up
  Vec2 position{0};      // pointer and wheel events
  Vec2 wheel{0};         // notches; y is positive away from the user
  std::string text;      // typed UTF-8, or a key's name in lower case: "q", "space", "escape", "return", "left"
  bool repeat = false;   // a held key
};

struct WindowOptions {
  std::string title;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool offscreen = false;
};

// Tells the player of an error that ends the game in a window of its own, and returns when it is closed. Ctrl+C and a
// request to terminate end the program there, as they end any other. Where there is no display it does nothing.
void ShowErrorWindow(const std::string& title, const std::string& message);

class Window {
 public:
  // Throws std::runtime_error with a line for the player when there is no display or no OpenGL.
  explicit Window(const WindowOptions& options);
  ~Window();

  // The size it opened with, which is the desktop's when full screen.
  Vec2 LogicalSize() const;
  // The picture's present size on the display.
  Vec2 PixelSize() const;
  // The pixels that the next scene is drawn at to each of the picture's: fewer on software GL, where a large window or
  // pictures that run long have it drawn smaller and stretched.
  float ScenePixels() const;
  // The share of its full size that the last scene was drawn at: below 1 while pictures run long on software GL.
  float SceneShare() const;
  // Whether it draws with software GL, which pays for every pixel that it fills.
  bool DrawsInSoftware() const;
  // Of the display that it is on, in Hz; 60 when that is not known.
  int RefreshRate() const;
  void SetIcon(const std::string& pngPath);

  std::vector<WindowEvent> PollEvents();

  // Draws a list that was begun with PixelSize(), loads ahead the pages that are `expected`, and makes the memory of
  // those that come `later`. Renderer::Draw calls this.
  void Submit(DrawList& list, Color background, std::span<Texture* const> expected = {},
              std::span<Texture* const> later = {});
  // The next picture frees the textures that it does not need.
  void SweepTextures();
  std::size_t TextureBytes() const;
  // These two take what was submitted; call them before Present.
  Bitmap ReadPicture();
  bool SavePng(const std::string& path);
  void Present();
  // Waits until the last frame is really finished, for timing.
  void Finish();
  // As though the last picture had taken so long to draw: on software GL, the scene of the next ones is drawn smaller
  // while pictures run long.
  void NoteDrawing(double milliseconds);
  int DrawCalls() const;

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace dusk
