/*
 * Builds meshes from numbers alone. Flat outlines or profiles become closed loops of points, Loft
 * joins the loops with triangles, and Extrude also caps the ends. Loops that run as a yaw does and
 * are stacked from the bottom up give outward normals, a rule that the builders here share. The
 * solids come out faceted, with three vertices for each triangle; Smooth is a separate later step
 * that rounds the normals and shares vertices. Halo stands apart as a flat, unlit sheet that fades
 * by alpha.
 */
#include "platform/render/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/base/Random.h"

namespace orbitra::Shapes {
namespace {

constexpr float kTinyArea = 1e-12f;
// A turn sharper than this counts as a corner to cut. The 15 degree turns of a 24-sided circle
// stay; a square's 90 degrees do not.
constexpr float kCornerDegrees = 25;

/// A closed line round a solid, running as a yaw does.
using Loop = std::vector<Vec3>;

// Angles start at the outline's +y, which becomes +z in the mesh, and turn towards +x: 0 degrees
// gives (0, radius) and 90 gives (radius, 0).
Vec2 OnCircle(float degrees, float radius) {
  return Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))) * radius;
}

/// Positive when the way from `a` over `b` to `c` bends as a yaw does.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

Loop AtHeight(const Outline& outline, float y) {
  Loop loop;
  for (const Vec2& point : outline) loop.emplace_back(point.x, y, point.y);
  return loop;
}

void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  // Drops triangles without area, whose normal could not be normalised. Other builders lean on
  // this: a loop shrunk to a point or two equal loops simply add nothing.
  if (glm::dot(normal, normal) < kTinyArea * kTinyArea) return;
  for (const Vec3& corner : {a, b, c}) {
    // The index is taken before the vertex is added, so it names the vertex about to come.
    mesh.indices.push_back(mesh.vertices.size());
    mesh.AddVertex({corner, glm::normalize(normal), kWhite});
  }
}

/// The skin between loops of equal length.
Mesh Loft(const std::vector<Loop>& loops) {
  // Each four-sided patch becomes two triangles that share the diagonal from low[index] to
  // high[next]. Fewer than two loops give an empty mesh.
  Mesh mesh;
  for (std::size_t row = 1; row < loops.size(); ++row) {
    const Loop& low = loops[row - 1];
    const Loop& high = loops[row];
    for (std::size_t index = 0; index < low.size(); ++index) {
      const std::size_t next = (index + 1) % low.size();
      AddTriangle(mesh, low[index], low[next], high[next]);
      AddTriangle(mesh, low[index], high[next], high[index]);
    }
  }
  return mesh;
}

/// Closes both ends of an extrusion by clipping ears off the outline.
void AddCaps(Mesh& mesh, Outline outline, float halfHeight) {
  // `misses` counts corners in a row that could not be clipped. After a full round without an ear,
  // as an outline that crosses itself may give, the loop ends rather than running forever. A
  // square takes two clips: the first leaves three points, the second two.
  for (std::size_t index = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); ++index) {
    index %= outline.size();
    const Vec2 a = outline[(index + outline.size() - 1) % outline.size()];
    const Vec2 b = outline[index];
    const Vec2 c = outline[(index + 1) % outline.size()];
    const auto isInside = [&](Vec2 p) {
      // Corners are left out by value, so other points at the same spot do not block the ear. A
      // point on its edge does.
      return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
    };
    if (Bend(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
      ++misses;
      continue;
    }
    const Loop top = AtHeight({a, b, c}, halfHeight);
    const Loop bottom = AtHeight({a, b, c}, -halfHeight);
    AddTriangle(mesh, top[0], top[1], top[2]);
    // The other way round than the top, so that it faces down.
    AddTriangle(mesh, bottom[0], bottom[2], bottom[1]);
    outline.erase(outline.begin() + index);
    misses = 0;
  }
}

/// The directions in which the outline arrives at a corner and leaves it.
std::pair<Vec2, Vec2> SidesAt(const Outline& outline, std::size_t index) {
  // Neighbouring points must differ, since a side without length has no direction.
  const std::size_t count = outline.size();
  return {glm::normalize(outline[index] - outline[(index + count - 1) % count]),
          glm::normalize(outline[(index + 1) % count] - outline[index])};
}

Outline Inset(const Outline& outline, float distance) {
  constexpr float kSharpestMitre = 0.25f;
  Outline inset;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const auto [in, out] = SidesAt(outline, index);
    // Dividing by 1 + cos of the turn makes both sides move in by exactly `distance`: at a right
    // angle the point moves by 1.41 times that along the diagonal. The lower limit keeps very
    // sharp tips from shooting far across the outline.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kSharpestMitre);
    inset.push_back(outline[index] + Vec2(mitre.y, -mitre.x) * distance);
  }
  return inset;
}

