/*
 * Finds the widget under a point and routes pointer and wheel input to it, and keys and typed text
 * to the focused field. Each hit test arranges the canvases, collects the blocking widgets back to
 * front with their part in view, and searches that list in reverse. A press stores its target,
 * which then gets the drags and the release unless a scroll view takes the press over. The
 * handlers return whether the event was consumed.
 */
#include "platform/ui/Interface.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/scene/Roster.h"
#include "platform/ui/Arrange.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"

namespace orbitra {
namespace {

/// In canvas units. A finger that has moved less is still tapping.
constexpr float kDragThreshold = 24;
constexpr float kUnitsPerNotch = 140;

/// A widget that takes the pointer, and the part of it that is in view.
struct Blocker {
  Object* object;
  Box area;
};

Box WorldBox(const Widget& widget) {
  const Box local = widget.LocalBox();
  // A rotated widget gets the upright box around it, so it also takes presses just outside its
  // slanted edges.
  const Bounds world = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(widget.GetObject().WorldMatrix());
  return {world.min, world.max};
}

PointerTarget* TargetOn(const Object& object) {
  PointerTarget* target = object.Get<PointerTarget>();
  return target != nullptr && target->IsRunning() ? target : nullptr;
}

// Parents are added before their children, as they are drawn. `view` is a copy, so a widget that
// clips narrows it for its own subtree and not for its siblings.
void CollectBlockers(Object& object, Box view, std::vector<Blocker>& blockers) {
  if (const Widget* widget = object.Get<Widget>()) {
    const bool blocks = widget->blocksPointer || TargetOn(object) != nullptr;
    if (blocks || widget->clipsChildren) {
      const Box inView = view.Overlap(WorldBox(*widget));
      if (blocks) blockers.push_back({&object, inView});
      if (widget->clipsChildren) view = inView;
    }
  }
  for (int index = 0; index < object.ChildCount(); ++index) {
    Object& child = object.Child(index);
    // A nested canvas is left to `Blockers`, which visits it at its own sort order.
    if (child.IsShown() && child.Get<Canvas>() == nullptr) CollectBlockers(child, view, blockers);
  }
}

/// Topmost first.
std::vector<Blocker> Blockers(Interface& interface) {
  interface.ArrangeNow();
  std::vector<Blocker> blockers;
  for (const Canvas* canvas : interface.Canvases()) {
    if (!canvas->IsInWorld()) CollectBlockers(canvas->GetObject(), Box::Around({}, Canvas::Size()), blockers);
  }
  std::ranges::reverse(blockers);
  return blockers;
}

Object* Topmost(const std::vector<Blocker>& blockers, Vec2 point) {
  const auto found = std::ranges::find_if(
      blockers, [point](const Blocker& blocker) { return !blocker.area.IsEmpty() && blocker.area.Contains(point); });
  return found != blockers.end() ? found->object : nullptr;
}

}  // namespace

std::vector<Canvas*> Interface::Canvases() const {
  std::vector<Canvas*> canvases = Roster<Canvas>::Members();
  // Stable, so canvases of equal order keep their roster order.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  return canvases;
}

void Interface::ArrangeNow() {
  // Cleared first, so that a request made while arranging is kept for the next frame.
  needsArranging_ = false;
  arrangedFor_ = Engine::Get().screenSize;
  for (const Canvas* canvas : Roster<Canvas>::Members()) Arrange(canvas->GetObject(), Box::Around({}, Canvas::Size()));
}

void Interface::FinishFrame(float) {
  if (needsArranging_ || arrangedFor_ != Engine::Get().screenSize) ArrangeNow();
}

Object* Interface::TopmostAt(Vec2 pixels) { return Topmost(Blockers(*this), Canvas::FromScreen(pixels)); }

std::vector<Interface::Control> Interface::Controls() {
  const std::vector<Blocker> blockers = Blockers(*this);
  std::vector<Control> controls;
  for (const auto& [object, area] : blockers) {
    const Button* button = object->Get<Button>();
    if (button == nullptr && object->Get<TextField>() == nullptr) continue;
    // `Topmost` passes over an empty area, so a control that is clipped away counts as covered.
    controls.push_back({object, object->FullPath(), Canvas::ToScreen(area.Center()),
                        button == nullptr || button->IsInteractable(), Topmost(blockers, area.Center()) != object});
  }
  return controls;
}

void Interface::SetFocus(TextField* field) {
  if (focus_ == field) return;
  // The new focus is in place before `onEndEdit` is raised, so a listener that asks for the
  // focused field, or sets another, works on the current state.
  const Ref<TextField> previous = std::exchange(focus_, field);
  if (field != nullptr) field->Refresh();
  if (!previous) return;
  previous->Refresh();
  previous->onEndEdit.Raise(previous->GetText());
}

bool Interface::HandleInput(const InputEvent& event) {
  return std::visit([this](const auto& specific) { return Handle(specific); }, event);
}

bool Interface::Handle(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Press) Press(event.position);
  if (!ownsPress_) return false;
  // A release also drags, so the target has seen the final point before it is let go.
  if (event.kind != PointerEvent::Kind::Press) Drag(Canvas::FromScreen(event.position));
  if (event.kind == PointerEvent::Kind::Release) Release(event.position);
  return true;
}

