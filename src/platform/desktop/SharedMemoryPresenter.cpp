/*
 * Puts the frame in the bound read framebuffer into an X window by reading its pixels straight
 * into an image whose memory the X server has attached too. `Show` opens `Parts` on first use, has
 * `Fit` match the shared image to the window's size, fills the margins, reads and flips the frame,
 * then asks the server to copy the image. The GL context must be current throughout. If opening or
 * fitting fails, `Show` drops `Parts` and returns false from then on, so the caller has to present
 * the frame another way.
 */
#include "platform/desktop/SharedMemoryPresenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
// Xlib names types and values that the game names too.
#undef None
#undef Status

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/render/Gl.h"

namespace orbitra {
namespace {

#ifndef GL_BGRA_EXT
constexpr GLenum GL_BGRA_EXT = 0x80E1;
#endif

constexpr int kBytesPerPixel = 4;
constexpr unsigned long kRedMask = 0xFF0000;
constexpr unsigned long kGreenMask = 0x00FF00;
constexpr unsigned long kBlueMask = 0x0000FF;

bool CanReadInServerOrder() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint index = 0; index < count; ++index) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
    if (name != nullptr && std::string_view(name) == "GL_EXT_read_format_bgra") return true;
  }
  return false;
}

/// A server elsewhere cannot attach this machine's memory, and says so with an error that Xlib would otherwise end
/// the game for.
bool isAttachRefused = false;
// Xlib's error handler serves the whole process, so this one is installed only around the attach
// in `Fit`, and the result is passed through a global flag.
int NoteFailedAttach(Display* /*display*/, XErrorEvent* /*error*/) {
  isAttachRefused = true;
  return 0;
}

// Packs a colour as 0x00RRGGBB, ignoring its alpha. Red 1, green 0.5 and blue 0 become 255, 128
// and 0, which gives 0xFF8000.
std::uint32_t PixelOf(Color color) {
  const auto channel = [](float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

}  // namespace

struct SharedMemoryPresenter::Parts {
  /// None where the window is not on X, or X does not share memory.
  static std::unique_ptr<Parts> Open(SDL_Window* window) {
    SDL_SysWMinfo desktop{};
    // SDL reads this version to learn the struct's layout, and fails the call if it is not filled
    // in.
    SDL_VERSION(&desktop.version);
    if (SDL_GetWindowWMInfo(window, &desktop) == SDL_FALSE || desktop.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = desktop.info.x11.display;
    if (XShmQueryExtension(display) == False || !CanReadInServerOrder()) return nullptr;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, desktop.info.x11.window, &attributes) == 0) return nullptr;

    auto parts = std::make_unique<Parts>();
    parts->display = display;
    parts->window = desktop.info.x11.window;
    parts->visual = attributes.visual;
    parts->depth = attributes.depth;
    parts->context = XCreateGC(display, parts->window, 0, nullptr);
    return parts;
  }

  // Borrowed from SDL, as is the window, so `Parts` must be destroyed while both are still open.
  Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC context = nullptr;

  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  /// What the margins were last filled for.
  Vec2 filledCorner{-1};
  Vec2 filledFrame{-1};
  // Scratch space for turning the frame over, kept so that its allocation serves later frames.
  std::vector<char> row;

  ~Parts() {
    Release();
    if (context != nullptr) XFreeGC(display, context);
  }

  void Release() {
    if (image == nullptr) return;
    XShmDetach(display, &segment);
    // Waits until the server has handled the detach before this side lets go of the memory.
    XSync(display, False);
    shmdt(segment.shmaddr);
    // The pixels are the segment's, not Xlib's to free.
    image->data = nullptr;
    XDestroyImage(image);
    image = nullptr;
  }

  /// An image of `size` that the server shares; false when there is none.
  bool Fit(Vec2 size) {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    if (image != nullptr && image->width == width && image->height == height) return true;
    Release();
    // A new image holds no margins yet. No real frame has a size of -1, so the next `FillMargins`
    // cannot skip its work.
    filledFrame = Vec2(-1);
    image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment,
                            static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr) return false;
    // With these masks and the lowest byte first, a pixel lies in memory as blue, green, red and a
    // spare byte, which is the order that `GL_BGRA_EXT` reads into.
    const bool isServerOrder = image->bits_per_pixel == kBytesPerPixel * 8 && image->byte_order == LSBFirst &&
                               image->red_mask == kRedMask && image->green_mask == kGreenMask &&
                               image->blue_mask == kBlueMask;
    segment.shmid =
        isServerOrder ? shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600)
                      : -1;
    if (segment.shmid < 0) {
      XDestroyImage(image);
      image = nullptr;
      return false;
    }
    void* const memory = shmat(segment.shmid, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
      // A segment outlives the process unless it is marked for removal, so a failed attach must
      // mark it here.
      shmctl(segment.shmid, IPC_RMID, nullptr);
      XDestroyImage(image);
      image = nullptr;
      return false;
    }
    segment.shmaddr = image->data = static_cast<char*>(memory);
    segment.readOnly = False;
    isAttachRefused = false;
    // Errors of earlier requests are flushed out to the previous handler, so that they are not
    // taken for a refused attach.
    XSync(display, False);
    const auto previous = XSetErrorHandler(NoteFailedAttach);
    // `XShmAttach` only queues the request. The sync brings any refusal back while
    // `NoteFailedAttach` is still installed.
    const bool isAttached = XShmAttach(display, &segment) != 0 && (XSync(display, False), !isAttachRefused);
    XSetErrorHandler(previous);
    // Gone once both sides have let go of it, however the game ends.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (!isAttached) {
      shmdt(segment.shmaddr);
      image->data = nullptr;
      XDestroyImage(image);
      image = nullptr;
      return false;
    }
    return true;
  }

  char* RowStart(int row) const { return image->data + static_cast<std::ptrdiff_t>(row) * image->bytes_per_line; }

  void FillMargins(Vec2 corner, Vec2 frame, Color margin) {
    // The fill covers the frame's place too, which `Show` overwrites every time, so it is repeated
    // only when the frame moves or changes size, or the image is new. A new margin colour alone
    // does not cause one.
    if (corner == filledCorner && frame == filledFrame) return;
    filledCorner = corner;
    filledFrame = frame;
    const std::uint32_t pixel = PixelOf(margin);
    for (int row = 0; row < image->height; ++row) {
      auto* pixels = reinterpret_cast<std::uint32_t*>(RowStart(row));
      std::fill_n(pixels, image->width, pixel);
    }
  }
};

