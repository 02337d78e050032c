/*
 * Adds a flat disc as a child object and, late in each frame, puts it back on the ground below its
 * owner.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"

namespace orbitra {
namespace {

constexpr Color kShade = Color::Hex(0x14244B, 0.35f);
constexpr float kGoneAtHeight = 1;

}  // namespace

void BlobShadow::OnCreate() {
  // One disc mesh serves all shadows.
  static const MeshPtr disc = Share(Shapes::Halo(0.5f, 1.2f, 12, true));
  Object& blob = GetObject().AddChild("Shadow");
  blob.SetLocalScale(radius_);
  blob_ = blob.Add<MeshRenderer>(disc, MakeMaterial("Shadow", kShade, Shading::Transparent));
}

void BlobShadow::OnLateFrame(float /*frameSeconds*/) {
  const Vec3 position = GetObject().Position();
  const float height = position.y - groundY;
  blob_->GetObject().SetPosition({position.x, groundY, position.z});
  // Undoes the tilt taken from the parent.
  blob_->GetObject().SetEuler({});
  // Height 0.25 gives 0.75; below ground it vanishes.
  blob_->tint.a = height < 0 ? 0 : Clamp01(1 - height / kGoneAtHeight);
}

}  // namespace orbitra
