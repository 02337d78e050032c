#include "scenes/game/Island.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "play/balls/CBallHandler.h"
#include "play/balls/CannonHandler.h"
#include "play/levels/CBaseRotation.h"
#include "play/levels/CircularModeHandler.h"
#include "play/levels/InGameHandler.h"
#include "play/rings/RingsHandler.h"
#include "scenes/art/Sizes.h"
#include "scenes/game/Bases.h"

namespace orbitra {
namespace {

/// Brings the slowest ball and the fastest from the muzzle down onto the bottom tile, clear of the one above.
constexpr float kDownwardImpulse = -0.9f;
/// Sets the raised rings on the floor, and the hub's top under the cannon's feet.
constexpr float kRingLift = 0.06f;
constexpr float kHubLift = 0.03f;

void BuildIslandBase(Object& object) {
  object.SetActive(false);
  auto& base = object.Add<CBase>();
  Object& center = object.AddChild("Center", {0, Sizes::kFiringY, Sizes::kIslandRadius});
  AddBaseParts(base, center, Sizes::kFloorY - Sizes::kFiringY);
  for (Object* layout : base.ringsHandler->GetObject().Children()) layout->SetLocalY(kRingLift);

  // On its own pier: off to the side, a neighbour's count would be mistaken for it.
  const Vec3 counter = base.tileCounterLabel->LocalPosition();
  base.tileCounterLabel->SetLocalPosition({0, counter.y, counter.z});

  Object& disc = center.AddChild("circle_level_tow_05");
  AddModel(disc, "base/island_disc");
  base.baseObject = disc.Require<MeshRenderer>();
  AddModel(center.AddChild("Rim"), "base/island_rim");
}

void AddCentralPool(CannonHandler& cannon) {
  Object& object = AddHidden(cannon.GetObject(), "CBallHandler");
  auto& pool = object.Add<CBallHandler>();
  pool.yDir = kDownwardImpulse;
  EquipPool(pool);
  cannon.cBallHandler = pool;
}

}  // namespace

void AddIsland(InGameHandler& game) {
  AddCentralPool(*game.cannonHandler);

  Object& object = AddHidden(game.GetObject(), "CircularModeHandler");
  auto& controller = object.Add<CircularModeHandler>();
  controller.baseTemplate = {"CBase", BuildIslandBase};
  game.circularModeHandler = controller;

  Object& island = object.AddChild("centre_island_tow_05");
  controller.cBaseRotation = island.Add<CBaseRotation>();
  controller.cBaseRotation->circularModeHandler = controller;
  Object& hub = island.AddChild("Hub", kUp * kHubLift);
  AddModel(hub, "base/island_hub");
  controller.islandGround = hub.Require<MeshRenderer>();
}

}  // namespace orbitra