// In a profile x is the radius and y the height. Its outer side has to climb for the faces to
// point outwards.
std::vector<Loop> Turned(std::span<const Vec2> profile, int sides) {
  std::vector<Loop> loops;
  for (const Vec2& point : profile) loops.push_back(AtHeight(Polygon(sides, point.x), point.y));
  return loops;
}

/// A Catmull-Rom curve through the points.
std::vector<Vec3> Curved(std::span<const Vec3> path) {
  constexpr int kStepsPerSpan = 3;
  // Two points make a straight line, which needs no loops in between.
  if (path.size() == 2) return {path.begin(), path.end()};
  const int last = static_cast<int>(path.size()) - 1;
  std::vector<Vec3> curve;
  for (int step = 0; step <= last * kStepsPerSpan; ++step) {
    // Repeats the first and last points as the neighbours that the ends lack. At t = 0 the formula
    // gives `b`, so the curve passes through each point; four points give 3 * 3 + 1 = 10.
    const auto point = [&](int offset) { return path[std::clamp(step / kStepsPerSpan + offset, 0, last)]; };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = static_cast<float>(step % kStepsPerSpan) / kStepsPerSpan;
    curve.push_back(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
  }
  return curve;
}

}  // namespace

Outline Polygon(int sides, float radius) {
  Outline outline;
  // The half step centres a side, not a corner, on -z. Four sides have corners at 225, 315, 45 and
  // 135 degrees.
  for (int side = 0; side < sides; ++side) outline.push_back(OnCircle(180 + (side + 0.5f) * 360 / sides, radius));
  return outline;
}

Outline Star(int points, float radius, float innerRadius) {
  Outline outline;
  for (int corner = 0; corner < 2 * points; ++corner) {
    outline.push_back(OnCircle(corner * 180.0f / points, corner % 2 == 0 ? radius : innerRadius));
  }
  return outline;
}

Outline Sector(float innerRadius, float radius, float degrees, int circleSides) {
  // Rounded up so that steps are no wider than the full circle's: 90 degrees of 24 sides take 6.
  // `degrees` must be above 0, or the angle divides by zero.
  const int steps = static_cast<int>(std::ceil(degrees * circleSides / 360));
  const auto angle = [&](int step) { return degrees * step / steps - degrees / 2; };
  Outline outline;
  for (int step = 0; step <= steps; ++step) outline.push_back(OnCircle(angle(step), radius));
  // Comes back along the inner arc to close the outline. With no inner radius one point at the
  // centre does, as repeated points would leave sides without length.
  for (int step = innerRadius > 0 ? steps : 0; step >= 0; --step) outline.push_back(OnCircle(angle(step), innerRadius));
  return outline;
}

Outline Chamfered(const Outline& outline, float cut) {
  if (cut <= 0) return outline;
  Outline chamfered;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const auto [in, out] = SidesAt(outline, index);
    if (glm::dot(in, out) > std::cos(Radians(kCornerDegrees))) {
      chamfered.push_back(outline[index]);
    } else {
      // Both new points lie on the old sides, `cut` away from the corner, so sides between two cut
      // corners must be longer than twice the cut.
      chamfered.insert(chamfered.end(), {outline[index] - in * cut, outline[index] + out * cut});
    }
  }
  return chamfered;
}

Mesh Extrude(Outline outline, float height, float bevel) {
  // Twice the signed area, of which only the sign matters. Outlines given in either direction are
  // turned to run as a yaw does, which Inset and AddCaps need.
  float area = 0;
  for (std::size_t index = 2; index < outline.size(); ++index) {
    area += Bend(outline[0], outline[index - 1], outline[index]);
  }
  if (area < 0) std::ranges::reverse(outline);

  const Outline cap = Inset(outline, bevel);
  const float half = height / 2;
  // The bevel lies within the given height and outline, so the outer size stays as asked. With no
  // bevel the paired loops coincide and their triangles drop out. The height should be at least
  // twice the bevel, or the loops pass each other.
  Mesh mesh = Loft(
      {AtHeight(cap, -half), AtHeight(outline, bevel - half), AtHeight(outline, half - bevel), AtHeight(cap, half)});
  AddCaps(mesh, cap, half);
  return mesh;
}

Mesh Box(Vec3 size, float bevel) {
  const Vec3 half = size / 2.0f;
  const Outline corners{{half.x, half.z}, {half.x, -half.z}, {-half.x, -half.z}, {-half.x, half.z}};
  // The same bevel cuts the upright edges here and the top and bottom ones in Extrude.
  return Extrude(Chamfered(corners, bevel), size.y, bevel);
}

Mesh Prism(int sides, float radius, float height, float bevel) {
  return Extrude(Polygon(sides, radius), height, bevel);
}

