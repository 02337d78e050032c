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
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;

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
