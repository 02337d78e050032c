#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
// Xlib names types and values that the game names too.
#undef None
#undef Status
#include <fmt/core.h>
#include <malloc.h>

#include <glm/common.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/desktop/Frame.h"
#include "platform/desktop/SharedMemoryPresenter.h"
#include "platform/desktop/WindowEvents.h"
#include "platform/render/Gl.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PngFile.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded. Once it is unloaded, whatever its globals held is reported as leaked by an unknown
/// module.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace orbitra {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr Vec2 kSmallestWindow{180, 320};
/// Width by height of the window that is fitted to the display.
constexpr float kShape = 9.0f / 16;
/// For a display that cannot say how large it is: fits on any screen the game is played on, frame and taskbar too.
constexpr Vec2 kFallbackWindow{360, 640};
/// Where `SDL_WINDOWPOS_CENTERED` opens a window.
constexpr int kFirstDisplay = 0;
/// The desktop frames a window once it is shown, and tells how thickly a moment later; a busy one may take long.
/// Without a window manager it never does, and the window stays as it opened.
constexpr Uint64 kFrameWaitMs = 10000;
/// How long the window manager may take to move and size the window before the game goes on regardless, as SDL does.
constexpr Uint64 kPlaceWaitMs = 100;
constexpr Color kMarginColor = Color::Hex(0x14244B);
constexpr int kIconSize = 128;
/// The first frame is shown before the icon is rasterised.
constexpr int kFramesBeforeIcon = 2;
/// A software rasteriser frees and takes back large blocks every frame. Handing them to the system each time would
/// triple the frame time.
constexpr int kKeptHeapBytes = 256 << 20;
constexpr int kLargestHeapBlockBytes = 32 << 20;
/// The threads that read ahead and rasterise for the start take their memory from the one heap, which uses it again
/// once they are done: a heap of their own would keep it beside the first.
constexpr int kHeaps = 1;
constexpr float kMillisecondsPerSecond = 1000;

template <class T, void (*kFree)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<void (*)(T*), kFree>>;
using Picture = Owned<SDL_Surface, SDL_FreeSurface>;

Failure SdlFailure(std::string_view what) { return {fmt::format("{}: {}", what, SDL_GetError())}; }

