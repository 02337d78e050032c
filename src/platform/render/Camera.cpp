/*
 * Converts between screen pixels and world space and picks the main camera from the roster.
 * RayThrough and ToScreen undo each other through the same PixelSize and HalfExtent, so a change
 * to one must be matched in the other.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/scene/Roster.h"

namespace orbitra {

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = Roster<Camera>::Members();
  const auto last = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return !camera->target; });
  return last != cameras.rend() ? *last : nullptr;
}

Ray Camera::RayThrough(Vec2 pixel) const {
  const Vec3 direction((pixel / PixelSize() * 2.0f - 1.0f) * HalfExtent(), 1);
  return {GetObject().Position(), GetObject().Rotation() * glm::normalize(direction)};
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
  constexpr float kLeastDepth = 1e-4f;
  const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (worldPoint - GetObject().Position());
  // The depth's floor avoids dividing by zero for a point level with the camera.
  const Vec2 fromCenter = Vec2(seen) / (HalfExtent() * std::max(std::abs(seen.z), kLeastDepth));
  return {(fromCenter + 1.0f) * 0.5f * PixelSize(), seen.z};
}

Mat4 Camera::ViewMatrix() const {
  Mat4 pose = GetObject().DrawMatrix();
  // Drops the object's scale, which would otherwise shrink or stretch the view.
  for (int axis = 0; axis < 3; ++axis) pose[axis] = glm::normalize(pose[axis]);
  return glm::inverse(pose);
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->width, target->height) : Engine::Get().screenSize; }

Vec2 Camera::HalfExtent() const {
  const Vec2 size = PixelSize();
  // A 1000x2000 screen gives (1, 2) times the tangent, so only the height varies.
  return size / size.x * std::tan(Radians(fieldOfView / 2));
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace orbitra
