#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/desktop/Frame.h"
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
constexpr Color kMarginColor = Color::Hex(0x14244B);
constexpr int kIconSize = 128;
/// The first frame is shown before the icon is rasterised.
constexpr int kFramesBeforeIcon = 2;
/// A software rasteriser frees and takes back large blocks every frame. Handing them to the system each time would
/// triple the frame time.
constexpr int kKeptHeapBytes = 256 << 20;
constexpr int kLargestHeapBlockBytes = 32 << 20;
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

/// Copies the bound framebuffer into the middle of the window.
void Present(SDL_Window* window, Vec2 size) {
  const Vec2 drawable = DrawableSize(window);
  const Frame frame = Frame::Within(drawable);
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

/// Each member needs the ones before it.
struct Window::Parts {
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
  std::optional<Renderer> renderer;
  std::optional<Painter> painter;
  bool isOffscreen = false;
  int framesShown = 0;
  int drawCalls = 0;
  Ref<Object> sceneDrawn;
  Ref<Object> sceneSettled;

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

Result<Window> Window::OpenOffscreen() { return Create("", kSmallestWindow, true); }

Result<Window> Window::Create(const std::string& title, Vec2 size, bool isOffscreen) {
  mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlockBytes);
  ChooseVideoDrivers(isOffscreen);
  // An interrupt reaches the game as a quit event; a tool that reads no events must still be stoppable.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  auto parts = std::make_unique<Parts>();
  parts->isOffscreen = isOffscreen;
  if (!parts->video.isOpen) return SdlFailure("there is no display to open a window on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  parts->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (parts->window) parts->context.reset(SDL_GL_CreateContext(parts->window.get()));
  if (!parts->context) return SdlFailure("OpenGL ES 3 is not available");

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
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
    return SdlFailure("the message could not be shown");
  }
  return kOk;
}

void Window::DeliverEvents() {
  if (DeliverWindowEvents(*parts_->window) && Engine::Get().IsPaused()) Draw();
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
      Present(parts_->window.get(), Engine::Get().screenSize);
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