struct Video {
  ~Video() {
    if (isOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  const bool isOpen = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
};

/// Left to itself, SDL would carry on unseen with a driver that shows nothing.
void ChooseVideoDrivers(bool isOffscreen) {
  const char* onScreen = std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11";
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : onScreen,
                          isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
}

/// One of the display's own rectangles, unless it cannot hold the smallest window: such a reading is a fault of the
/// display's report, and `instead` says what is done about it.
std::optional<DesktopArea> ReadDisplayArea(int (*read)(int, SDL_Rect*), std::string_view what,
                                           std::string_view instead) {
  SDL_Rect rect{};
  if (read(kFirstDisplay, &rect) != 0) {
    Log::Warning("The display's {} could not be read ({}): {}", what, SDL_GetError(), instead);
    return std::nullopt;
  }
  if (rect.w < kSmallestWindow.x || rect.h < kSmallestWindow.y) {
    Log::Warning("The display's {} reads {}x{}, too small for the game: {}", what, rect.w, rect.h, instead);
    return std::nullopt;
  }
  return DesktopArea{Vec2(rect.x, rect.y), Vec2(rect.w, rect.h)};
}

/// Where windows may go on the display, taskbars and panels left out; none when the display cannot tell, and the
/// window then opens at `size`.
std::optional<DesktopArea> UsableArea(Vec2 size) {
  if (auto usable = ReadDisplayArea(SDL_GetDisplayUsableBounds, "usable area", "the whole display is used instead")) {
    return usable;
  }
  return ReadDisplayArea(SDL_GetDisplayBounds, "size",
                         fmt::format("the window opens at {}x{}", static_cast<int>(size.x), static_cast<int>(size.y)));
}

void LogShrunk(Vec2 wanted, const DesktopArea& usable) {
  Log::Warning(
      "A window of {}x{} does not fit on the screen's {}x{}, title bar and all: it is shrunk to fit, keeping "
      "its shape",
      static_cast<int>(wanted.x), static_cast<int>(wanted.y), static_cast<int>(usable.size.x),
      static_cast<int>(usable.size.y));
}

/// On X the window is moved and sized in one request, and the wait lasts only until the window manager has done it:
/// SDL waits for each of the two in steps of 10 ms, which held up the first frame by that much. Elsewhere SDL does it.
void Place(SDL_Window* window, const DesktopArea& place, const WindowBorders& borders) {
  const int width = static_cast<int>(place.size.x);
  const int height = static_cast<int>(place.size.y);
  SDL_SysWMinfo desktop{};
  SDL_VERSION(&desktop.version);
  if (SDL_GetWindowWMInfo(window, &desktop) == SDL_FALSE || desktop.subsystem != SDL_SYSWM_X11) {
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, static_cast<int>(place.corner.x), static_cast<int>(place.corner.y));
    return;
  }
  // As SDL does, the frame's corner is given, which is where the window manager puts it.
  XMoveResizeWindow(desktop.info.x11.display, desktop.info.x11.window, static_cast<int>(place.corner.x - borders.left),
                    static_cast<int>(place.corner.y - borders.top), width, height);
  XFlush(desktop.info.x11.display);
  // SDL learns the new size from the desktop's events, before the engine is given it.
  for (const Uint64 deadline = SDL_GetTicks64() + kPlaceWaitMs; SDL_GetTicks64() < deadline; SDL_Delay(1)) {
    SDL_PumpEvents();
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(window, &shownWidth, &shownHeight);
    if (shownWidth == width && shownHeight == height) return;
  }
}

void SetIcon(SDL_Window* window) {
  const std::string svg = Assets::Read("art/app_icon.svg");
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const Picture icon(IMG_LoadSizedSVG_RW(source, kIconSize, kIconSize));
  SDL_RWclose(source);
  if (icon) SDL_SetWindowIcon(window, icon.get());
}

Vec2 DrawableSize(SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return {width, height};
}

/// Whether the context is one of Mesa's that draw on the processor.
bool IsDrawnByProcessor() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = renderer != nullptr ? renderer : "";
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// Copies the bound framebuffer into the middle of the window.
void Present(SDL_Window* window, Vec2 size, SharedMemoryPresenter* presenter) {
  const Vec2 drawable = DrawableSize(window);
  const Frame frame = Frame::Within(drawable);
  if (presenter != nullptr && frame.size == size && presenter->Show(drawable, frame.corner, size, kMarginColor)) return;
  const Vec2 farCorner = frame.corner + frame.size;

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  if (frame.size != drawable) {
    glClearColor(kMarginColor.r, kMarginColor.g, kMarginColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, size.x, size.y, frame.corner.x, frame.corner.y, farCorner.x, farCorner.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  SDL_GL_SwapWindow(window);
}

/// A message box is as wide as its longest line.
std::string WrapLines(const std::string& text) {
  constexpr std::size_t kLineLength = 64;
  std::string wrapped;
  std::size_t lineStart = 0;
  for (std::size_t wordStart = 0; wordStart < text.size();) {
    const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
    if (wordStart > lineStart && wordEnd - lineStart > kLineLength) {
      wrapped.back() = '\n';
      lineStart = wordStart;
    }
    wrapped.append(text, wordStart, wordEnd + 1 - wordStart);
    wordStart = wordEnd + 1;
  }
  return wrapped;
}

}  // namespace

std::optional<Vec2> ParseWindowSize(std::string_view text) {
  const auto side = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), value).ptr;
    if (end != digits.end() || value < kSmallestSide || value > kLargestSide) return std::nullopt;
    return value;
  };
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = side(text.substr(0, cross));
  const std::optional<int> height = side(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return Vec2(*width, *height);
}

DesktopArea FitWindow(const DesktopArea& usable, const WindowBorders& borders, std::optional<Vec2> wanted) {
  const Vec2 nearFrame(borders.left, borders.top);
  const Vec2 room = usable.size - nearFrame - Vec2(borders.right, borders.bottom);
  const float shape = wanted ? wanted->x / wanted->y : kShape;
  const float height = std::floor(std::min(room.y, room.x / shape));
  const bool isWantedInRoom = wanted && wanted->x <= room.x && wanted->y <= room.y;
  const Vec2 size = isWantedInRoom ? *wanted : glm::max(Vec2(std::floor(height * shape), height), kSmallestWindow);
  const Vec2 firstCorner = usable.corner + nearFrame;
  return {glm::max(glm::floor(firstCorner + (room - size) / 2.0f), firstCorner), size};
}

