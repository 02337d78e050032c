#pragma once

#include <optional>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// Shows a mesh at its object while it is running. Without a mesh or a material it shows nothing.
class MeshRenderer final : public Component {
 public:
  explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {})
      : mesh_(std::move(mesh)), material_(std::move(material)) {}

  const MeshPtr& GetMesh() const { return mesh_; }
  void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
  const MaterialPtr& GetMaterial() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  /// In world space; valid on hidden objects and templates too. Without a mesh, the object's position.
  Bounds WorldBounds() const;

  /// Multiplies the material's colour for this renderer alone.
  Color tint;
  /// Farther from the camera than this, the mesh is too small to be worth drawing. It sinks out of sight on the way.
  std::optional<float> reach;

 private:
  void OnEnable() override;
  void OnDisable() override;

  MeshPtr mesh_;
  MaterialPtr material_;
};

}  // namespace orbitra
