#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/base/Result.h"
#include "platform/storage/Files.h"

namespace orbitra {

/// From "540x960"; none for anything else, or for a size that no screen has.
std::optional<Vec2> ParseWindowSize(std::string_view text);

/// A rectangle of the desktop, in the desktop's units from its top left corner.
struct DesktopArea {
  Vec2 corner;
  Vec2 size;
};

/// How far a window's frame reaches out from what the game draws, in the desktop's units.
struct WindowBorders {
  float top = 0;
  float left = 0;
  float bottom = 0;
  float right = 0;
};

/// Where the game draws in the largest window of its shape whose frame lies within `usable`, centred there. An area
/// too small for the smallest window still gets that one, with its title bar in reach. A `wanted` size gives the shape
/// and is the largest the window may be.
DesktopArea FitWindow(const DesktopArea& usable, const WindowBorders& borders, std::optional<Vec2> wanted = {});

/// The desktop window with its GL context. It works on whichever engine is running, so it may outlive one and serve
/// the next. One exists at a time.
class Window {
 public:
  /// Fails with a one-line reason when there is no display or no OpenGL ES 3.
  static Result<Window> Open(const std::string& title, Vec2 size);
  /// As large as fits on the display, frame and all.
  static Result<Window> Open(const std::string& title);
  /// Needs no display. It draws at `Engine::screenSize`, for `SavePng`.
  static Result<Window> OpenOffscreen();
  /// A message in a box of its own, where there is no window to say it in, for a player who started the game from the
  /// desktop and has no terminal to read. Returns once the player has closed it. Fails where there is no display.
  static Status ShowMessageBox(const std::string& title, const std::string& text);

  Window(Window&&) noexcept;
  Window& operator=(Window&&) noexcept;
  ~Window();

  /// Tells the engine what has happened: input, the frame's size, focus as pause and resume, closing as quit. While the
  /// engine is paused no frame draws, so a window that the desktop uncovers is drawn again here.
  void DeliverEvents();
  /// Sleeps until the desktop has something to tell, or for `seconds` at most.
  void WaitForEvents(float seconds);
  /// Brings the window to the front, back from the task bar if need be, where the desktop allows it.
  void Raise();

  /// Draws the world and then the UI, and returns when they are drawn. Does nothing while the window is minimised.
  void Draw();
  /// Of the last `Draw`.
  int DrawCalls() const;

  enum class Alpha { Drop, Keep };
  /// Draws, and writes what the player would see.
  Status SavePng(const Path& file, Alpha alpha = Alpha::Drop);

 private:
  struct Parts;

  explicit Window(std::unique_ptr<Parts> parts);
  static Result<Window> Create(const std::string& title, std::optional<Vec2> size, bool isOffscreen);

  std::unique_ptr<Parts> parts_;
};

}  // namespace orbitra