/// Each member needs the ones before it.
struct Window::Parts {
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
  std::optional<Renderer> renderer;
  std::optional<Painter> painter;
  std::unique_ptr<SharedMemoryPresenter> presenter;
  bool isOffscreen = false;
  int framesShown = 0;
  int drawCalls = 0;
  Ref<Object> sceneDrawn;
  Ref<Object> sceneSettled;
  /// Where the window is fitted, frame and all, once the desktop tells how thick the frame is; until when that is
  /// awaited.
  std::optional<DesktopArea> areaToFit;
  Uint64 fitDeadlineMs = 0;
  /// The size that the player asked for, which the window keeps wherever it fits.
  std::optional<Vec2> wantedSize;
  bool isShrinkLogged = false;

  /// Checked as the events come, so that the game starts without waiting for the desktop.
  void FitToFrame() {
    if (!areaToFit) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) != 0) return areaToFit.reset();
    if (top + left + bottom + right > 0) {
      const WindowBorders borders{static_cast<float>(top), static_cast<float>(left), static_cast<float>(bottom),
                                  static_cast<float>(right)};
      const DesktopArea fitted = FitWindow(*areaToFit, borders, wantedSize);
      int width = 0, height = 0;
      SDL_GetWindowSize(window.get(), &width, &height);
      const bool isToBeMoved = !wantedSize || fitted.size != Vec2(width, height);
      if (wantedSize && isToBeMoved && !isShrinkLogged) LogShrunk(*wantedSize, *areaToFit);
      if (isToBeMoved) Place(window.get(), fitted, borders);
      areaToFit.reset();
    } else if (SDL_GetTicks64() >= fitDeadlineMs) {
      areaToFit.reset();
    }
  }

  /// A frame of nothing but pages may go straight to a window of the screen's size. Starting so saves the first frame
  /// the buffers of the scene and the driver's compiling of the copy.
  void DrawFrame(bool mayUseWindow) {
    drawCalls = renderer->Draw(mayUseWindow && DrawableSize(window.get()) == Engine::Get().screenSize);
    drawCalls += painter->Draw();
  }

  /// Whether this frame is the second that shows the scene: by then what the last scene held is free for good. The
  /// first frame of a scene is not held up by letting go of it.
  bool IsSceneSettling() {
    const Ref<Object> scene = Engine::Get().ActiveScene();
    const bool isSettling = scene == sceneDrawn && scene != sceneSettled;
    if (isSettling) sceneSettled = scene;
    sceneDrawn = scene;
    return isSettling;
  }
};

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
Window::Window(Window&&) noexcept = default;
Window& Window::operator=(Window&&) noexcept = default;
Window::~Window() = default;

Result<Window> Window::Open(const std::string& title, Vec2 size) { return Create(title, size, false); }

Result<Window> Window::Open(const std::string& title) { return Create(title, std::nullopt, false); }

Result<Window> Window::OpenOffscreen() { return Create("", kSmallestWindow, true); }

