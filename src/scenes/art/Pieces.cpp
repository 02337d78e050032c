/*
 * Makes the pieces that need more than one fixed model name: tile shapes, ring segments, the posts
 * between them, and cannons. Ring segments are generated from an arc and cached by angle; the rest
 * comes from named models.
 */
#include "scenes/art/Pieces.h"

#include <fmt/core.h>

#include <map>

#include "platform/render/Model.h"
#include "platform/render/ModelPart.h"
#include "platform/scene/Animator.h"
#include "scenes/art/Sizes.h"

namespace orbitra {
namespace {

constexpr int kTileShapeCount = 7;
constexpr float kRingBevel = 0.014f;
constexpr Color kRingFootShade = Color::Hex(0xE0E0E0);

}  // namespace

std::vector<MeshPtr> TileMeshes() {
  std::vector<MeshPtr> meshes;
  meshes.reserve(kTileShapeCount);
  for (int shape = 0; shape < kTileShapeCount; ++shape) meshes.push_back(ModelMesh(fmt::format("tiles/{}", shape)));
  return meshes;
}

MeshPtr RingSegmentMesh(float degrees) {
  static std::map<float, MeshPtr> segments;
  // The reference points into the map, so filling it below fills the cache. The key is the exact
  // float: segments share a mesh only when their angle is computed the same way.
  MeshPtr& segment = segments[degrees];
  if (!segment) {
    const ModelPart arc{.color = kRingFootShade,
                        .top = kWhite,
                        .shape = "arc",
                        .radius = Sizes::kRingRadius,
                        .inner = Sizes::kRingInnerRadius,
                        .height = Sizes::kRingHeight,
                        .bevel = kRingBevel,
                        .degrees = degrees};
    const auto stand = [](const Mesh& shape) {
      Mesh standing;
      // The arc comes centred on its height, so a ring 0.1 high moves up 0.05 to put its foot at
      // zero. The coarse mesh needs the same lift.
      standing.Append(shape, Compose(kUp * (Sizes::kRingHeight / 2), Quat(), Vec3(1)));
      return standing;
    };
    Mesh standing = stand(*arc.BuildShape());
    standing.coarse = Share(stand(*arc.BuildShape(Mesh::CoarseTolerance())));
    segment = Share(std::move(standing));
  }
  return segment;
}

void AddRingEdge(Object& edge, float degrees) {
  // The rotation comes first because the position is +z turned by it. The distance is midway
  // between the radii: (0.47 + 0.54) / 2 = 0.505.
  edge.SetLocalEuler({0, degrees, 0});
  edge.SetLocalPosition(edge.LocalRotation() * kForward * ((Sizes::kRingInnerRadius + Sizes::kRingRadius) / 2));
  AddModel(edge, "ring_edge");
}

std::string CannonThumbnailName(int id) { return fmt::format("cannons/{}", id); }

std::string CannonNamePictureName(int id) { return fmt::format("cannon_names/{}", id); }

void AddCannonModel(Object& cannon, int id) {
  AddModel(cannon, fmt::format("cannons/{}", id));
  cannon.Add<Animator>("animations/Cannon");
}

}  // namespace orbitra
