/*
 * Holds the GLSL of each shading and of the sky, put together from shared pieces of text. Vertex
 * stages of meshes start with the frame block and helpers for placing, normals and light; the
 * ground shadings add a common vertex stage and compute their patterns for each pixel from the
 * world position. Surface picks the pair for a shading. Blended shadings give out premultiplied
 * colours, as the renderer's blend function expects.
 */
#include "platform/render/Shaders.h"

namespace orbitra::Shaders {
namespace {

// The block's members must keep the order and types of the renderer's FrameUniforms. HazeAt is 0
// up to the start distance, a half where depth is 1 and three quarters where it is 3, and nears 1
// without reaching it. Wave runs from 1 at x = 0 through 0 at 0.25 to -1 at 0.5, so it starts at
// its top, as a cosine does.
const std::string kFrame = R"(
layout(std140) uniform Frame {
  mat4 viewProjection;
  mat4 cameraPose;
  vec4 halfExtentAndTime;
  vec4 toLight;
  vec4 keyLight;
  vec4 ambientLight;
  vec4 skyColor;
  vec4 hazeColor;
  vec4 hazeStartAndDensity;
};

vec3 Eye() { return cameraPose[3].xyz; }
float Time() { return halfExtentAndTime.z; }

float HazeAt(float distance) {
  float depth = max(distance - hazeStartAndDensity.x, 0.0) * hazeStartAndDensity.y;
  return depth / (1.0 + depth);
}

// Like a sine with a period of 1, at a fraction of the cost.
vec4 Wave(vec4 x) {
  vec4 t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}
)";

// Place also sets gl_Position, so every main built on this has to call it. WorldNormal divides by
// each axis's squared scale, which keeps normals upright on stretched objects: with x doubled, an
// x of 1 becomes 2 / 4 = 0.5 before normalising. A zero normal stays zero, and Lit takes it as a
// sign to leave the colour unlit.
const std::string kMeshVertex = kFrame + R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 instanceColor;
layout(location = 4) in mat4 model;

vec3 Place() {
  vec4 world = model * vec4(position, 1.0);
  gl_Position = viewProjection * world;
  return world.xyz;
}

vec3 WorldNormal() {
  mat3 m = mat3(model);
  vec3 n = m * (normal / max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), 1e-12));
  return n * inversesqrt(max(dot(n, n), 1e-12));
}

// Shade deepens a colour's own hue rather than greying it, so that the play colours stay apart on every side.
vec3 Lit(vec3 base, vec3 n) {
  if (normal == vec3(0.0)) return base;
  float key = clamp(dot(n, toLight.xyz) * 0.9 + 0.25, 0.0, 1.0);
  vec3 light = ambientLight.rgb * (0.63 + 0.09 * n.y) + keyLight.rgb * (0.46 * key);
  vec3 hue = base / max(max(base.r, base.g), max(base.b, 0.01));
  return base * light * mix(hue, vec3(1.0), 0.72 + 0.28 * key);
}
)";

/// Without `centroid`, a multisampled sliver takes its colour from outside itself and shows as dark specks.
const std::string kPlainFragment = R"(
centroid in vec4 color;
out vec4 pixel;
void main() { pixel = color; }
)";

// Light, rim and haze are worked out per vertex; only the highlight is per pixel, as it is too
// small for the vertices to catch. Dividing by the squared length of `facing` makes up for its
// shortening between vertices. The squarings then give the 16th power of the cosine for the wide
// sheen and the 64th for the bright core.
const Source kGlossy{kMeshVertex + R"(
centroid out vec3 color;
out vec3 facing;
out vec3 halfway;
void main() {
  vec3 toEye = Eye() - Place();
  float haze = HazeAt(length(toEye));
  toEye = normalize(toEye);
  facing = WorldNormal();
  halfway = normalize(toEye + toLight.xyz);
  vec3 base = (vertexColor * instanceColor).rgb;
  float rim = dot(facing, facing) * pow(1.0 - min(abs(dot(facing, toEye)), 1.0), 4.0);
  color = mix(Lit(base, facing) + ambientLight.rgb * (0.14 * rim), hazeColor.rgb, haze);
}
)",
                     R"(
