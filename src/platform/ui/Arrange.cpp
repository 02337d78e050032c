/*
 * Lays out a tree of widgets within a box, measuring from the content upwards and placing from the
 * root downwards. Arrange leads to PlaceIn, which sizes and places one widget and then calls
 * ArrangeInside for its children, and so on down the tree. Flowing children get slots from
 * ArrangeFlow; the others get the parent's whole local box. Widths are settled before heights,
 * because the height of a text depends on its width. The y axis points up, so a flow starts at the
 * top edge and moves down by subtracting.
 */
#include "platform/ui/Arrange.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace orbitra {
namespace {

using Rule = Extent::Rule;
using Widgets = std::vector<Widget*>;

constexpr int kX = 0;
constexpr int kY = 1;

// A child without a widget does not flow, nor does a free one; ArrangeInside handles both.
bool Flows(const Widget& parent, const Widget* child) {
  return parent.GetFlow().kind != Flow::Kind::None && child != nullptr && !child->GetPlacement().isFree;
}

// Child order is the flow order. Widths and lines are matched to this list by index, so measuring
// and placing must both use it.
Widgets FlowingChildren(const Widget& parent) {
  Widgets children;
  const Object& object = parent.GetObject();
  for (int index = 0; index < object.ChildCount(); ++index) {
    if (!object.Child(index).IsActive()) continue;
    if (Widget* child = object.Child(index).Get<Widget>(); Flows(parent, child)) children.push_back(child);
  }
  return children;
}

Rule RuleOf(const Widget& widget, int axis) { return widget.GetPlacement().extent[axis].rule; }
float MarginOf(const Widget& widget, int axis) { return widget.GetPlacement().margin.Total()[axis]; }
// Gaps lie only between items: 3 items with a gap of 10 take 20. Testing the count first also
// keeps `count - 1` from wrapping at 0.
float Gaps(const Flow& flow, std::size_t count) { return count > 1 ? flow.gap * static_cast<float>(count - 1) : 0; }
float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

// Every width and height below includes the widget's margins.

float WantedWidth(const Widget& widget) {
  const float margin = MarginOf(widget, kX);
  // The first source that applies decides: a fixed extent, then the text, then the children.
  if (RuleOf(widget, kX) == Rule::Fixed) return widget.GetPlacement().extent[kX].units + margin;
  if (const Text* text = widget.GetObject().Get<Text>()) return text->NaturalWidth() + margin;

  const Flow& flow = widget.GetFlow();
  const Widgets children = FlowingChildren(widget);
  float sum = 0;
  float widest = 0;
  for (const Widget* child : children) {
    const float width = WantedWidth(*child);
    sum += width;
    widest = std::max(widest, width);
  }
  // A row adds its children up, while columns all take the width of the widest. For children of 30
  // and 50 with a gap of 10, a row wants 90 and two columns want 110.
  const float content = flow.kind == Flow::Kind::Row
                            ? sum + Gaps(flow, children.size())
                            : widest * static_cast<float>(flow.columns) + Gaps(flow, flow.columns);
  return content + flow.padding.Total().x + margin;
}

// A fixed width ignores the room and may exceed it, a fitting one is capped by it, and the other
// rules take all of it.
float WidthIn(const Widget& widget, float room) {
  if (RuleOf(widget, kX) == Rule::Fixed) return WantedWidth(widget);
  return RuleOf(widget, kX) == Rule::Fit ? std::min(WantedWidth(widget), room) : room;
}

/// Spare room goes to the children that fill. When there is too little, those that fit their content give way.
std::vector<float> ShareRoom(const Widgets& children, int axis, std::vector<float> wanted, float room) {
  float flexible = 0;
  float fillers = 0;
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Rule rule = RuleOf(*children[index], axis);
    if (rule == Rule::Fill) {
      // What a filler wants is dropped before the sum below, so `spare` is what the other children
      // leave over.
      wanted[index] = 0;
      ++fillers;
    }
    if (rule != Rule::Fixed) flexible += wanted[index];
  }
  const float spare = room - Sum(wanted);
  // With 50 spare, two fillers get 25 each. When room is short, the flexible children shrink by
  // one factor: in a room of 100, a fixed 60 and a fitting 80 leave -40 spare, so the 80 is scaled
  // by 1 - 40 / 80 to 40. Fixed children never shrink, so if the factor reaches 0 the line can
  // still overflow.
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Rule rule = RuleOf(*children[index], axis);
    if (rule == Rule::Fill) wanted[index] = std::max(spare, 0.0f) / fillers;
    if (rule != Rule::Fixed && spare < 0 && flexible > 0) wanted[index] *= Clamp01(1 + spare / flexible);
  }
  return wanted;
}