Mesh Arc(float innerRadius, float radius, float height, float degrees, float bevel, int circleSides) {
  return Extrude(Sector(innerRadius, radius, degrees, circleSides), height, bevel);
}

int SidesWithin(int sides, float radius, float tolerance) {
  constexpr int kFewestSides = 6;
  // How far the middle of a side falls short of the true circle. For radius 1, tolerance 0.02 and
  // 48 sides, 24 stray by 0.009 and pass, 12 by 0.034 and fail, so the result is 24. Counts below
  // 12 come back unchanged.
  const auto strays = [&](int fewer) { return radius * (1 - std::cos(kPi / static_cast<float>(fewer))); };
  while (sides / 2 >= kFewestSides && strays(sides / 2) <= tolerance) sides /= 2;
  return sides;
}

Mesh Lathe(std::span<const Vec2> profile, int sides) { return Loft(Turned(profile, sides)); }

Mesh Cone(int sides, float radius, float topRadius, float height) {
  const float half = height / 2;
  // Starting and ending on the axis closes both ends.
  return Lathe(Outline{{0, -half}, {radius, -half}, {topRadius, half}, {0, half}}, sides);
}

Mesh Sphere(float radius, int sides) {
  const int rows = std::max(sides / 2, 2);
  // The poles are written out instead of coming from OnCircle, so that their radius is exactly 0
  // and the loops there collapse to a point.
  Outline profile{{0, -radius}};
  for (int row = 1; row < rows; ++row) profile.push_back(OnCircle(180 - 180.0f * row / rows, radius));
  profile.emplace_back(0, radius);
  return Lathe(profile, sides);
}

Mesh Torus(float radius, float thickness, int sides) {
  constexpr int kRows = 8;
  Outline profile;
  for (int row = 0; row <= kRows; ++row) {
    // Negative angles go down the inner side and up the outer one, as the winding needs. The
    // remainder makes the last row equal the first to the bit, so the ring closes without a gap.
    profile.push_back(Vec2(radius, 0) + OnCircle(-360.0f * (row % kRows) / kRows, thickness / 2));
  }
  return Lathe(profile, sides);
}

Mesh Tube(std::span<const Vec3> path, float radius, float endRadius, int sides) {
  // Points of a rounded end, as parts of the radius: how wide, and how far out.
  constexpr std::array<Vec2, 2> kEnd{{{0.7f, 0.7f}, {0, 1}}};
  // The path needs at least two points, and neighbours must differ for `along` to have a
  // direction.
  const std::vector<Vec3> curve = Curved(path);
  const std::size_t last = curve.size() - 1;

  std::vector<Loop> loops;
  // Slightly off the x axis, so that a tube running straight along x still leaves something once
  // its own direction is taken out.
  Vec3 across = glm::normalize(Vec3(1, 0.013f, 0.027f));
  for (std::size_t index = 0; index <= last; ++index) {
    const Vec3 along = glm::normalize(curve[std::min(index + 1, last)] - curve[index > 0 ? index - 1 : 0]);
    // Starts from the previous loop's direction and only removes the part along the path, so the
    // loops follow bends without twisting against each other.
    across = glm::normalize(across - along * glm::dot(across, along));
    const float width = Lerp(radius, endRadius, static_cast<float>(index) / last);
    const auto addLoop = [&](float wide, float out) {
      Loop& loop = loops.emplace_back();
      for (const Vec2& point : Polygon(sides, width * wide)) {
        loop.push_back(curve[index] + along * (width * out) + across * point.x + glm::cross(across, along) * point.y);
      }
    };
    // The rounded start goes from the tip inwards, radius 0 and then 0.7, to keep the loops in
    // order along the path; the end below goes outwards.
    if (index == 0) std::for_each(kEnd.rbegin(), kEnd.rend(), [&](Vec2 end) { addLoop(end.x, -end.y); });
    addLoop(1, 0);
    if (index == last) std::ranges::for_each(kEnd, [&](Vec2 end) { addLoop(end.x, end.y); });
  }
  return Loft(loops);
}

Mesh Rock(std::span<const Vec2> profile, int sides, float roughness, int seed) {
  Random random(seed);
  const auto push = [&] { return random.Range(-roughness, roughness); };
  // Most of the push is shared by a whole column, which gives ridges rather than noise.
  std::vector<float> ridges(sides);
  // Drawn before the loops below. The order of the draws decides the shape, so moving one changes
  // the rock that a seed gives.
  std::ranges::generate(ridges, push);

  std::vector<Loop> loops = Turned(profile, sides);
  for (std::size_t row = 0; row < loops.size(); ++row) {
    // Points on the axis are left alone: pushed to different heights, the copies of one tip would
    // tear apart.
    for (int side = 0; side < sides && profile[row].x > 0; ++side) {
      // A column's own push counts in full and each point's by half, so a roughness of 0.1
      // stretches by 0.85 to 1.15.
      const float stretch = 1 + ridges[side] + push() / 2;
      loops[row][side] *= Vec3(stretch, 1 + push() / 2, stretch);
    }
  }
  return Loft(loops);
}

