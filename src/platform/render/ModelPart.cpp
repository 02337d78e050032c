#include "platform/render/ModelPart.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/render/Shapes.h"

namespace orbitra {
namespace {

/// Faces closer than this count as one facet.
constexpr float kFacetDegrees = 3;

struct ShapeKind {
  Mesh (*build)(const ModelPart&);
  bool isSmooth = true;
  std::size_t leastPoints = 0;
  std::size_t leastPath = 0;
};

Mesh BuildRock(const ModelPart& part) {
  const float r = part.radius;
  const float h = part.height;
  const std::vector<Vec2> boulder{{r, -0.1f * h}, {0.88f * r, 0.45f * h}, {0.5f * r, 0.88f * h}, {0, h}};
  return Shapes::Rock(part.points.empty() ? boulder : part.points, part.sides, part.roughness, part.seed);
}

const std::map<std::string, ShapeKind>& ShapeKinds() {
  using namespace Shapes;
  using P = const ModelPart&;
  static const std::map<std::string, ShapeKind> kinds{
      {"box", {[](P p) { return Box(p.size, p.bevel); }}},
      {"prism", {[](P p) { return Prism(p.sides, p.radius, p.height, p.bevel); }, false}},
      {"cylinder", {[](P p) { return Prism(p.sides, p.radius, p.height, p.bevel); }}},
      {"cone", {[](P p) { return Cone(p.sides, p.radius, p.inner, p.height); }}},
      {"sphere", {[](P p) { return Sphere(p.radius, p.sides); }}},
      {"torus", {[](P p) { return Torus(p.radius, p.height, p.sides); }}},
      {"arc", {[](P p) { return Arc(p.inner, p.radius, p.height, p.degrees, p.bevel); }}},
      {"star", {[](P p) { return Extrude(Star(p.sides, p.radius, p.inner), p.height, p.bevel); }, false}},
      {"outline", {[](P p) { return Extrude(p.points, p.height, p.bevel); }, true, 3}},
      {"lathe", {[](P p) { return Lathe(p.points, p.sides); }, true, 2}},
      {"tube", {[](P p) { return Tube(p.path, p.radius, p.inner > 0 ? p.inner : p.radius, p.sides); }, true, 0, 2}},
      {"rock", {BuildRock, false}},
      {"blob", {[](P p) { return Halo(p.inner, p.radius, p.sides, true); }, false}},
      {"halo", {[](P p) { return Halo(p.inner, p.radius, p.sides, false); }, false}},
  };
  return kinds;
}

}  // namespace

Result<Mesh> ModelPart::BuildShape() const {
  if (shape.empty()) return Mesh{};
  const auto found = ShapeKinds().find(shape);
  if (found == ShapeKinds().end()) return Failure{fmt::format("there is no shape \"{}\"", shape)};
  const ShapeKind& kind = found->second;
  if (sides < 3) return Failure{fmt::format("a {} needs 3 sides or more", shape)};
  if (points.size() < kind.leastPoints || path.size() < kind.leastPath) {
    return Failure{fmt::format("a {} has too few points", shape)};
  }

  Mesh mesh = kind.build(*this);
  mesh = smooth.value_or(kind.isSmooth) ? Shapes::Smooth(mesh) : Shapes::Smooth(mesh, kFacetDegrees);

  const Color low = color.value_or(kWhite);
  const float rise = mesh.bounds.Size().y;
  for (Vertex& vertex : mesh.vertices) {
    const float level = rise > 0 ? (vertex.position.y - mesh.bounds.min.y) / rise : 0;
    vertex.color = vertex.color * low.MixedWith(top.value_or(low), level);
    if (glow) vertex.normal = {};
  }
  return mesh;
}

Result<Shading> ParseShading(std::string_view name) {
  static const std::map<std::string_view, Shading> shadings{
      {"glossy", Shading::Glossy},     {"matte", Shading::Matte}, {"water", Shading::Water},
      {"sand", Shading::Sand},         {"foam", Shading::Foam},   {"transparent", Shading::Transparent},
      {"additive", Shading::Additive},
  };
  const auto found = shadings.find(name);
  if (found == shadings.end()) return Failure{fmt::format("there is no material \"{}\"", name)};
  return found->second;
}

}  // namespace orbitra
