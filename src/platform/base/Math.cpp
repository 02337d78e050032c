/*
 * Converts between Euler angles, quaternions and matrices, and steps and tests points and boxes.
 * FromEuler sets the order of turns that ToEuler takes apart and LookRotation builds on, so a
 * change of order or sign there has to be made in all three.
 */
#include "platform/base/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace orbitra {

float Repeat(float value, float length) {
  // Rounding down, not towards zero, brings negative values into the range too: -30 with a length
  // of 360 becomes -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to exactly `length`; that becomes 0, as does the NaN
  // that a zero length gives.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the turn is 340, hence -20; from 350 to 10 it is -340, which wraps to 20. Half
  // a turn stays 180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // A target within reach is returned exactly, without rounding. The test for 0 keeps a negative
  // step from dividing by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), glm::normalize(axis)); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The column m[2] is where +z ends up, and the length of its level part is the cosine of the
  // pitch. It is not negative, so the pitch lies in -90..90 before wrapping: -30 comes out as 330.
  const float cosPitch = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, cosPitch);
  // Looking straight up or down, yaw and roll turn about one axis: all of the turn is given to the yaw.
  const bool locked = cosPitch < 1e-4f;
  const float yaw = locked ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
  const float roll = locked ? 0 : std::atan2(m[0].y, m[1].y);

  // Rounding must not turn an angle of 0 into 359.99997.
  const auto wrap = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(Degrees(radians), 360); };
  return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat LookRotation(Vec3 direction) {
  // A positive pitch turns +z downwards, hence the minus below: (0, 1, 1) gives a pitch of -45.
  const float level = std::hypot(direction.x, direction.z);
  return FromEuler({Degrees(std::atan2(-direction.y, level)), Degrees(std::atan2(direction.x, direction.z)), 0});
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

bool Bounds::Overlaps(const Bounds& other) const {
  // Boxes that merely touch overlap as well.
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace orbitra
