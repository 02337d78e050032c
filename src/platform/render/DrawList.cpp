#include "platform/render/DrawList.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Roster.h"

namespace orbitra {
namespace {

/// The last part of a renderer's reach, over which it sinks by its own height.
constexpr float kSinkingShare = 0.04f;

bool IsUnder(const Object& object, const Object* ancestor) {
  return &object == ancestor || (object.Parent() != nullptr && IsUnder(*object.Parent(), ancestor));
}

bool IsMeantFor(const Camera& camera, const Object& object) {
  if (camera.subject) return IsUnder(object, camera.subject.Get());
  return std::ranges::none_of(Roster<Camera>::Members(), [&](const Camera* other) {
    return other->subject && IsUnder(object, other->subject.Get());
  });
}

/// `seen` is in the camera's own space.
bool IsInView(const Bounds& seen, const Camera& camera, Vec2 halfExtent) {
  const Vec2 reach = halfExtent * seen.max.z;
  return seen.max.z > camera.nearDistance && seen.min.z < camera.farDistance && seen.min.x < reach.x &&
         seen.max.x > -reach.x && seen.min.y < reach.y && seen.max.y > -reach.y;
}

/// The mesh itself, or its coarse copy where even its nearest point is too far away for the difference to show.
const MeshPtr& MeshAsSeen(const MeshPtr& mesh, const Mat4& matrix, const Bounds& seen, float pixelsAtOne) {
  if (!mesh->coarse || seen.min.z <= 0) return mesh;
  const float scale =
      std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
  return pixelsAtOne * scale / seen.min.z <= Mesh::kCoarsePixelsPerUnit ? mesh->coarse : mesh;
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(const Camera& camera) {
  const Mat4 view = camera.ViewMatrix();
  const Vec2 halfExtent = camera.HalfExtent();
  // How many pixels a unit spans a unit away.
  const float pixelsAtOne = camera.PixelSize().x / (2 * halfExtent.x);
  std::vector<DrawItem> items;

  for (const MeshRenderer* renderer : Roster<MeshRenderer>::Members()) {
    const MaterialPtr& material = renderer->GetMaterial();
    if (!renderer->GetMesh() || !material || !IsMeantFor(camera, renderer->GetObject())) continue;
    Mat4 matrix = renderer->GetObject().DrawMatrix();
    const Bounds seen = renderer->GetMesh()->bounds.Transformed(view * matrix);
    if (!IsInView(seen, camera, halfExtent)) continue;
    if (renderer->reach) {
      const float sunk = 1 + (glm::length(seen.Center()) / *renderer->reach - 1) / kSinkingShare;
      if (sunk >= 1) continue;
      if (sunk > 0) matrix[3].y -= sunk * renderer->WorldBounds().Size().y;
    }
    const MeshPtr& mesh = MeshAsSeen(renderer->GetMesh(), matrix, seen, pixelsAtOne);
    items.push_back({&mesh, material->shading, matrix, material->color * renderer->tint, seen.max.z});
  }

  for (const ParticleSystem* system : Roster<ParticleSystem>::Members()) {
    if (!IsMeantFor(camera, system->GetObject())) continue;
    const std::size_t first = items.size();
    system->AddDrawItems(items, camera.GetObject().Rotation());
    // One depth for a whole effect keeps its particles in a few calls.
    const float depth = (view * Vec4(system->GetObject().Position(), 1)).z;
    for (std::size_t index = first; index < items.size(); ++index) items[index].depth = depth;
  }

  std::ranges::stable_sort(items, {}, [](const DrawItem& item) {
    const bool isLayered = item.shading == Shading::Transparent;
    return std::tuple(item.shading, isLayered ? -item.depth : 0, isLayered ? nullptr : item.mesh->get());
  });
  return items;
}

}  // namespace orbitra
