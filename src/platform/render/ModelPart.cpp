/*
 * Builds the mesh of a single model part, and reads the material names that model and effect files
 * share. The shape's name selects an entry in a table, which knows how to build it, what it
 * requires and whether it may lose sides. `BuildShape` checks the part against that entry, cuts
 * the detail that the tolerance allows, builds, and then adds normals and colours.
 */
#include "platform/render/ModelPart.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/render/Shapes.h"

namespace orbitra {
namespace {

/// Faces closer than this count as one facet.
constexpr float kFacetDegrees = 3;

// The limits are checked before any of these functions run, so they may rely on them. Without
// `roundRadius`, the number of sides is part of the look and stays: that, and its flat faces, set
// a prism apart from a cylinder.
struct ShapeKind {
  Mesh (*build)(const ModelPart&);
  bool isSmooth = true;
  std::size_t leastPoints = 0;
  std::size_t leastPath = 0;
  /// How far out the round side reaches, for a shape whose sides may be fewer when it is lighter. A rock keeps its
  /// sides, or its ridges would move.
  float (*roundRadius)(const ModelPart&) = nullptr;
  /// For an arc: the sides of a whole circle, in place of the part's own.
  int circleSides = 0;
};

Mesh BuildRock(const ModelPart& part) {
  const float r = part.radius;
  const float h = part.height;
  // An outline from the foot up to a tip on the axis, starting a little below the ground. Radius 1
  // and height 2 give (1, -0.2), (0.88, 0.9), (0.5, 1.76) and (0, 2).
  const std::vector<Vec2> boulder{{r, -0.1f * h}, {0.88f * r, 0.45f * h}, {0.5f * r, 0.88f * h}, {0, h}};
  return Shapes::Rock(part.points.empty() ? boulder : part.points, part.sides, part.roughness, part.seed);
}

float Radius(const ModelPart& part) { return part.radius; }
float WiderEnd(const ModelPart& part) { return std::max(part.radius, part.inner); }
// The ring's thickness lies half on either side of its radius: radius 1 and height 0.4 reach out
// to 1.2.
float OuterEdge(const ModelPart& part) { return part.radius + part.height / 2; }
float WidestPoint(const ModelPart& part) {
  // There must be a point to find; `leastPoints` sees to that for the lathe.
  return std::ranges::max(part.points, {}, [](Vec2 point) { return point.x; }).x;
}

const std::map<std::string, ShapeKind>& ShapeKinds() {
  using namespace Shapes;
  using P = const ModelPart&;
  static const std::map<std::string, ShapeKind> kinds{
      {"box", {.build = [](P p) { return Box(p.size, p.bevel); }}},
      {"prism", {.build = [](P p) { return Prism(p.sides, p.radius, p.height, p.bevel); }, .isSmooth = false}},
      {"cylinder", {.build = [](P p) { return Prism(p.sides, p.radius, p.height, p.bevel); }, .roundRadius = Radius}},
      {"cone", {.build = [](P p) { return Cone(p.sides, p.radius, p.inner, p.height); }, .roundRadius = WiderEnd}},
      {"sphere", {.build = [](P p) { return Sphere(p.radius, p.sides); }, .roundRadius = Radius}},
      {"torus", {.build = [](P p) { return Torus(p.radius, p.height, p.sides); }, .roundRadius = OuterEdge}},
      {"arc",
       {.build = [](P p) { return Arc(p.inner, p.radius, p.height, p.degrees, p.bevel, p.sides); },
        .roundRadius = Radius,
        .circleSides = kArcCircleSides}},
      {"star",
       {.build = [](P p) { return Extrude(Star(p.sides, p.radius, p.inner), p.height, p.bevel); }, .isSmooth = false}},
      {"outline", {.build = [](P p) { return Extrude(p.points, p.height, p.bevel); }, .leastPoints = 3}},
      {"lathe", {.build = [](P p) { return Lathe(p.points, p.sides); }, .leastPoints = 2, .roundRadius = WidestPoint}},
      {"tube",
       {.build = [](P p) { return Tube(p.path, p.radius, p.inner > 0 ? p.inner : p.radius, p.sides); },
        .leastPath = 2,
        .roundRadius = WiderEnd}},
      {"rock", {.build = BuildRock, .isSmooth = false}},
      {"blob",
       {.build = [](P p) { return Halo(p.inner, p.radius, p.sides, true); },
        .isSmooth = false,
        .roundRadius = WiderEnd}},
      {"halo",
       {.build = [](P p) { return Halo(p.inner, p.radius, p.sides, false); },
        .isSmooth = false,
        .roundRadius = WiderEnd}},
  };
  return kinds;
}

/// The part as it is built: with no more detail than shows beyond the tolerance.
ModelPart Cut(const ModelPart& part, const ShapeKind& kind, float tolerance) {
  ModelPart cut = part;
  // At tolerance 0 this changes nothing, since only a bevel of 0 is dropped.
  if (part.bevel <= tolerance) cut.bevel = 0;
  // An arc's whole circle must be set first, because the next line reduces that number.
  if (kind.circleSides > 0) cut.sides = kind.circleSides;
  if (kind.roundRadius != nullptr) cut.sides = Shapes::SidesWithin(cut.sides, kind.roundRadius(part), tolerance);
  return cut;
}

}  // namespace

Result<Mesh> ModelPart::BuildShape(float tolerance) const {
  // Having no shape is not a fault: the caller tells it by the empty mesh.
  if (shape.empty()) return Mesh{};
  const auto found = ShapeKinds().find(shape);
  if (found == ShapeKinds().end()) return Failure{fmt::format("there is no shape \"{}\"", shape)};
  const ShapeKind& kind = found->second;
  // Asked of every shape, even of those that take no notice of their sides.
  if (sides < 3) return Failure{fmt::format("a {} needs 3 sides or more", shape)};
  if (points.size() < kind.leastPoints || path.size() < kind.leastPath) {
    return Failure{fmt::format("a {} has too few points", shape)};
  }

  Mesh mesh = kind.build(Cut(*this, kind, tolerance));
  // The part's own `smooth` outranks the usual look of its shape. Normals are made here, before
  // `glow` clears them below.
  mesh = smooth.value_or(kind.isSmooth) ? Shapes::Smooth(mesh) : Shapes::Smooth(mesh, kFacetDegrees);

  const Color low = color.value_or(kWhite);
  const float rise = mesh.bounds.Size().y;
  for (Vertex& vertex : mesh.vertices) {
    // Runs from 0 at the lowest vertex to 1 at the highest: between y -1 and 1, a vertex at 0.5
    // gets 0.75 of the way to `top`. A flat mesh takes the lower colour throughout, which avoids a
    // division by zero.
    const float level = rise > 0 ? (vertex.position.y - mesh.bounds.min.y) / rise : 0;
    // Multiplied, so that colours and alphas set by the shape's builder still count.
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
