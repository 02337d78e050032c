/*
 * Keeps a renderer on the roster only while it is enabled, and carries its mesh's bounds into
 * world space.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/Roster.h"

namespace orbitra {

Bounds MeshRenderer::WorldBounds() const {
  return (mesh_ ? mesh_->bounds : Bounds{}).Transformed(GetObject().WorldMatrix());
}

void MeshRenderer::OnEnable() { Roster<MeshRenderer>::Join(*this); }

void MeshRenderer::OnDisable() { Roster<MeshRenderer>::Leave(*this); }

}  // namespace orbitra