/// The room that each child is given across.
std::vector<float> SlotWidths(const Flow& flow, const Widgets& children, float innerWidth) {
  // Outside a row all columns are equally wide: 110 inside, two columns and a gap of 10 give 50
  // each. The result has an entry for each child, not for each column, and `columns` must not be
  // 0.
  if (flow.kind != Flow::Kind::Row) {
    return std::vector(children.size(), (innerWidth - Gaps(flow, flow.columns)) / static_cast<float>(flow.columns));
  }
  std::vector<float> wanted;
  for (const Widget* child : children) wanted.push_back(WantedWidth(*child));
  return ShareRoom(children, kX, std::move(wanted), innerWidth - Gaps(flow, children.size()));
}

// Gives 0 for a row without children, so divide by it only where there is at least one child.
std::size_t ChildrenPerLine(const Flow& flow, const Widgets& children) {
  return flow.kind == Flow::Kind::Row ? children.size() : flow.columns;
}

float WantedHeight(const Widget& widget, float width);

// A line is as high as its highest child, measured at the width that child will really get. The
// first child of a line opens its entry, so 5 children at 2 a line give 3 heights.
std::vector<float> LineHeights(const Flow& flow, const Widgets& children, const std::vector<float>& slotWidths) {
  std::vector<float> heights;
  for (std::size_t index = 0; index < children.size(); ++index) {
    if (index % ChildrenPerLine(flow, children) == 0) heights.push_back(0);
    const Widget& child = *children[index];
    heights.back() = std::max(heights.back(), WantedHeight(child, WidthIn(child, slotWidths[index])));
  }
  return heights;
}

float WantedHeight(const Widget& widget, float width) {
  const float margin = MarginOf(widget, kY);
  if (RuleOf(widget, kY) == Rule::Fixed) return widget.GetPlacement().extent[kY].units + margin;
  // The width passed in includes the margin; text and children only have what remains.
  width -= MarginOf(widget, kX);
  if (const Text* text = widget.GetObject().Get<Text>()) return text->HeightAt(width) + margin;

  const Flow& flow = widget.GetFlow();
  const Widgets children = FlowingChildren(widget);
  const std::vector<float> lines =
      LineHeights(flow, children, SlotWidths(flow, children, width - flow.padding.Total().x));
  return Sum(lines) + Gaps(flow, lines.size()) + flow.padding.Total().y + margin;
}

void ArrangeInside(Widget& widget);

