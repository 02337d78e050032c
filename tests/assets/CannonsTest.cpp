/*
 * Builds each cannon's model in one running engine and checks its picture files, which parts show
 * at rest, and that the muzzle keeps its place while the body recoils.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Assets.h"
#include "scenes/art/Pieces.h"

namespace orbitra {
namespace {

TEST(CannonModels, EachHasItsPicturesItsPartsAndAMuzzleThatHoldsStill) {
  Engine engine;
  for (int id = 0; id < kCannonCount; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Assets::Exists(fmt::format("art/cannons/{}.png", id)));
    EXPECT_TRUE(Assets::Exists(fmt::format("art/cannon_names/{}.svg", id)));

    Object& cannon = engine.StartScene().BuildChild("Cannon", [id](Object& model) { AddCannonModel(model, id); });
    EXPECT_TRUE(cannon.At<MeshRenderer>("Body/Ball").IsRunning());
    EXPECT_FALSE(cannon.At("Body/Kaboom").IsShown());
    EXPECT_FALSE(cannon.At("PlaneProp").IsShown());

    // The recoil is only for show: a ball's line is the same from every cannon at every moment.
    cannon.Require<Animator>().SetFlag("IsShoot", true);
    // Four frames at 60 per second are about 67 ms, long enough for the shot to have pushed the
    // body back to a negative z when it is measured.
    for (int frame = 0; frame < 4; ++frame) engine.RunFrame(1.0f / 60);
    EXPECT_LT(cannon.At("Body").Position().z, 0);
    EXPECT_EQ(cannon.At("Muzzle").Position(), Vec3(0, 0.15f, 0.2f));
  }
}

}  // namespace
}  // namespace orbitra