SharedMemoryPresenter::SharedMemoryPresenter(SDL_Window* window) : window_(window) {}

SharedMemoryPresenter::~SharedMemoryPresenter() = default;

bool SharedMemoryPresenter::Show(Vec2 windowSize, Vec2 corner, Vec2 frameSize, Color margin) {
  if (!parts_ && !isUnusable_) parts_ = Parts::Open(window_);
  // Once true this stays true: `parts_` is then empty and is not opened again.
  isUnusable_ = !parts_ || !parts_->Fit(windowSize);
  if (isUnusable_) {
    parts_.reset();
    return false;
  }
  Parts& parts = *parts_;
  parts.FillMargins(corner, frameSize, margin);

  // GL gives the bottom row first: the frame's rows are read into place upside down and turned over there.
  const int width = static_cast<int>(frameSize.x);
  const int height = static_cast<int>(frameSize.y);
  // `corner` counts from the bottom and the image's rows from the top. In a window 1000 high, a
  // frame of 960 with its corner at 30 starts at row 10.
  const int top = static_cast<int>(windowSize.y - corner.y - frameSize.y);
  const auto left = static_cast<std::ptrdiff_t>(corner.x) * kBytesPerPixel;
  // Counted in pixels, this makes each row of the frame land one full image row after the last,
  // though the frame may be narrower than the window.
  glPixelStorei(GL_PACK_ROW_LENGTH, parts.image->bytes_per_line / kBytesPerPixel);
  // GL writes here without knowing the image's bounds, so the frame must lie wholly within the
  // window.
  glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, parts.RowStart(top) + left);
  // Back to the default, since other reads such as `Window::SavePng` expect tightly packed rows.
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  const auto rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
  parts.row.resize(rowBytes);
  // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
  // places, and row 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    char* upper = parts.RowStart(top + row) + left;
    char* lower = parts.RowStart(top + height - 1 - row) + left;
    std::memcpy(parts.row.data(), upper, rowBytes);
    std::memcpy(upper, lower, rowBytes);
    std::memcpy(lower, parts.row.data(), rowBytes);
  }

  XShmPutImage(parts.display, parts.window, parts.context, parts.image, 0, 0, 0, 0,
               static_cast<unsigned>(parts.image->width), static_cast<unsigned>(parts.image->height), False);
  // The next frame is read into the same memory, so the server must be done with this one.
  XSync(parts.display, False);
  return true;
}

}  // namespace orbitra