void PlaceIn(Widget& widget, Box slot) {
  const Placement& placement = widget.GetPlacement();
  const float width = WidthIn(widget, slot.Size().x);
  const bool hasOwnHeight = RuleOf(widget, kY) == Rule::Fixed || RuleOf(widget, kY) == Rule::Fit;
  const float height = hasOwnHeight ? WantedHeight(widget, width) : slot.Size().y;
  // Measured sizes include the margin, which comes off here. A slot smaller than the margin gives
  // size 0 rather than a negative one.
  const Vec2 size = glm::max(Vec2(width, height) - placement.margin.Total(), 0.0f);

  // Along an axis that it fills, a widget has no room to be anchored in.
  const Box room = placement.margin.Inside(slot);
  Vec2 anchor = placement.anchor;
  if (RuleOf(widget, kX) == Rule::Auto || RuleOf(widget, kX) == Rule::Fill) anchor.x = placement.pivot.x;
  if (!hasOwnHeight) anchor.y = placement.pivot.y;
  Vec2 point = room.PointAt(anchor);
  // Keeps a widget that is not free within the room: with a room from 0 to 100, width 40, anchor 1
  // and pivot 0.5, the point moves from 100 to 80, so the widget spans 60 to 100. A free widget
  // has its pivot on the anchor point itself and may stick out.
  if (!placement.isFree) point += (placement.pivot - anchor) * size;

  // A label in the 3D world stays where its object was put.
  const Canvas* canvas = widget.GetObject().Get<Canvas>();
  widget.Place(canvas != nullptr && canvas->IsInWorld() ? Vec2() : point, size);
  // Comes after Place, because the children are laid out in the local box of the size just set.
  ArrangeInside(widget);
}

void ArrangeFlow(const Widget& widget) {
  const Flow& flow = widget.GetFlow();
  const Widgets children = FlowingChildren(widget);
  if (children.empty()) return;
  const Box inner = flow.padding.Inside(widget.LocalBox());
  const std::vector<float> widths = SlotWidths(flow, children, inner.Size().x);

  Vec2 start{inner.min.x, inner.max.y};
  // A row is a single line as high as the inner box, so its children can fill or be anchored over
  // the full height.
  std::vector<float> lines{inner.Size().y};
  if (flow.kind == Flow::Kind::Row) {
    // `pack` shares out the width left over: with 50 left, 0 starts at the left edge, 0.5 starts
    // 25 further in and 1 ends at the right edge.
    start.x += (inner.Size().x - Sum(widths) - Gaps(flow, widths.size())) * flow.pack;
  } else {
    lines = LineHeights(flow, children, widths);
    const float room = inner.Size().y - Gaps(flow, lines.size());
    // Only a column stretches or squeezes its lines to the room. ShareRoom pairs lines with
    // children by index, which relies on one child a line.
    if (flow.kind == Flow::Kind::Column) lines = ShareRoom(children, kY, std::move(lines), room);
    start.y -= (room - Sum(lines)) * flow.pack;
  }

  const std::size_t perLine = ChildrenPerLine(flow, children);
  Vec2 corner = start;
  for (std::size_t index = 0; index < children.size(); ++index) {
    const float height = lines[index / perLine];
    PlaceIn(*children[index], {{corner.x, corner.y - height}, {corner.x + widths[index], corner.y}});
    corner.x += widths[index] + flow.gap;
    // After the last child of a line, go back to the left edge and down by the line's height and
    // one gap.
    if ((index + 1) % perLine == 0) corner = {start.x, corner.y - height - flow.gap};
  }
}

// A child with a canvas of its own is passed over here; calling Arrange on it directly still
// places it.
void ArrangeChild(Object& child, Box room) {
  if (child.IsActive() && child.Get<Canvas>() == nullptr) Arrange(child, room);
}

void ArrangeInside(Widget& widget) {
  if (widget.GetFlow().kind != Flow::Kind::None) ArrangeFlow(widget);
  const Object& object = widget.GetObject();
  for (int index = 0; index < object.ChildCount(); ++index) {
    Object& child = object.Child(index);
    // The Flows test keeps children that ArrangeFlow has placed from being placed a second time in
    // the whole box.
    if (child.IsActive() && !Flows(widget, child.Get<Widget>())) ArrangeChild(child, widget.LocalBox());
  }
}

}  // namespace

// An object without a widget hands its room on unchanged, so plain grouping objects do not affect
// the layout.
void Arrange(Object& object, Box room) {
  if (Widget* widget = object.Get<Widget>()) return PlaceIn(*widget, room);
  for (int index = 0; index < object.ChildCount(); ++index) ArrangeChild(object.Child(index), room);
}

}  // namespace orbitra
