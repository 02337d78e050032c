/*
 * Plays a tile's burst by colouring a spray and a copy of the tile's shape, then scaling that
 * shape wide and flat before hiding it.
 */
#include "play/effects/TileEffectHandler.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "play/towers/Tile.h"
#include "play/towers/TowerMotions.h"

namespace orbitra {
namespace {

constexpr float kSwellSeconds = 0.16f;
constexpr Vec3 kFirstScale{1.1f, 1, 1.1f};
constexpr Vec3 kLastScale{1.7f, 0.02f, 1.7f};

}  // namespace

void TileEffectHandler::Play(const MaterialPtr& color) {
  spray->SetMaterial(color);
  spray->Play();

  Object& shape = mRTileEffect->GetObject();
  mRTileEffect->SetMaterial(color);
  // The previous run left the shape flattened, so each run starts again from the first scale.
  shape.SetLocalScale(kFirstScale);
  shape.SetActive(true);
  swell_.Stop();
  swell_ =
      TweenScale(shape, kLastScale, {kSwellSeconds, Ease::OutQuad, {this, [this] { mRTileEffect->SetActive(false); }}});
}

// Place, mesh and rotation are set before `Play`, which changes none of them.
void TileEffectHandler::PlayAt(const Tile& tile, Vec3 position) {
  GetObject().SetPosition(position);
  mRTileEffect->SetMesh(tile.meshRenderer->GetMesh());
  mRTileEffect->GetObject().SetRotation(tile.GetObject().Rotation());
  Play(tile.GetColor());
}

}  // namespace orbitra
