/*
 * Draws the canvases by walking their object trees with a `Stance`: the place, axes and alpha in
 * pixels that a child takes over from its parent. `Draw` opens the batch, paints the labels in the
 * world, then the canvases on the screen over them, and closes the batch. `DrawTree` draws a
 * widget before its children, so they lie on top, and passes down a clip box that narrows on the
 * way.
 */
#include "platform/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Camera.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Widgets.h"

namespace orbitra {
namespace {

constexpr float kDipShrink = 0.06f;
constexpr float kDipUnits = 6;
/// In pixels: how far a shadow or an outline may reach beyond its widget.
constexpr float kOverhang = 80;

Stance StanceAt(Vec2 pixel, float scale) { return {pixel, {scale, 0}, {0, scale}, scale}; }

/// Turns and scales about `pivot`, then moves.
void Apply(Stance& stance, const MotionPose& pose, Vec2 pivot) {
  stance.alpha *= pose.alpha;
  if (pose.offset == Vec2() && pose.scale == 1 && pose.degrees == 0) return;
  // Where the pivot must land, taken while the axes are still the old ones. Halved about a pivot
  // at x = 10, the new axes put it at 5, so the origin moves by 5 to bring it back to 10.
  const Vec2 fixed = stance.ToPixels(pivot + pose.offset);
  const Vec2 turn = Vec2(std::cos(Radians(pose.degrees)), std::sin(Radians(pose.degrees))) * pose.scale;
  // Kept aside because `up` is computed from the old `right`.
  const Vec2 right = stance.right * turn.x + stance.up * turn.y;
  stance.up = stance.up * turn.x - stance.right * turn.y;
  stance.right = right;
  stance.origin += fixed - stance.ToPixels(pivot);
  stance.isMoving = true;
}

Stance StanceOfChild(const Stance& parent, const Object& child) {
  Stance stance = parent;
  const Vec2 scale = child.LocalScale();
  const auto axis = [&](Vec3 local) {
    const Vec3 turned = child.LocalRotation() * local;
    return parent.right * turned.x + parent.up * turned.y;
  };
  // What moves in the fixed step, as a flying coin does, is drawn between its steps.
  const Vec2 lag = Vec2(child.DrawMatrix()[3]) - Vec2(child.Position());
  stance.origin = parent.ToPixels(Vec2(child.LocalPosition()) + (parent.isMoving ? Vec2() : lag));
  stance.right = axis(kRight * scale.x);
  stance.up = axis(kUp * scale.y);
  // Motions and dips leave `restScale` alone; it follows the lasting scale, as a positive number
  // even when mirrored.
  stance.restScale *= std::max(std::abs(scale.x), std::abs(scale.y));
  return stance;
}

}  // namespace

int Painter::Draw() {
  Interface& interface = Interface::Get();
  const Box screen{{}, Engine::Get().screenSize};
  const std::vector<Canvas*> canvases = interface.Canvases();

  batch_.Begin(screen.max);
  DrawWorldLabels(canvases);
  for (const Canvas* canvas : canvases) {
    if (canvas->IsInWorld()) continue;
    const Vec2 origin = Canvas::ToScreen(canvas->GetObject().Position());
    DrawTree(canvas->GetObject(), StanceAt(origin, Canvas::PixelsPerUnit()), screen);
  }
  const int drawCalls = batch_.End();
  atlas_.EndFrame();
  return drawCalls;
}

void Painter::DrawWorldLabels(const std::vector<Canvas*>& canvases) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;

  std::vector<std::pair<Vec3, const Canvas*>> labels;
  for (const Canvas* canvas : canvases) {
    if (!canvas->IsInWorld()) continue;
    const Vec3 seen = camera->ToScreen(canvas->GetObject().Position());
    if (seen.z > camera->nearDistance && seen.z < camera->farDistance) labels.emplace_back(seen, canvas);
  }
  // Far labels come first, so near ones cover them.
  std::ranges::stable_sort(labels, std::greater(), [](const auto& label) { return label.first.z; });
  for (const auto& [seen, canvas] : labels) {
    // The width of the screen over the width of the view at that distance: 1000 pixels, a half
    // extent of 0.5 and a distance of 10 give 1000 / 10 = 100 pixels.
    const float pixelsPerWorldUnit = camera->PixelSize().x / (2 * camera->HalfExtent().x * seen.z);
    Stance stance = StanceAt(seen, pixelsPerWorldUnit * canvas->worldScale * canvas->GetObject().Scale().x);
    stance.isMoving = true;
    DrawTree(canvas->GetObject(), stance, {{}, camera->PixelSize()});
  }
}

void Painter::DrawTree(const Object& object, Stance stance, Box clip) {
  const Box outerClip = clip;
  const Widget* widget = object.Get<Widget>();
  if (widget != nullptr) {
    const Box box = widget->LocalBox();
    stance.alpha *= widget->Alpha();
    Apply(stance, PoseAfter(widget->motions, widget->SecondsShown() - widget->motionDelay), box.Center());
    if (const Button* button = object.Get<Button>()) {
      stance.isGrey |= button->greys && !button->IsInteractable();
      Apply(stance, {.offset = {0, -kDipUnits * button->Dip()}, .scale = 1 - kDipShrink * button->Dip()}, box.Center());
    }
    // Leaves out the children too. This comes before any clip is set, so none has to be put back.
    if (stance.alpha <= 0 || stance.restScale <= 0) return;

    // Skips just the widget's own picture: its children may lie outside its box and are still
    // visited.
    if (!clip.Overlap(stance.ToPixels(box).Grown(kOverhang)).IsEmpty()) {
      Brush brush(batch_, atlas_, stance);
      if (const Image* image = object.Get<Image>(); image != nullptr && image->IsRunning()) brush.Draw(*image, box);
      if (const Text* text = object.Get<Text>(); text != nullptr && text->IsRunning()) brush.Draw(*text, box);
    }
    // Set after the widget itself is drawn, so that its own picture is not cut by it.
    if (widget->clipsChildren) batch_.SetClip(clip = clip.Overlap(stance.ToPixels(box)));
  }

  for (int index = 0; index < object.ChildCount(); ++index) {
    const Object& child = object.Child(index);
    if (child.IsShown() && child.Get<Canvas>() == nullptr) DrawTree(child, StanceOfChild(stance, child), clip);
  }
  if (widget != nullptr && widget->clipsChildren) batch_.SetClip(outerClip);
}

}  // namespace orbitra
