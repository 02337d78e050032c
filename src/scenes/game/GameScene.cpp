
/*
 * Assembles the play scene: sounds, the play field with its cannon rig, sea and bases, and the
 * canvas with its pages. Each builder returns the component it made, and the caller stores it, so
 * the links run from `GameManager` down to the parts. The order matters, since later steps read
 * links that earlier ones set.
 */
#include "core/pages/CUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "play/balls/Ball.h"
#include "play/balls/Cannon.h"
#include "play/balls/CannonHandler.h"
#include "play/effects/WaterEffect.h"
#include "play/levels/BaseHandler.h"
#include "play/levels/GameManager.h"
#include "play/levels/GameMapManager.h"
#include "play/levels/InGameHandler.h"
#include "scenes/Pages.h"
#include "scenes/SceneAudio.h"
#include "scenes/Scenes.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Pieces.h"
#include "scenes/art/Sizes.h"
#include "scenes/art/World.h"
#include "scenes/game/Bases.h"
#include "scenes/game/CannonTemplate.h"
#include "scenes/game/GamePages.h"
#include "scenes/game/Island.h"

namespace orbitra {
namespace {

/// From the cannon's feet.
struct CameraPose {
  Vec3 position;
  // In degrees, as `SetLocalEuler` takes them: x tilts the view down, y turns it sideways.
  Vec3 angles;
};

constexpr CameraPose kIntroCamera{{2.3f, 3.1f, -3.6f}, {22, -22, 0}};
// The tower's axis is 1.4 ahead of the cannon, so 2.85 from this camera. At 22 degrees the view
// drops about 1.15 on the way and meets the axis some 0.31 above the feet.
constexpr CameraPose kPathCamera{{0, 1.46f, -1.45f}, {22, 0, 0}};
/// Inside the circle of bases, so that no tower passes in front of it.
constexpr CameraPose kIslandCamera{{0, 1.2f, -1}, {23.5f, 0, 0}};
constexpr float kPathFieldOfView = 36.5f;
// Wider than on the path, as this camera stands closer behind the cannon: 1 instead of 1.45.
constexpr float kIslandFieldOfView = 45;

/// Past the far side of the widest ring.
constexpr Vec3 kOutsideBoxPlace{0, 0, Sizes::kFiringDistance + 1};
// With a depth of 0.3, the near face lies 0.85 past the tower's axis, clear of the ring's outer
// radius of 0.54.
constexpr Vec3 kOutsideBoxSize{4, 4, 0.3f};
constexpr Vec3 kSeaSize{200, 1, 200};

// Makes an empty child that only holds a pose. Being under the rig, it moves and turns with the
// cannon, so the poses hold at whichever base the cannon stands.
Object& AddMarker(Object& rig, std::string name, const CameraPose& pose) {
  Object& marker = rig.AddChild(std::move(name), pose.position);
  marker.SetLocalEuler(pose.angles);
  return marker;
}

void AddCamera(CannonHandler& handler) {
  Object& rig = handler.GetObject();
  Object& object = rig.AddChild("PlayerCamera");
  object.Add<Camera>();
  auto& camera = object.Add<PlayerCamera>();
  camera.cannonHandler = handler;
  camera.cameraStartPos = AddMarker(rig, "CameraStart", kIntroCamera);
  camera.cameraEndPos = AddMarker(rig, "CameraEnd", kPathCamera);
  camera.cameraIslandPos = AddMarker(rig, "CameraOnIsland", kIslandCamera);
  camera.pathFieldOfView = kPathFieldOfView;
  camera.islandFieldOfView = kIslandFieldOfView;
}

CannonHandler& AddCannonRig(Object& parent) {
  Object& rig = parent.AddChild("CannonsHandler");
  rig.SetActive(false);
  auto& handler = rig.Add<CannonHandler>();
  handler.modelHolder = rig.AddChild("Cannons");
  // Appended in id order, so a cannon's index in the list is its id.
  for (int id = 0; id < kCannonCount; ++id) handler.cannonModels.push_back(CannonTemplate(id));

  handler.outsideBox = rig.AddChild("OutSideBox", kOutsideBoxPlace);
  handler.outsideBox->SetTag(Tags::kOutsideBox);
  handler.outsideBox->Add<Collider>(CollisionShapes::Box(kOutsideBoxSize), Collider::Kind::Trigger);
  AddCamera(handler);
  return handler;
}

Template<ParticleSystem> SplashTemplate(const std::string& effect) {
  // The lambda captures the name by value: the argument is a temporary at both calls and is gone
  // by the time a splash is made.
  return {"Splash", [effect](Object& splash) { splash.Add<ParticleSystem>(effect, false); }};
}

WaterEffect& AddSea(Object& environment) {
  Object& sea = environment.AddChild("Sea", kUp * Sizes::kGroundY);
  sea.SetTag(Tags::kWater);
  // The box is moved down by half its height so that its top, not its middle, is the surface. It
  // is 1 high and reaches from -0.12 down to -1.12 when the parent stands at height 0.
  sea.Add<Collider>(CollisionShapes::Box(kSeaSize, kUp * (-kSeaSize.y / 2)), Collider::Kind::Trigger);
  auto& splashes = sea.Add<WaterEffect>();
  splashes.waterSplash = SplashTemplate("splash_water");
  splashes.sandSplash = SplashTemplate("splash_sand");
  return splashes;
}

InGameHandler& AddPlayField(Object& root) {
  Object& object = root.AddChild("InGameHandler");
  object.SetActive(false);
  auto& game = object.Add<InGameHandler>();
  game.materials = Palette::PlayColors();
  game.gameEnvirnment = object.AddChild("GameEnvirnment");
  game.waterEffect = AddSea(*game.gameEnvirnment);
  game.cannonHandler = AddCannonRig(object);
  game.baseHandler = object.AddChild("BaseHandler").Add<BaseHandler>();
  game.baseHandler->SetActive(false);
  // Must follow the line that sets `cannonHandler`, because the island hangs its central pool on
  // that rig and dereferences the link.
  AddIsland(game);

  game.gameMapManager = object.Add<GameMapManager>();
  game.gameMapManager->baseTemplate = PathBaseTemplate();
  game.gameMapManager->addWorld = AddWorld;
  game.gameMapManager->addScenery = [](Object& piece, int kind, bool isDesert, int number) {
    // The record's number is cast unchecked. Rocks, camp and desert life are matched by name, and
    // anything else ends up as water life.
    AddScenery(piece, static_cast<SceneryKind>(kind), isDesert, number);
  };
  return game;
}

}  // namespace

void BuildGameScene(Object& root, const Settings& /*settings*/) {
  auto& manager = root.Add<GameManager>();
  manager.circleLevelMat = Palette::Grounds();
  manager.m_SceneClips = BuildSceneAudio(root, AudioOwner::Game);
  manager.inGameHandler = AddPlayField(root);
  // Reads through two links that `AddPlayField` has set, so it cannot move above that call.
  manager.m_gameCannonParent = manager.inGameHandler->cannonHandler->modelHolder;
  manager.m_storeCannonParent = root.AddChild("StoreCannons");

  Object& overlay = root.AddChild("UIManager_Overley");
  overlay.Add<Canvas>(0);
  BuildGamePages(overlay);
  // Has to come after the pages are added, since it gathers them from the canvas. The manager and
  // the canvas loader are given the same result.
  manager.m_ScenePages = PagesOn(overlay);
  overlay.Add<CanvasLoader>().m_ScenePages = manager.m_ScenePages;
}

}  // namespace orbitra