Mesh Halo(float solidRadius, float clearRadius, int sides, bool isFilled) {
  constexpr int kSteps = 3;
  // Radius and alpha, from the outside in.
  Outline rings;
  for (int step = 0; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    // Alpha goes from 0 at the clear radius to 1 at the solid one, in a straight line for a ring
    // and eased for a filled halo: a third of the way in it is 0.33 or 0.26.
    rings.emplace_back(Lerp(clearRadius, solidRadius, t), isFilled ? t * t * (3 - 2 * t) : t);
  }
  // Keeps the outermost ring first when the halo fades inwards; the faces would point down
  // otherwise.
  if (clearRadius < solidRadius) std::ranges::reverse(rings);
  if (isFilled && solidRadius > 0) rings.emplace_back(0, rings.back().y);

  Mesh mesh;
  for (const Vec2& ring : rings) {
    // The normals stay zero, which the shaders take as unlit.
    for (const Vec3& point : AtHeight(Polygon(sides, ring.x), 0)) mesh.AddVertex({point, {}, kWhite.WithAlpha(ring.y)});
  }
  const std::uint32_t row = sides;
  for (std::uint32_t outer = 0; outer + row < mesh.vertices.size(); ++outer) {
    // Wraps within the ring: with 8 sides, vertex 15 is followed by 15 - 7 + 0 = 8.
    const std::uint32_t next = outer - outer % row + (outer + 1) % row;
    mesh.indices.insert(mesh.indices.end(), {outer, next, next + row, outer, next + row, outer + row});
  }
  return mesh;
}

// Works in two passes, since a corner's normal needs every face around it. Corners are matched by
// position on a grid of 1/20000 unit, so vertices need not be shared beforehand. The incoming
// normals should be those of the faces, because the crease is measured against them.
Mesh Smooth(const Mesh& mesh, float creaseDegrees) {
  constexpr float kWeldsPerUnit = 20000;
  constexpr float kSameNormal = 0.9999f;
  struct Place {
    /// The normals of the faces that meet here, each as long as its face is large.
    std::vector<Vec3> faces;
    std::vector<std::uint32_t> vertices;
  };
  std::map<std::array<long, 3>, Place> places;
  const auto placeOf = [&](std::size_t corner) -> Place& {
    const Vec3 cell = mesh.vertices[mesh.indices[corner]].position * kWeldsPerUnit;
    return places[{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}];
  };

  for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
    const auto position = [&](int offset) {
      return mesh.vertices[mesh.indices[corner - corner % 3 + offset]].position;
    };
    // Its length is twice the triangle's area, so large faces weigh more in the sum.
    const Vec3 face = glm::cross(position(1) - position(0), position(2) - position(0));
    std::vector<Vec3>& faces = placeOf(corner).faces;
    // The two halves of a four-sided face count once.
    const auto isSamePlane = [&](Vec3 other) {
      return glm::dot(glm::normalize(other), glm::normalize(face)) > kSameNormal;
    };
    if (std::ranges::none_of(faces, isSamePlane)) faces.push_back(face);
  }

  Mesh smooth;
  const float crease = std::cos(Radians(creaseDegrees));
  for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
    Vertex vertex = mesh.vertices[mesh.indices[corner]];
    Place& place = placeOf(corner);
    Vec3 sum(0);
    for (const Vec3& face : place.faces) {
      // Only faces turned less than the crease from this corner's own count. At 30 degrees the
      // sides of a 24-sided prism blend, being 15 apart, while a box keeps its edges.
      if (glm::dot(glm::normalize(face), vertex.normal) > crease) sum += face;
    }
    // With nothing to add up the corner keeps the normal it came with.
    if (sum != Vec3(0)) vertex.normal = glm::normalize(sum);

    // Sharing asks for the same normal and colour, so creases and colour borders keep separate
    // vertices. Exact comparison works because corners that blend the same faces add them in the
    // same order.
    auto twin = std::ranges::find_if(place.vertices, [&](std::uint32_t index) {
      return smooth.vertices[index].normal == vertex.normal && smooth.vertices[index].color == vertex.color;
    });
    if (twin == place.vertices.end()) {
      // Records the index that the next line's vertex will get, and leaves `twin` pointing at it
      // for the push below.
      twin = place.vertices.insert(twin, smooth.vertices.size());
      smooth.AddVertex(vertex);
    }
    smooth.indices.push_back(*twin);
  }
  return smooth;
}

}  // namespace orbitra::Shapes
