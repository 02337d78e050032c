/*
 * Moves queued input into the frame's events, with at most one key, press or release per frame,
 * and answers what that frame saw.
 */
#include "platform/scene/Input.h"

#include <algorithm>

namespace orbitra {

void Input::BeginFrame() {
  events_.clear();
  // Spreads a quick tap over two frames: Move, Press, Move, Release gives Move and Press now, Move
  // and Release in the next.
  for (bool isFull = false; !isFull && !queue_.empty(); queue_.pop_front()) {
    isFull = std::holds_alternative<KeyEvent>(queue_.front());
    if (isFull && keyGrabber_) {
      // A grabbed key is still popped and ends the batch, but `Saw` does not find it.
      keyGrabber_(std::get<KeyEvent>(queue_.front()));
      continue;
    }
    if (const auto* pointer = std::get_if<PointerEvent>(&queue_.front())) {
      pointerPosition_ = pointer->position;
      if (pointer->kind != PointerEvent::Kind::Move) {
        const bool isPress = pointer->kind == PointerEvent::Kind::Press;
        // A press while held, or a release while not, is dropped without ending the batch.
        if (isPress == isPointerHeld_) continue;
        isPointerHeld_ = isPress;
        isFull = true;
      }
    }
    events_.push_back(std::move(queue_.front()));
  }
}

bool Input::Saw(PointerEvent::Kind kind) const {
  return std::ranges::any_of(events_, [kind](const InputEvent& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer != nullptr && pointer->kind == kind;
  });
}

bool Input::Saw(Key key, bool isDown) const {
  return std::ranges::any_of(events_, [key, isDown](const InputEvent& event) {
    const auto* keyEvent = std::get_if<KeyEvent>(&event);
    return keyEvent != nullptr && keyEvent->key == key && keyEvent->isDown == isDown;
  });
}

}  // namespace orbitra
