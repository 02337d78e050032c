#pragma once

#include <array>
#include <glm/common.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fadeable.h"
#include "platform/ui/Motion.h"

namespace orbitra {

/// A rectangle in canvas units, y up.
struct Box {
  Vec2 min;
  Vec2 max;

  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// (0, 0) is the bottom left corner and (1, 1) the top right one.
  Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
  Box Grown(float by) const { return {min - by, max + by}; }
  Box Moved(Vec2 by) const { return {min + by, max + by}; }
  Box Overlap(Box other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Box Inside(Box box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

/// How wide or high a widget wants to be.
struct Extent {
  /// `Auto` fits its content along a row or column and fills everywhere else.
  enum class Rule { Auto, Fixed, Fill, Fit };
  Rule rule = Rule::Auto;
  float units = 0;
};

/// Where a widget lies in its parent.
struct Placement {
  /// Fractions of the parent and of the widget: the pivot is put on the anchor.
  Vec2 anchor{0.5f};
  Vec2 pivot{0.5f};
  std::array<Extent, 2> extent;
  Insets margin;
  /// Left out of its parent's row, column or grid.
  bool isFree = false;
};

/// How a widget lines up its shown children.
struct Flow {
  enum class Kind { None, Row, Column, Grid };
  Kind kind = Kind::None;
  float gap = 0;
  int columns = 1;
  Insets padding;
  /// Where spare room leaves the children: 0 at the left or top, 1 at the right or bottom.
  float pack = 0.5f;
};

/// The anchored rectangle of an object under a `Canvas`. The object's position is the rectangle's pivot, so it can be
/// moved, turned and scaled like any other; its world position is in canvas units from the middle of the screen.
class Widget final : public Component, public Fadeable {
 public:
  explicit Widget(Placement placement = {}, Flow flow = {}) : placement_(placement), flow_(flow) {}

  /// The pivot's offset from its anchor, or from its place in a row, column or grid.
  Vec2 AnchoredPosition() const { return Vec2(GetObject().LocalPosition()) - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position) {
    GetObject().SetLocalPosition({anchorPoint_ + position, GetObject().LocalPosition().z});
  }

  /// As last arranged, which happens at the end of a frame that changed something.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  /// In the object's own space.
  Box LocalBox() const { return {-placement_.pivot * size_, (1.0f - placement_.pivot) * size_}; }

  /// Fades the widget together with everything under it.
  float Alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = alpha; }

  const Placement& GetPlacement() const { return placement_; }
  /// How far the widget keeps from each side of the room it is placed in.
  void SetMargin(Insets margin);
  const Flow& GetFlow() const { return flow_; }
  /// For whoever arranges the parent. Keeps the anchored position.
  void Place(Vec2 anchorPoint, Vec2 size);

  float SecondsShown() const;
  /// Plays the entrance again.
  void RestartMotions();

  /// Keeps the pointer from whatever lies behind, as a button does.
  bool blocksPointer = false;
  /// Children are neither drawn nor touched outside this rectangle.
  bool clipsChildren = false;
  std::vector<Motion> motions;
  float motionDelay = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Placement placement_;
  Flow flow_;
  Vec2 anchorPoint_;
  Vec2 size_;
  float alpha_ = 1;
  double shownAt_ = 0;
};

}  // namespace orbitra