centroid in vec3 color;
in vec3 facing;
in vec3 halfway;
out vec4 pixel;
void main() {
  float shine = max(dot(facing, halfway), 0.0);
  shine = shine * shine / max(dot(facing, facing), 0.01);
  shine *= shine;
  shine *= shine;
  shine *= shine;
  float core = shine * shine;
  pixel = vec4(color + 0.08 * shine + 0.4 * core * core, 1.0);
}
)"};

// Everything happens per vertex, and alpha is fixed at 1 whatever the material says.
const Source kMatte{kMeshVertex + R"(
centroid out vec4 color;
void main() {
  float haze = HazeAt(distance(Eye(), Place()));
  color = vec4(mix(Lit((vertexColor * instanceColor).rgb, WorldNormal()), hazeColor.rgb, haze), 1.0);
}
)",
                    kPlainFragment};

// The third part of `ground` is the distance along the view direction rather than the true one. It
// changes linearly over a triangle, so it stays right between the far-apart vertices of large
// ground faces.
const std::string kGroundVertex = kMeshVertex + R"(
out vec4 color;
out vec3 ground;
void main() {
  vec3 world = Place();
  ground = vec3(world.xz, dot(world - Eye(), cameraPose[2].xyz));
  color = vertexColor * instanceColor;
}
)";

// Repeats the frame block, since the fragment stage needs the clock and the haze as well. The
// inputs must match the outputs of kGroundVertex by name and type.
const std::string kGroundFragment = kFrame + R"(
in vec4 color;
in vec3 ground;
out vec4 pixel;
)";

// The slow swell shifts the point at which the ripples are read, which bends their pattern. `near`
// fades detail out with distance, to a half at about 6.7 units. Glints need all three ripples
// close to their peak of 1 together, as the sum has to pass 2.95. Factors of Time must be whole
// hundredths: over the clock's 100 seconds 0.13 makes 13 full periods, so the wrap does not show.
const Source kWater{kGroundVertex, kGroundFragment + R"(
void main() {
  vec2 p = ground.xy;
  float near = 1.0 / (1.0 + 0.022 * ground.z * ground.z);
  vec4 swell = Wave(vec4(p.y * 0.93, p.x * 0.81, p.x * 0.27 + p.y * 0.37, p.x * 0.43 - p.y * 0.21) +
                    Time() * vec4(0.13, -0.11, 0.05, -0.04));
  p += 0.085 * swell.xy + 0.11 * swell.wz;
  vec4 ripple = Wave(vec4(p.y * 3.1, p.x * 2.3 + p.y * 1.5, p.x * 2.3 - p.y * 1.7, 0.0) +
                     Time() * vec4(0.2, 0.09, -0.12, 0.0));
  float crest = ripple.x + ripple.y + ripple.z;
  float net = smoothstep(0.5, 0.1, abs(crest + 0.25)) * (0.55 + 0.45 * swell.z);
  float glint = smoothstep(2.95, 3.2, crest + 0.25 * swell.w);

  vec3 water = mix(color.rgb + vec3(0.1, 0.2, 0.06), color.rgb, near) + 0.01 * (swell.z + swell.w);
  water += near * (vec3(0.14, 0.12, 0.07) * net + vec3(0.6, 0.3, 0.14) * glint);
  pixel = vec4(mix(water, hazeColor.rgb, HazeAt(ground.z)), 1.0);
}
)"};

