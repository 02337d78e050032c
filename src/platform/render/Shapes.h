#pragma once

#include <span>
#include <vector>

#include "platform/render/Mesh.h"

/// White, faceted solids about the origin, with y as their axis. `bevel` is how far an edge is cut back. Angles run as
/// a yaw does: from +z toward +x.
namespace orbitra::Shapes {

/// Points of x and z.
using Outline = std::vector<Vec2>;

/// A regular polygon with the middle of a side toward -z. `radius` reaches its corners.
Outline Polygon(int sides, float radius);
Outline Star(int points, float radius, float innerRadius);
/// How finely an arc is cut: the sides that a whole circle of it would have.
inline constexpr int kArcCircleSides = 48;

/// Part of a ring, centred on +z, cut as finely as a whole circle of `circleSides`. With an inner radius of 0 it is a
/// slice of a disc.
Outline Sector(float innerRadius, float radius, float degrees, int circleSides = kArcCircleSides);
/// Cuts every corner sharper than a bend in a curve.
Outline Chamfered(const Outline& outline, float cut);

/// The outline may be concave and may run either way round, but must not cross itself.
Mesh Extrude(Outline outline, float height, float bevel = 0);
Mesh Box(Vec3 size, float bevel = 0);
Mesh Prism(int sides, float radius, float height, float bevel = 0);
Mesh Arc(float innerRadius, float radius, float height, float degrees, float bevel = 0,
         int circleSides = kArcCircleSides);

/// The fewest sides, halving `sides` but keeping six at least, with which a round shape of `radius` keeps within
/// `tolerance` of its full self. It is the middles of the sides that stray, as the corners lie on the circle.
int SidesWithin(int sides, float radius, float tolerance);

/// Turns a profile of (radius, y) about the axis. The profile runs from the bottom up the outside.
Mesh Lathe(std::span<const Vec2> profile, int sides);
Mesh Cone(int sides, float radius, float topRadius, float height);
Mesh Sphere(float radius, int sides = 16);
Mesh Torus(float radius, float thickness, int sides = 20);
/// A round pipe along a smooth curve through `path`, narrowing from one radius to the other, with rounded ends.
Mesh Tube(std::span<const Vec3> path, float radius, float endRadius, int sides);

/// A lathe whose corners are pushed about by up to `roughness` of their radius. One seed gives one rock.
Mesh Rock(std::span<const Vec2> profile, int sides, float roughness, int seed);

/// A flat, self-lit ring facing up, solid at one radius and fading out toward the other: a shadow, a glow, foam. With
/// `isFilled` the middle is solid too.
Mesh Halo(float solidRadius, float clearRadius, int sides, bool isFilled);

/// Rounds the shading across edges that bend by less than `creaseDegrees`, keeping large faces flat, and lets triangles
/// share the corners that are then alike. The default takes in bevels and leaves right angles sharp.
Mesh Smooth(const Mesh& mesh, float creaseDegrees = 62);

}  // namespace orbitra::Shapes