Result<Window> Window::Create(const std::string& title, std::optional<Vec2> size, bool isOffscreen) {
  mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlockBytes);
  mallopt(M_ARENA_MAX, kHeaps);
  ChooseVideoDrivers(isOffscreen);
  // An interrupt reaches the game as a quit event; a tool that reads no events must still be stoppable.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  // On X the context comes through EGL, which readies the driver in two thirds of the time that GLX takes: SDL's
  // GLX makes a context of its own first to learn what GLX offers. The pixels are the same, and a display without GLX
  // will do. Since SDL chooses between the two as the video starts, GLX, should EGL fail, takes a new start. A frame
  // that the processor draws is shown through shared memory, as GLX would show it.
  std::unique_ptr<Parts> parts;
  std::optional<DesktopArea> usable;
  bool isContextThroughEgl = false;
  bool isShrinkLogged = false;
  for (const bool isThroughEgl : {true, false}) {
    if (!isThroughEgl && isOffscreen) break;
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, isThroughEgl ? "1" : "0");
    parts.reset();
    parts = std::make_unique<Parts>();
    parts->isOffscreen = isOffscreen;
    // Without EGL, SDL's X video does not start at all.
    if (!parts->video.isOpen && isThroughEgl && !isOffscreen) continue;
    if (!parts->video.isOpen) return SdlFailure("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Until the desktop has framed it, the window takes the whole usable area. A size asked for is kept where it fits,
    // and shrunk to its shape where it would leave the title bar out of reach.
    usable = isOffscreen ? std::nullopt : UsableArea(size.value_or(kFallbackWindow));
    const bool isShrunk = size && usable && FitWindow(*usable, {}, size).size != *size;
    const bool isFitted = usable && (!size || isShrunk);
    const DesktopArea first = isFitted ? FitWindow(*usable, {}, size) : DesktopArea{{}, size.value_or(kFallbackWindow)};
    if (isShrunk && !isShrinkLogged) LogShrunk(*size, *usable);
    isShrinkLogged = isShrinkLogged || isShrunk;
    const int x = isFitted ? static_cast<int>(first.corner.x) : SDL_WINDOWPOS_CENTERED;
    const int y = isFitted ? static_cast<int>(first.corner.y) : SDL_WINDOWPOS_CENTERED;
    parts->window.reset(SDL_CreateWindow(title.c_str(), x, y, static_cast<int>(first.size.x),
                                         static_cast<int>(first.size.y),
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (parts->window) parts->context.reset(SDL_GL_CreateContext(parts->window.get()));
    isContextThroughEgl = isThroughEgl;
    if (parts->context) break;
  }
  if (!parts->context) return SdlFailure("OpenGL ES 3 is not available");
  if (isContextThroughEgl && !isOffscreen && IsDrawnByProcessor()) {
    parts->presenter = std::make_unique<SharedMemoryPresenter>(parts->window.get());
  }
  parts->areaToFit = usable;
  parts->wantedSize = size;
  parts->isShrinkLogged = isShrinkLogged;
  parts->fitDeadlineMs = SDL_GetTicks64() + kFrameWaitMs;

  if (!isOffscreen) {
    SDL_SetWindowMinimumSize(parts->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // Waiting for a display that is slower than the game would slow down whatever moves a step each frame.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts->window.get()), &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= Engine::kDefaultFrameRate - 1 ? 1 : 0);
  }
  parts->renderer.emplace();
  parts->painter.emplace();
  return Window(std::move(parts));
}

Status Window::ShowMessageBox(const std::string& title, const std::string& text) {
  ChooseVideoDrivers(false);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), WrapLines(text).c_str(), nullptr) != 0) {
    return SdlFailure("the message could not be shown");
  }
  return kOk;
}

void Window::DeliverEvents() {
  // The window is fitted before the events give the engine its size, so that no frame is drawn, and no picture
  // rasterised, at a size that the window has already left.
  SDL_PumpEvents();
  parts_->FitToFrame();
  const bool isUncovered = DeliverWindowEvents(*parts_->window);
  if (isUncovered && Engine::Get().IsPaused()) Draw();
}

void Window::WaitForEvents(float seconds) {
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::lround(seconds * kMillisecondsPerSecond)));
}

void Window::Raise() {
  SDL_Window* window = parts_->window.get();
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

void Window::Draw() {
  if ((SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED) != 0) {
    parts_->drawCalls = 0;
    return;
  }
  // Scene after scene must not grow the game. The models that are no longer shown are let go before drawing, so that
  // the renderer frees their copies; the heap keeps what is freed, up to `kKeptHeapBytes`, so it is handed back to the
  // system after.
  const bool isSceneSettling = parts_->IsSceneSettling();
  if (isSceneSettling) ForgetOldModels();
  parts_->DrawFrame(!parts_->isOffscreen);
  if (parts_->isOffscreen) {
    glFinish();
  } else {
    if (parts_->renderer->IsOnWindow()) {
      SDL_GL_SwapWindow(parts_->window.get());
    } else {
      Present(parts_->window.get(), Engine::Get().screenSize, parts_->presenter.get());
    }
    // The icon is drawn from a picture of its own, which the first frame need not wait for.
    if (parts_->framesShown < kFramesBeforeIcon && ++parts_->framesShown == kFramesBeforeIcon) {
      SetIcon(parts_->window.get());
    }
  }
  if (isSceneSettling) malloc_trim(0);
}

int Window::DrawCalls() const { return parts_->drawCalls; }

Status Window::SavePng(const Path& file, Alpha alpha) {
  parts_->DrawFrame(false);
  const int width = Engine::Get().screenSize.x;
  const int height = Engine::Get().screenSize.y;
  Bitmap picture(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

  // GL has the bottom row first.
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(&picture.At(0, row), &picture.At(0, row + 1), &picture.At(0, height - 1 - row));
  }
  if (alpha == Alpha::Drop) {
    for (Rgba& pixel : picture.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  }
  return WritePng(file, std::move(picture));
}

}  // namespace orbitra
