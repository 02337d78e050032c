#include "scenes/game/CannonTemplate.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "play/balls/Cannon.h"
#include "scenes/art/Pieces.h"

namespace orbitra {
namespace {

/// Brings the slowest ball and the fastest from the muzzle down onto the bottom tile, clear of the one above.
constexpr float kDownwardImpulse = -0.42f;

}  // namespace

Template<Cannon> CannonTemplate(int id) {
  return {"Cannon", [id](Object& model) {
            AddCannonModel(model, id);
            auto& cannon = model.Add<Cannon>();
            cannon.ID = id;
            cannon.yDirection = kDownwardImpulse;
            cannon.meshBallAnim = model.At<MeshRenderer>("Body/Ball");
            cannon.ballPosition = model.At("Muzzle");
            cannon.ballBurstPos = model.At("BallBurst");
            cannon.animatorCannon = model.Require<Animator>();
            cannon.plane = model.At("PlaneProp");
            cannon.kaboomPowerupEffect = model.At("Body/Kaboom");
            cannon.m_Thumbnail = CannonThumbnailName(id);
            cannon.m_PropNameSprite = CannonNamePictureName(id);
          }};
}

}  // namespace orbitra
