/*
 * Scrolls by moving the content's anchored position along `Forward()`, from 0 to `Range()`. Drags
 * move it at once through `ScrollBy` and are summed for the frame; `OnLateFrame` turns the sum
 * into a speed while the view is held, lets that speed run down after the release, and then places
 * the handle.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Interface.h"
#include "platform/ui/Widget.h"

namespace orbitra {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.06f;
constexpr float kLeastSpeed = 20;
/// How much one frame counts in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kLeastHandleLength = 80;

}  // namespace

Widget& ScrollView::Content() const { return GetObject().At<Widget>("Viewport/Content"); }

Widget& ScrollView::Viewport() const { return GetObject().At<Widget>("Viewport"); }

float ScrollView::LengthOf(const Widget& widget) const { return std::abs(glm::dot(widget.Size(), Forward())); }

float ScrollView::Range() const { return std::max(0.0f, LengthOf(Content()) - LengthOf(Viewport())); }

float ScrollView::Offset() const { return glm::dot(Content().AnchoredPosition(), Forward()); }

void ScrollView::SetOffset(float offset) {
  Content().SetAnchoredPosition(Forward() * std::clamp(offset, 0.0f, Range()));
}

float ScrollView::Progress() const { return Range() > 0 ? Clamp01(Offset() / Range()) : 0; }

void ScrollView::SetProgress(float progress) {
  Interface::Get().ArrangeNow();
  speed_ = 0;
  SetOffset(progress * Range());
}

void ScrollView::Reveal(const Object& item) {
  Interface::Get().ArrangeNow();
  const Widget& widget = item.Require<Widget>();
  const Vec2 center = Viewport().GetObject().ToLocal(item.ToWorld(Vec3(widget.LocalBox().Center(), 0)));
  const float ahead = glm::dot(Viewport().LocalBox().Center() - center, Forward());
  // `ahead` would centre the item, and `slack` is how far off centre it still fits. A viewport of
  // 400 and an item of 100 give 150, so 200 ahead scrolls by 50 and 100 ahead by nothing. An item
  // longer than the viewport is centred.
  const float slack = std::max(0.0f, (LengthOf(Viewport()) - LengthOf(widget)) / 2);
  speed_ = 0;
  SetOffset(Offset() + ahead - std::clamp(ahead, -slack, slack));
}

void ScrollView::ScrollBy(float distance) {
  if (distance == 0) return;
  const float before = Offset();
  SetOffset(before + distance);
  // At an end nothing has moved: the fling stops and no event is raised.
  if (Offset() == before) {
    speed_ = 0;
  } else {
    onScroll.Raise(Progress());
  }
}

void ScrollView::OnEnable() {
  isHeld_ = false;
  speed_ = 0;
}

void ScrollView::OnPress(Vec2 point) {
  isHeld_ = true;
  lastPoint_ = point;
  speed_ = 0;
}

void ScrollView::OnDrag(Vec2 point) {
  const float distance = glm::dot(point - std::exchange(lastPoint_, point), Forward());
  draggedThisFrame_ += distance;
  ScrollBy(distance);
}

void ScrollView::OnRelease(bool) { isHeld_ = false; }

void ScrollView::OnLateFrame(float frameSeconds) {
  const float dragged = std::exchange(draggedThisFrame_, 0.0f);
  if (isHeld_) {
    if (frameSeconds > 0) speed_ = Lerp(speed_, dragged / frameSeconds, kSpeedSmoothing);
  } else if (std::abs(speed_) > kLeastSpeed) {
    // The power makes the glide independent of the frame rate: two frames of half a second leave
    // 0.06, as one of a second does.
    speed_ *= std::pow(kGlide, frameSeconds);
    ScrollBy(speed_ * frameSeconds);
  }
  // A handler of `onScroll` may have stopped this component.
  if (!IsRunning()) return;
  // The list may have become shorter.
  SetOffset(Offset());
  PlaceHandle();
}

void ScrollView::PlaceHandle() {
  Object* handle = GetObject().Find("Scrollbar Vertical/Handle");
  if (handle == nullptr) return;
  handle->SetActive(Range() > 0);
  if (Range() == 0) return;

  const Vec2 track = handle->Parent()->Require<Widget>().Size();
  // A track of 600, a viewport of 300 and a content of 1200 give a handle of 150, which moves from
  // 0 to -450.
  const Vec2 size{track.x, std::max(kLeastHandleLength, track.y * LengthOf(Viewport()) / LengthOf(Content()))};
  Widget& widget = handle->Require<Widget>();
  if (widget.Size() != size) widget.SetSize(size);
  widget.SetAnchoredPosition({0, (size.y - track.y) * Progress()});
}

}  // namespace orbitra