// Uses no clock, so the sand lies still. `lit` is the lower of a gentle climb and a steep fall:
// for the small marks they cross at 1.25 * 0.8 = 5 * 0.2 = 1, so the climb takes 80% of a period;
// for the dunes it takes about 96%.
const Source kSand{kGroundVertex, kGroundFragment + R"(
void main() {
  vec2 p = ground.xy;
  float near = 1.0 / (1.0 + 0.025 * ground.z * ground.z);
  vec4 drift = Wave(p.x * vec4(1.3, 0.47, 0.17, 0.29) + p.y * vec4(0.3, -0.3, 0.25, -0.13));
  // Wind marks and dunes alike rise gently and drop steeply.
  vec2 rise = fract(vec2(p.y * 6.5 + p.x * 1.2 + 0.22 * drift.x + 0.45 * drift.y,
                         p.y * 0.42 - p.x * 0.14 + 0.07 * drift.y + 0.16 * drift.w));
  vec2 lit = min(rise * vec2(1.25, 1.04), (1.0 - rise) * vec2(5.0, 26.0)) - 0.5;
  float shade = 0.2 * drift.z + near * (lit.x * (1.0 + 0.8 * drift.z) + 1.6 * lit.y);
  pixel = vec4(mix(color.rgb + shade * vec3(0.025, 0.06, 0.07), hazeColor.rgb, HazeAt(ground.z)), 1.0);
}
)"};

const Source kFoam{kGroundVertex, kGroundFragment + R"(
void main() {
  vec2 p = ground.xy;
  vec4 wobble = Wave(vec4(p.x * 2.9 + p.y, p.y * 3.3 - p.x, p.x * 1.1 - p.y * 0.9, 0.0) +
                     Time() * vec4(0.21, -0.17, 0.13, 0.3));
  float shore = color.a + 0.035 * (wobble.x + wobble.y);
  float surf = smoothstep(0.76, 0.79, shore + 0.035 * wobble.w);
  float wave = smoothstep(0.11, 0.07, abs(fract(shore * 1.9 + Time() * 0.3) - 0.5) + 0.05 * wobble.z);
  float white = max(surf, wave * smoothstep(0.1, 0.8, shore) * 0.8);
  float alpha = max(white * 0.92, color.a * 0.6) * (1.0 - HazeAt(ground.z));
  pixel = vec4(mix(color.rgb, vec3(1.0), white), 1.0) * alpha;
}
)"};

/// `coverage` is how much of what lies behind is hidden; colours leave premultiplied.
Source Unlit(const std::string& coverage) {
  // `coverage` is pasted in as a GLSL number. At alpha 0.5, "1.0" gives half the colour with alpha
  // 0.5, which covers; "0.0" gives the same colour with alpha 0, which only adds. Haze lowers the
  // alpha, so that distant items fade into what is behind them.
  return {kMeshVertex + R"(
centroid out vec4 color;
void main() {
  color = vertexColor * instanceColor;
  color.a *= 1.0 - HazeAt(distance(Eye(), Place()));
  color = vec4(color.rgb, )" +
              coverage + ") * color.a;\n}",
          kPlainFragment};
}

}  // namespace

Source Surface(Shading shading) {
  switch (shading) {
    case Shading::Glossy:
      return kGlossy;
    case Shading::Matte:
      return kMatte;
    case Shading::Water:
      return kWater;
    case Shading::Sand:
      return kSand;
    case Shading::Foam:
      return kFoam;
    case Shading::Transparent:
      return Unlit("1.0");
    case Shading::Additive:
      break;
  }
  // Additive ends up here, as would a value without a case of its own.
  return Unlit("0.0");
}

Source Sky() {
  // The corners (-1, -1), (-1, 3) and (3, -1) make one triangle that covers the whole view and
  // runs clockwise, the renderer's front side. Setting z equal to w puts it at the far plane.
  // `low` is 1 at and below the horizon, where the result is exactly the haze, and reaches 0 where
  // the sight's y is 1 / 3.4, about 17 degrees up.
  return {kFrame + R"(
out vec3 sight;
void main() {
  vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
  sight = mat3(cameraPose) * vec3(corner * halfExtentAndTime.xy, 1.0);
}
)",
          kFrame + R"(
in vec3 sight;
out vec4 pixel;
void main() {
  float low = 1.0 - clamp(sight.y * inversesqrt(dot(sight, sight)) * 3.4, 0.0, 1.0);
  low *= low;
  // Brighter halfway, where a blue sky and a warm haze would otherwise mix to grey.
  pixel = vec4(mix(skyColor.rgb, hazeColor.rgb, low) + vec3(0.0, 0.24, 0.26) * low * (1.0 - low), 1.0);
}
)"};
}

}  // namespace orbitra::Shaders
