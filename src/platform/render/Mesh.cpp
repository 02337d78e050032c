/*
 * Gathers vertices and triangles into one mesh, whose bounds grow along with its vertices.
 */
#include "platform/render/Mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace orbitra {

void Mesh::AddVertex(const Vertex& vertex) {
  // The first vertex replaces the bounds, so that their initial value is not counted in.
  if (vertices.empty()) bounds = {vertex.position, vertex.position};
  bounds.Include(vertex.position);
  vertices.push_back(vertex);
}

// `other` must not be this mesh, since the lists being read would grow. Normals take the inverse
// transpose to stay upright on stretched surfaces: under a scale of (2, 1, 1), (1, 1, 0) turns
// towards (0.5, 1, 0). Zero normals are kept, as they cannot be normalized.
void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 linear(transform);
  const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
  for (const Vertex& vertex : other.vertices) {
    const Vec3 normal = vertex.normal == Vec3(0) ? Vec3(0) : glm::normalize(normalTransform * vertex.normal);
    AddVertex({transform * Vec4(vertex.position, 1), normal, vertex.color * tint});
  }

  // Mirroring reverses the winding, so two corners are swapped back: with 10 vertices already
  // here, corners 0, 1, 2 become 10, 12, 11.
  const bool isMirrored = glm::determinant(linear) < 0;
  for (std::size_t index = 0; index < other.indices.size(); index += 3) {
    const std::uint32_t* corner = &other.indices[index];
    indices.insert(indices.end(),
                   {first + corner[0], first + corner[isMirrored ? 2 : 1], first + corner[isMirrored ? 1 : 2]});
  }
}

void Mesh::Complete() {
  vertices.shrink_to_fit();
  indices.shrink_to_fit();
}

}  // namespace orbitra
