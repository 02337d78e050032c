/*
 * Turns SDL's events into the engine's input events and pause, quit and redraw signals. Each call
 * first measures the window and works out the frame inside it, because the pointer positions that
 * follow are expressed in that frame. It then drains the queue in order, sending keys through
 * DeliverKey and KeyOf and pushing the rest straight into the engine's input.
 */
#include "platform/desktop/WindowEvents.h"

#include <SDL.h>

#include <optional>

#include "platform/desktop/Frame.h"
#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_a:
      return Key::A;
    case SDLK_f:
      return Key::F;
    case SDLK_s:
      return Key::S;
    case SDLK_z:
      return Key::Z;
    default:
      return std::nullopt;
  }
}

void DeliverKey(const SDL_KeyboardEvent& event, Input& input) {
  const bool isDown = event.state == SDL_PRESSED;
  // Ctrl+V becomes text. This stands before the repeat filter below, so holding it pastes again
  // and again, and the V itself has no Key to deliver.
  if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
    char* pasted = SDL_GetClipboardText();
    input.Push(TextEvent{pasted});
    SDL_free(pasted);
  }
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  // Held keys repeat their press, which is dropped except for Backspace, so holding that one goes
  // on deleting. Releases carry a repeat of 0 and pass.
  if (key && (event.repeat == 0 || key == Key::Backspace)) input.Push(KeyEvent{*key, isDown});
}

}  // namespace

bool DeliverWindowEvents(SDL_Window& window) {
  // Pumping first lets a waiting resize take effect before the sizes are read.
  SDL_PumpEvents();
  int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(&window, &width, &height);
  SDL_GL_GetDrawableSize(&window, &pixelWidth, &pixelHeight);
  const Vec2 pixels(pixelWidth, pixelHeight);
  const Frame frame = Frame::Within(pixels);
  // SDL counts y downward from the top in window units, while the frame counts pixels upward. With
  // a 400x300 window, 800x600 pixels and the frame's corner at 0, the point (100, 50) becomes
  // (200, 500).
  const auto inFrame = [&](int x, int y) { return Vec2(x, height - y) / Vec2(width, height) * pixels - frame.corner; };

  Engine& engine = Engine::Get();
  engine.screenSize = frame.size;

  bool isExposed = false;
  // SDL reports the first finger on a touch screen as the left mouse button.
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (const Vec2 at = inFrame(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && frame.Contains(at)) {
          engine.input.Push(PointerEvent{PointerEvent::Kind::Press, at});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // Unlike a press, a release counts outside the frame too, so a drag that ends there still
        // ends.
        if (event.button.button == SDL_BUTTON_LEFT) {
          engine.input.Push(PointerEvent{PointerEvent::Kind::Release, inFrame(event.button.x, event.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        engine.input.Push(PointerEvent{PointerEvent::Kind::Move, inFrame(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEWHEEL:
        engine.input.Push(WheelEvent{event.wheel.preciseY});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        DeliverKey(event.key, engine.input);
        break;
      case SDL_TEXTINPUT:
        engine.input.Push(TextEvent{event.text.text});
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetPaused(false);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) isExposed = true;
        break;
      case SDL_QUIT:
        engine.Quit();
        break;
      default:
        break;
    }
  }
  return isExposed;
}

}  // namespace orbitra
