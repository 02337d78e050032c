#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Callback.h"

namespace orbitra {

/// `Back` is the device's back key. The letters are the debug keys.
enum class Key { Back, Enter, Backspace, A, F, S, Z };

/// Positions are in pixels of the game's frame, from its bottom left corner.
struct PointerEvent {
  enum class Kind { Press, Move, Release };
  Kind kind = Kind::Move;
  Vec2 position;
};

struct KeyEvent {
  Key key = Key::Back;
  bool isDown = false;
};

/// Typed or pasted UTF-8.
struct TextEvent {
  std::string text;
};

/// Positive away from the player.
struct WheelEvent {
  float notches = 0;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent>;

/// The player's one finger and the keys. A frame takes at most one press or release, so even a click that arrives
/// within a millisecond is seen as a press in one frame and a release in the next.
class Input {
 public:
  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  bool HasQueuedEvents() const { return !queue_.empty(); }
  /// Forgets what has not been delivered.
  void DropQueued() { queue_.clear(); }
  void BeginFrame();
  /// For as long as its owner lives, `grabber` gets every key and nobody else sees one.
  void GrabKeys(Callback<const KeyEvent&> grabber) { keyGrabber_ = std::move(grabber); }

  /// This frame's events, in order.
  const std::vector<InputEvent>& Events() const { return events_; }

  Vec2 PointerPosition() const { return pointerPosition_; }
  bool IsPointerHeld() const { return isPointerHeld_; }
  bool WasPointerPressed() const { return Saw(PointerEvent::Kind::Press); }
  bool WasPointerReleased() const { return Saw(PointerEvent::Kind::Release); }
  bool WasKeyPressed(Key key) const { return Saw(key, true); }
  bool WasKeyReleased(Key key) const { return Saw(key, false); }

 private:
  bool Saw(PointerEvent::Kind kind) const;
  bool Saw(Key key, bool isDown) const;

  std::deque<InputEvent> queue_;
  std::vector<InputEvent> events_;
  Callback<const KeyEvent&> keyGrabber_;
  Vec2 pointerPosition_;
  bool isPointerHeld_ = false;
};

}  // namespace orbitra