void Interface::Press(Vec2 pixels) {
  const Object* object = TopmostAt(pixels);
  ownsPress_ = object != nullptr;
  pressed_ = ownsPress_ ? TargetOn(*object) : nullptr;
  pressPoint_ = Canvas::FromScreen(pixels);
  if (focus_ && pressed_ != focus_.Get()) SetFocus(nullptr);
  // Ending the focus above runs listeners, which may have stopped or removed the new target.
  if (pressed_ && pressed_->IsRunning()) pressed_->OnPress(pressPoint_);
}

void Interface::Drag(Vec2 point) {
  if (!pressed_ || !pressed_->IsRunning()) return;
  ScrollView* list = pressed_->GetObject().GetInParents<ScrollView>();
  // Only the part of the move along the list's direction counts, and a list with nothing to scroll
  // leaves the press alone. On a takeover the old target gets a release that is no tap, and the
  // list starts from the first press point, so the distance already moved is not lost.
  if (list != nullptr && pressed_ != list && list->Range() > 0 &&
      std::abs(glm::dot(point - pressPoint_, list->Forward())) > kDragThreshold) {
    std::exchange(pressed_, list)->OnRelease(false);
    pressed_->OnPress(pressPoint_);
  }
  pressed_->OnDrag(point);
}

void Interface::Release(Vec2 pixels) {
  ownsPress_ = false;
  // Cleared before the target is told, so that its listeners find no press in progress.
  const Ref<PointerTarget> target = std::exchange(pressed_, nullptr);
  if (!target || !target->IsRunning()) return;
  target->OnRelease(!Engine::Get().IsPaused() && TopmostAt(pixels) == &target->GetObject());
}

bool Interface::Handle(const KeyEvent& event) {
  // Back passes through even while a field has the focus; other keys are consumed, whether going
  // down or up.
  if (!focus_ || event.key == Key::Back) return false;
  if (event.isDown && event.key == Key::Backspace) focus_->Erase();
  if (event.isDown && event.key == Key::Enter) SetFocus(nullptr);
  return true;
}

bool Interface::Handle(const TextEvent& event) {
  if (!focus_) return false;
  focus_->Type(event.text);
  return true;
}

bool Interface::Handle(const WheelEvent& event) {
  const Object* object = TopmostAt(Engine::Get().input.PointerPosition());
  if (object == nullptr) return false;
  if (ScrollView* list = object->GetInParents<ScrollView>()) list->ScrollBy(-event.notches * kUnitsPerNotch);
  // Consumed even without a list to scroll, since a widget lies under the pointer.
  return true;
}

}  // namespace orbitra
