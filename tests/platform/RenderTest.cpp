/*
 * Checks the way from shape to picture: generated meshes are measured by volume and bounds, window
 * and frame sizes are compared with worked tables, and draw lists are inspected for what a camera
 * would show. The fixture supplies an engine, its scene and a camera at z = -5 for the tests that
 * need no window. The window tests open one offscreen window, build a new engine for every picture
 * and compare the saved PNG files or their pixels.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/desktop/Frame.h"
#include "platform/desktop/Window.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Effect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ModelPart.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Sprite.h"

namespace orbitra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Right only for a closed surface whose triangles all face out; measured from off-centre so that a hole shows.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
    const auto corner = [&](int offset) {
      return mesh.vertices[mesh.indices[index + offset]].position + Vec3(3, 4, 5);
    };
    // Each triangle forms a tetrahedron with the origin, and a sixth of this triple product is its
    // signed volume. Over a closed surface the parts outside the solid cancel; a triangle facing
    // the wrong way counts with the wrong sign.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  const Path root = Assets::Root() / folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Gives the name by which a model or effect is loaded: "tiles/drum.json" under the folder
    // becomes "tiles/drum".
    if (entry.path().extension() == ".json") names.push_back(entry.path().lexically_relative(root).replace_extension());
  }
  return names;
}

class RenderTest : public testing::Test {
 protected:
  void Run(float seconds) {
    for (const double end = engine.Time() + seconds; !engine.HasReached(end);) engine.RunFrame(1.0f / 60);
  }

  Engine engine;
  Object& scene = engine.StartScene();
  Camera& camera = scene.AddChild("Camera", {0, 0, -5}).Add<Camera>();
};

TEST(ShapesTest, SolidsAreClosedAndFaceOutward) {
  Mesh mirrored;
  // Scaling x by -1 turns every triangle inside out, so Append has to reverse their order, or the
  // volume would come out as -6.
  mirrored.Append(Shapes::Box({1, 2, 3}), Compose({}, Quat(), {-1, 1, 1}));
  const Shapes::Outline letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const std::vector<Vec3> pipe{{0, 0, 0}, {0, 20, 0}, {0, 40, 0}};

  // The expected volumes come from geometry. The L has an area of 2 + 2 and a depth of 2, which
  // makes 8; the half ring is (4 - 1) * pi / 2. The torus figure is 4 * pi, the length of a circle
  // of radius 2, times 0.7071, the area of an octagon in a circle of radius 0.5.
  const std::vector<std::tuple<const char*, Mesh, float>> cases{
      {"bevelled box", Shapes::Smooth(Shapes::Box({1, 2, 3}, 0.05f)), 6},
      {"mirrored box", mirrored, 6},
      {"concave outline", Shapes::Extrude(letterL, 2), 8},
      {"arc", Shapes::Arc(1, 2, 1, 180, 0.02f), 1.5f * kPi},
      {"slice", Shapes::Arc(0, 2, 1, 180), 2 * kPi},
      {"cone", Shapes::Cone(48, 1, 0, 3), kPi},
      {"sphere", Shapes::Sphere(1, 48), 4 * kPi / 3},
      {"torus", Shapes::Torus(2, 1, 48), 2 * kPi * std::sqrt(2.0f)},
      {"tube", Shapes::Tube(pipe, 0.25f, 0.25f, 48), 2.5f * kPi},
  };
  for (const auto& [name, mesh, volume] : cases) EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
}

TEST(FrameTest, TheFrameIsCentredAndKeepsAPortraitShape) {
  // Each row is window, corner, size. Too wide a window is cut to 9:16, so 960 high gives 540 wide
  // and a margin of (1920 - 540) / 2 = 690. Too tall a one is cut to 9:21, so 360 wide gives 840
  // high and a margin of 80.
  const std::vector<std::array<Vec2, 3>> cases{
      {{{540, 960}, {0, 0}, {540, 960}}},
      {{{540, 1100}, {0, 0}, {540, 1100}}},
      {{{1920, 960}, {690, 0}, {540, 960}}},
      {{{360, 1000}, {0, 80}, {360, 840}}},
  };
  for (const auto& [window, corner, size] : cases) {
    EXPECT_EQ(Frame::Within(window).corner, corner) << window.x;
    EXPECT_EQ(Frame::Within(window).size, size) << window.x;
  }
  EXPECT_EQ(ParseWindowSize("720x1280"), Vec2(720, 1280));
  for (const char* bad : {"", "720", "x", "720x", "0x0", "-720x1280", "720x1280x", "99999999999x720"}) {
    EXPECT_FALSE(ParseWindowSize(bad)) << bad;
  }
}

TEST(FrameTest, TheFirstWindowIsTheLargestOfTheGamesShapeWhoseFrameFitsTheUsableArea) {
  const WindowBorders titled{20, 1, 5, 1};
  struct Case {
    const char* screen;
    DesktopArea usable;
    WindowBorders borders;
    DesktopArea window;
    /// Keeps its shape, and its size where that is in room.
    std::optional<Vec2> wanted;
  };
  // Borders come off before the shape is fitted, and fractions are dropped. In "titled", 720 - 20
  // - 5 leaves 695, whose 9/16 is 390, and x is (1280 - 390 - 2) / 2 + 1 = 445. "Too small" stays
  // at 180 by 320 and overflows. In "too wide", 1364 across gives a height of 584, and the width
  // is taken again from that: 584 * 2800 / 1200 = 1362.
  const Case cases[] = {
      {"bare", {{0, 0}, {1280, 720}}, {}, {{437, 0}, {405, 720}}},
      {"titled", {{0, 0}, {1280, 720}}, titled, {{445, 20}, {390, 695}}},
      {"under a top panel", {{0, 32}, {1366, 736}}, titled, {{483, 52}, {399, 711}}},
      {"second display", {{1920, 0}, {3840, 2160}}, titled, {{3240, 20}, {1200, 2135}}},
      {"tall", {{0, 0}, {1080, 1920}}, titled, {{7, 20}, {1065, 1895}}},
      {"narrow", {{0, 0}, {720, 1600}}, {}, {{0, 160}, {720, 1280}}},
      {"too small", {{0, 0}, {160, 200}}, titled, {{1, 20}, {180, 320}}},
      {"asked for, and in room", {{0, 0}, {1366, 768}}, titled, {{503, 71}, {360, 640}}, Vec2(360, 640)},
      {"asked for, too tall", {{0, 0}, {1366, 768}}, titled, {{474, 20}, {417, 743}}, Vec2(540, 960)},
      {"asked for, too wide", {{0, 0}, {1366, 768}}, titled, {{2, 99}, {1362, 584}}, Vec2(2800, 1200)},
  };
  for (const auto& [screen, usable, borders, window, wanted] : cases) {
    const DesktopArea fitted = FitWindow(usable, borders, wanted);
    EXPECT_EQ(fitted.corner, window.corner) << screen;
    EXPECT_EQ(fitted.size, window.size) << screen;
  }
}

TEST_F(RenderTest, RaysAndScreenPointsAgreeAndATallScreenKeepsItsWidth) {
  camera.GetObject().SetEuler({20, 30, 0});
  const Ray ray = camera.RayThrough({100, 700});
  const Vec3 point = ray.origin + ray.direction * 3.0f;
  EXPECT_LT(glm::distance(Vec2(camera.ToScreen(point)), Vec2(100, 700)), 0.01f);
  EXPECT_LT(camera.ToScreen(ray.origin - ray.direction).z, 0);

  engine.screenSize = {540, 1260};
  // The same point keeps its x, and its y rises by 150, half of what 1260 adds to a height of 960.
  EXPECT_LT(glm::distance(Vec2(camera.ToScreen(point)), Vec2(100, 850)), 0.01f);
}

TEST_F(RenderTest, ACameraSeesOnlyWhatIsShownInViewAndMeantForIt) {
  const auto addBox = [&](Vec3 at) -> Object& {
    return scene.AddChild("Box", at)
        .Add<MeshRenderer>(Share(Shapes::Box(Vec3(1))), MakeMaterial("", kWhite))
        .GetObject();
  };
  // Only this box is for the main camera. The others are, in order, out to the side, behind it, 14
  // away with a reach of 10, switched off, and kept for the portrait camera as its subject.
  addBox({2, 0, 0});
  addBox({9, 0, 0});
  addBox({0, 0, -9});
  addBox({0, 0, 9}).Require<MeshRenderer>().reach = 10;
  addBox({0, 0, 0}).SetActive(false);
  Camera& portrait = camera.GetObject().Add<Camera>();
  portrait.target = std::make_shared<RenderTexture>();
  portrait.subject = addBox({0, 1, 0});

  EXPECT_EQ(Camera::Main(), &camera);
  for (const auto& [viewer, seen] : {std::pair(&camera, Vec3(2, 0, 0)), std::pair(&portrait, Vec3(0, 1, 0))}) {
    const std::vector<DrawItem> items = CollectDrawItems(*viewer);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Vec3(items[0].matrix[3]), seen);
  }
}

TEST_F(RenderTest, EveryShippedModelAndEffectLoads) {
  // A coarse copy keeps within its stray of the mesh, so its box does too.
  const float stray = Mesh::CoarseTolerance() * 1.01f;
  for (const std::string& name : NamesIn("models")) {
    Object& model = scene.AddChild(name);
    AddModel(model, name);
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
      const Mesh& mesh = *renderer->GetMesh();
      for (const Vertex& vertex : mesh.vertices) {
        // One test covers both vectors, since a NaN or infinity in either makes the dot product
        // non-finite.
        ASSERT_TRUE(std::isfinite(glm::dot(vertex.position, vertex.normal))) << name;
      }
      if (!mesh.coarse) continue;
      EXPECT_LT(mesh.coarse->indices.size(), mesh.indices.size()) << name;
      // The stray holds for each axis, so a corner of the box may move by up to the square root of
      // 3 times as much.
      EXPECT_LE(glm::distance(mesh.coarse->bounds.min, mesh.bounds.min), stray * std::sqrt(3.0f)) << name;
      EXPECT_LE(glm::distance(mesh.coarse->bounds.max, mesh.bounds.max), stray * std::sqrt(3.0f)) << name;
    }
  }
  for (const std::string& name : NamesIn("effects")) EXPECT_FALSE(Effect::Named(name).emitters.empty()) << name;
}

TEST_F(RenderTest, AModelIsKeptWhileShownAndThroughTheSceneAfterItsLastUse) {
  const MeshPtr shown = ModelMesh("ball");
  // Held weakly, so that only the model store can keep this mesh alive, whereas "shown" counts as
  // a use throughout.
  const std::weak_ptr<const Mesh> unshown = ModelMesh("tiles/drum");

  ForgetOldModels();
  EXPECT_FALSE(unshown.expired()) << "going back to the scene before must build nothing again";
  ForgetOldModels();
  EXPECT_TRUE(unshown.expired());
  ForgetOldModels();
  EXPECT_EQ(ModelMesh("ball"), shown);
}

TEST(ShapesTest, ALighterShapeLeavesOutOnlyWhatIsWithinItsTolerance) {
  constexpr float kTolerance = 0.01f;
  struct Case {
    const char* name;
    ModelPart part;
    bool isLighter;
  };
  // With a tolerance of 0.01, a bevel of 0.005 can go and one of 0.05 must stay. A circle of
  // radius 0.2 strays only 0.0098 with 10 sides, so 32 can be cut; one of radius 50 already strays
  // 0.24 with 32. The sides of a prism or rock are never reduced here.
  const std::vector<Case> cases{
      {"small round", {.shape = "cylinder", .radius = 0.2f, .height = 1, .bevel = 0.005f, .sides = 32}, true},
      {"large round", {.shape = "cylinder", .radius = 50, .height = 1, .sides = 32}, false},
      {"wide bevel", {.shape = "box", .size = Vec3(1), .bevel = 0.05f}, false},
      {"narrow bevel", {.shape = "box", .size = Vec3(1), .bevel = 0.005f}, true},
      {"faceted", {.shape = "prism", .radius = 0.2f, .height = 1, .sides = 6}, false},
      {"arc", {.shape = "arc", .radius = 0.5f, .inner = 0.4f, .height = 0.1f, .degrees = 90}, true},
      {"rock", {.shape = "rock", .radius = 0.2f, .height = 0.2f, .sides = 32}, false},
  };
  for (const auto& [name, part, isLighter] : cases) {
    const Mesh full = *part.BuildShape();
    const Mesh light = *part.BuildShape(kTolerance);
    EXPECT_EQ(light.indices.size() < full.indices.size(), isLighter) << name;
    EXPECT_NEAR(Volume(light), Volume(full), Volume(full) * 0.05f) << name;
    for (const Vec3& corner : {light.bounds.min - full.bounds.min, light.bounds.max - full.bounds.max}) {
      EXPECT_LE(glm::length(corner), kTolerance * std::sqrt(3.0f)) << name;
    }
  }
  // Only a shape with a tolerance leaves anything out.
  EXPECT_EQ(Shapes::SidesWithin(32, 0.001f, 0), 32);
  // However small the radius and loose the tolerance, 8 sides remain.
  EXPECT_EQ(Shapes::SidesWithin(32, 0.001f, 1), 8);
}

TEST_F(RenderTest, WhatIsSmallOnScreenIsDrawnCoarse) {
  Mesh fine = Shapes::Sphere(0.5f, 32);
  fine.coarse = Share(Shapes::Sphere(0.5f, 8));
  const MeshPtr mesh = Share(std::move(fine));
  const auto meshAt = [&](Vec3 at, float scale) {
    Object& object = scene.AddChild("Ball", at);
    object.SetLocalScale(Vec3(scale));
    object.Add<MeshRenderer>(mesh, MakeMaterial("", kWhite));
    const std::vector<DrawItem> items = CollectDrawItems(camera);
    // Hidden again, so that the next call finds only its own ball in the draw list.
    object.SetActive(false);
    return items.size() == 1 ? items[0].mesh->get() : nullptr;
  };
  // The camera stands at z = -5, and a unit a unit away spans this many pixels.
  const float pixelsAtOne = camera.PixelSize().x / (2 * camera.HalfExtent().x);
  // The z at which one unit spans exactly the coarse limit: pixels shrink in proportion to
  // distance, and the camera's 5 units come off.
  const float coarseFrom = pixelsAtOne / Mesh::kCoarsePixelsPerUnit - 5;
  EXPECT_EQ(meshAt({0, 0, coarseFrom - 1}, 1), mesh.get());
  EXPECT_EQ(meshAt({0, 0, coarseFrom + 1}, 1), mesh->coarse.get());
  // Doubling the scale doubles the pixels for each unit of the mesh, so the place that was coarse
  // at scale 1 needs the fine mesh again.
  EXPECT_EQ(meshAt({0, 0, coarseFrom + 1}, 2), mesh.get());
  // Its nearest point decides, which is half a unit nearer than its middle.
  EXPECT_EQ(meshAt({0, 0, coarseFrom + 0.4f}, 1), mesh.get());
}

TEST_F(RenderTest, AFaultyModelSaysWhatIsWrong) {
  EXPECT_THAT([] { ModelMesh("nothing"); }, ThrowsMessage<AssetError>(HasSubstr("models/nothing.json")));
  EXPECT_THAT(ModelPart{.shape = "blimp"}.BuildShape().Error(), HasSubstr("blimp"));
  EXPECT_THAT(ModelPart{.shape = "lathe"}.BuildShape().Error(), HasSubstr("too few points"));
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_THAT((ModelPart{.shape = "prism", .sides = 0}.BuildShape().Error()), HasSubstr("3 sides"));
}

TEST_F(RenderTest, ABurstPlaysWhenShownInItsMaterialsColourAndLeavesTheRulesRandomAlone) {
  ParticleSystem& burst = scene.AddChild("Burst").Add<ParticleSystem>("tile_burst");
  burst.SetMaterial(MakeMaterial("Red", {1, 0, 0, 1}));
  Run(0.1f);
  const int count = burst.ParticleCount();
  // Also shows that particles exist by now, without which the equal counts further down would
  // prove nothing.
  EXPECT_THAT(CollectDrawItems(camera), testing::Contains(testing::Field(&DrawItem::color, Color{1, 0, 0, 1})));

  burst.SetActive(false);
  EXPECT_EQ(burst.ParticleCount(), 0);
  burst.SetActive(true);
  Run(0.1f);
  EXPECT_EQ(burst.ParticleCount(), count);
  Run(2);
  EXPECT_EQ(burst.ParticleCount(), 0);
  // The engine's generator must still be at its first number, so the burst has drawn nothing from
  // it.
  EXPECT_EQ(engine.random.Fraction(), Random(0).Fraction());
}

TEST(WindowTest, OneWindowDrawsRunAfterRunAndBatchesEqualMeshes) {
  Result<Window> window = Window::OpenOffscreen();
  ASSERT_TRUE(window) << window.Error();
  const TemporaryFolder folder;

  const auto pictureOf = [&](const Mesh& shape, Color color) {
    Engine engine;
    engine.screenSize = {90, 160};
    engine.StartScene().AddChild("Camera", {0, 0, -5}).Add<Camera>().background = kBlack;
    // Shared once for the three renderers, which also have equal colours; that is what lets a
    // single draw call cover them.
    const MeshPtr mesh = Share(shape);
    for (const float y : {-1, 0, 1}) {
      engine.StartScene().AddChild("Shape", {0, y, 0}).Add<MeshRenderer>(mesh, MakeMaterial("", color));
    }
    EXPECT_TRUE(window->SavePng(folder.path() / "shot.png"));
    EXPECT_EQ(window->DrawCalls(), 1);
    return *ReadFile(folder.path() / "shot.png");
  };

  const std::string first = pictureOf(Shapes::Sphere(0.4f), kWhite);
  EXPECT_NE(pictureOf(Shapes::Box(Vec3(0.5f)), kWhite), first);
  EXPECT_NE(pictureOf(Shapes::Sphere(0.4f), {1, 0, 0, 1}), first);
  // Repeats the first picture after others have been drawn. Every run has its own engine and mesh,
  // so anything the window kept from an earlier run would show as a difference in the file.
  EXPECT_EQ(pictureOf(Shapes::Sphere(0.4f), kWhite), first);
}

TEST(WindowTest, TheSkyShowsAboveTheHorizonHoweverTheCameraTurns) {
  Result<Window> window = Window::OpenOffscreen();
  ASSERT_TRUE(window) << window.Error();
  const TemporaryFolder folder;
  constexpr Vec2 kSize{90, 160};
  // Well above the horizon the sky is plainly bluer than the haze; below it, it is the haze itself.
  constexpr float kClearlyUp = 0.06f;
  constexpr float kClearlyDown = -0.02f;

  // Level, down, up, rolled and turned, and upside down.
  for (const Vec3& euler : {Vec3(0), Vec3(25, 0, 0), Vec3(-25, 0, 0), Vec3(10, 40, 35), Vec3(0, 0, 180)}) {
    Engine engine;
    engine.screenSize = kSize;
    Camera& camera = engine.StartScene().AddChild("Camera").Add<Camera>();
    camera.GetObject().SetEuler(euler);
    const Color haze = Atmosphere::Get().haze;
    ASSERT_TRUE(window->SavePng(folder.path() / "sky.png"));
    // Decoded at the screen's own size, so that one pixel here stands for one pixel of the screen.
    const Bitmap picture = Sprite::Decode(*ReadFile(folder.path() / "sky.png"))->Rasterize(kSize.x, kSize.y);

    int sky = 0;
    for (int row = 0; row < kSize.y; row += 3) {
      for (int column = 0; column < kSize.x; column += 3) {
        // Rows count down from the top while screen points count up from the bottom, and the
        // halves aim at the pixel's middle: row 0 is at a height of 159.5.
        const float up = camera.RayThrough({column + 0.5f, kSize.y - row - 0.5f}).direction.y;
        const Rgba pixel = picture.At(column, row);
        const float distance = std::abs(pixel.g - haze.g * 255) + std::abs(pixel.b - haze.b * 255);
        // Directions between the two limits are not judged, because sky and haze blend there.
        if (up > kClearlyUp) {
          EXPECT_GT(distance, 4) << "turned " << euler.x << ", " << euler.y << ", " << euler.z << " at " << column
                                 << ", " << row;
          ++sky;
        } else if (up < kClearlyDown) {
          EXPECT_LT(distance, 2) << "turned " << euler.x << ", " << euler.y << ", " << euler.z << " at " << column
                                 << ", " << row;
        }
      }
    }
    // Without a single sky pixel the check above would pass unused, so every turn has to show
    // some.
    EXPECT_GT(sky, 0) << "turned " << euler.x << ", " << euler.y << ", " << euler.z;
  }
}

}  // namespace
}  // namespace orbitra
