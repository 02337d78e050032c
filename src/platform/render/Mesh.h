#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace orbitra {

struct Vertex {
  Vec3 position;
  /// Zero for a surface that shines by itself.
  Vec3 normal;
  Color color;
};

/// Triangles as plain data, clockwise when seen from outside. Once shared through a `MeshPtr` it never changes.
struct Mesh {
  /// Where one unit of a mesh spans this many pixels of the screen or fewer, its coarse copy takes its place.
  static constexpr float kCoarsePixelsPerUnit = 48;
  /// How far the coarse copy strays from the mesh there, at most.
  static constexpr float kCoarseStrayPixels = 1;
  /// That stray in the units of a part that the mesh holds `scale` times enlarged.
  static constexpr float CoarseTolerance(float scale = 1) {
    return kCoarseStrayPixels / (kCoarsePixelsPerUnit * scale);
  }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;
  /// Fewer triangles that look the same from far enough; none when nothing could be left out. `Append` leaves it.
  std::shared_ptr<const Mesh> coarse;

  void AddVertex(const Vertex& vertex);
  /// Adds a transformed and tinted copy of `other`. A mirroring transform keeps its outside out.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = kWhite);
  /// Gives back what the lists had put by to grow, once nothing more is added.
  void Complete();
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) {
  mesh.Complete();
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace orbitra
