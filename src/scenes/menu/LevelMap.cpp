/*
 * Builds the object trees of the menu's level map: a fixed pool of hidden level nodes, and the
 * world around them. `BuildMapNodes` makes the nodes through `AddNode`, which hangs models,
 * labels, effects and tap targets on a node and stores references to them in its `CMapItem`.
 * `BuildMapScenery` reads the level and nature lists of `CGameFSM` while it builds, so they must
 * be filled before the call. Afterwards two components work in each late frame: `CannonPerch`
 * follows the cannon reference of its node, and `Climate` picks sea or desert from the camera's
 * position.
 */
#include "scenes/menu/LevelMap.h"

#include <algorithm>
#include <functional>

#include "core/states/CGameFSM.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "play/effects/GiftBoxEffect.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Pieces.h"
#include "scenes/art/Sizes.h"
#include "scenes/art/World.h"
#include "screens/menu/CMapItem.h"
#include "screens/menu/Decorations.h"

namespace orbitra {
namespace {

/// The nodes that the map's window of levels recycles.
constexpr int kPoolSize = 12;
constexpr int kRingSegments = 4;
constexpr int kKindsPerScenery = 100;
constexpr float kTowerHeight = 1.25f;
constexpr Vec3 kNumberPlace{0, 1.42f, 0};
constexpr Vec3 kFlagNumberPlace{-0.25f, 0.81f, 0.02f};
// The height is added to the grey tower's tap box, and to the height of the level's number while a
// cannon is shown.
constexpr Vec3 kCannonTapSize{0.7f, 0.9f, 0.7f};

Object& AddPiece(Object& parent, const char* name, const std::string& model) {
  Object& piece = parent.AddChild(name);
  AddModel(piece, model);
  return piece;
}

// The object is switched off before it gets its particle system, so the system joins an object
// that is already inactive.
Object& AddEffect(Object& parent, const char* effect, float height) {
  Object& object = parent.AddChild(effect, kUp * height);
  object.SetActive(false);
  object.Add<ParticleSystem>(effect);
  return object;
}

// The place is set on the layout's root, while the returned text is found inside it. `CannonPerch`
// likewise moves the text's parent and not the text.
Text& AddLabel(Object& parent, std::string_view layout, Vec3 place) {
  Object& label = BuildLayout(parent, layout);
  label.SetLocalPosition(place);
  return *label.GetInChildren<Text>();
}

// Four segments of 90 degrees, turned by 0, 90, 180 and 270, close the circle. They share one
// parent, so a single `RotateYAxis` turns them together.
Object& AddRing(Object& parent) {
  constexpr float kDegrees = 360.0f / kRingSegments;

  Object& ring = parent.AddChild("Ring", kUp * Sizes::kFloorY);
  for (int index = 0; index < kRingSegments; ++index) {
    Object& segment = ring.AddChild("Segment");
    segment.SetLocalEuler({0, kDegrees * static_cast<float>(index), 0});
    segment.Add<MeshRenderer>(RingSegmentMesh(kDegrees), Palette::White());
  }
  ring.Add<RotateYAxis>();
  return ring;
}

/// While a node shows the cannon that it unlocks, puts a cloud under the cannon and the level's number above it.
class CannonPerch final : public Component {
 public:
  explicit CannonPerch(Object& cloud) : cloud_(cloud) {}

 private:
  // Checks the cannon reference anew in each late frame, so whoever sets or clears it need not
  // tell this component. The height is set outright and not added to the last one, so it can't
  // drift: 1.42 without a cannon, 1.42 + 0.9 = 2.32 with one.
  void OnLateFrame(float /*frameSeconds*/) override {
    const auto& item = GetObject().Require<CMapItem>();
    const bool hasCannon = static_cast<bool>(item.m_CannonObj);
    cloud_->SetActive(hasCannon);
    item.m_LevelNumber->GetObject().Parent()->SetLocalY(kNumberPlace.y + (hasCannon ? kCannonTapSize.y : 0));
  }

  Ref<Object> cloud_;
};

// Switches the node off before anything is added to it, and leaves it off for the caller.
CMapItem& AddNode(Object& map) {
  Object& node = map.AddChild("LevelNode");
  node.SetActive(false);
  auto& item = node.Add<CMapItem>();
  item.m_CamData = node.AddChild("CameraAnchor");
  item.matWhite = Palette::White();
  item.matGray = Palette::Gray();

  Object& ground = node.AddChild("MainGround");
  item.mainGround = ground;
  item.groundWater = AddPiece(ground, "GroundWater", "base/isle_water");
  item.groundDesert = AddPiece(ground, "GroundDesert", "base/isle_desert");
  ground.AddChild("Disc").Add<MeshRenderer>(ModelMesh("base/disc"), Palette::Grounds().back());
  item.ring = AddRing(ground);
  item.SetMenuTower();
  item.towerColor = AddPiece(ground, "TowerColor", "map/tower");
  item.towerBlackAndWhite = AddPiece(ground, "TowerBlackAndWhite", "map/tower_grey");
  item.levelAnimParticle = AddEffect(ground, "current_level", Sizes::kFloorY);
  item.flag = AddPiece(ground, "Flag", "map/flag");
  item.ComingSoon = AddPiece(node, "ComingSoon", "map/coming_soon");
  AddLabel(*item.ComingSoon, "pages/Menu#ComingSoon", kNumberPlace + kUp * 0.2f);
  item.m_LevelNumber = AddLabel(node, "pages/Menu#LevelNumber", kNumberPlace);
  // The component sits on the node and not on the perch that it switches off, so hiding the perch
  // does not disable the component that has to show it again.
  node.Add<CannonPerch>(AddPiece(node, "Perch", "map/perch"));
  // A child of the flag, so this number is shown and hidden along with it, apart from the number
  // above the tower.
  item.m_FlagLevelNumber = AddLabel(*item.flag, "pages/Menu#FlagNumber", kFlagNumberPlace);

  Object& tile = node.AddChild("TemplateTile");
  tile.SetActive(false);
  item.templateTile = tile.Add<MeshRenderer>(TileMeshes().front(), item.matWhite);

  Object& giftBox = node.AddChild("GiftBox");
  item.giftBoxEffect = giftBox.Add<GiftBoxEffect>();
  item.giftBoxEffect->particles = {AddEffect(giftBox, "confetti", Sizes::kFiringY), AddEffect(giftBox, "fireworks", 0)};

  // The boxes are raised by half their height, so that they stand on the ground instead of being
  // centred on it. The grey tower's box also covers a cannon on top: 1.25 + 0.9 = 2.15 high, with
  // its centre at 1.075.
  const Vec3 towerSize{2 * Sizes::kRingRadius, kTowerHeight, 2 * Sizes::kRingRadius};
  item.towerColor->Add<Collider>(CollisionShapes::Box(towerSize, kUp * (kTowerHeight / 2)));
  item.towerColor->Add<TowerClick>();
  const Vec3 withCannon = towerSize + kUp * kCannonTapSize.y;
  item.towerBlackAndWhite->Add<Collider>(CollisionShapes::Box(withCannon, kUp * (withCannon.y / 2)));
  item.towerBlackAndWhite->Add<CTowerClick>(item);
  return item;
}

// Puts three stones between each pair of neighbouring levels, bunched around the middle to keep
// clear of both towers. Five levels give 12 stones; an empty list or a single level gives none.
void AddSteppingStones(Object& trail, const std::vector<CMapData>& levels) {
  constexpr float kTurnPerStone = 50;
  for (std::size_t next = 1; next < levels.size(); ++next) {
    for (const float way : {0.37f, 0.5f, 0.63f}) {
      Object& stone = AddPiece(trail, "Stone", "map/step");
      stone.SetLocalPosition(Lerp(levels[next - 1].m_pos, levels[next].m_pos, way) + kUp * Sizes::kGroundY);
      // The new stone is already counted here, so the first is turned by 50 degrees, the second by
      // 100 and so on, which keeps neighbours from looking alike.
      stone.SetLocalEuler(kUp * (kTurnPerStone * static_cast<float>(trail.ChildCount())));
    }
  }
}

/// Lays sand over the sea from halfway between the last level on water and the first in the desert.
void AddCoast(Object& water, const std::vector<CMapData>& levels) {
  // Finds the first neighbours whose natures differ and returns the earlier one, so `last[1]`
  // exists whenever the result isn't the end. If all levels share one nature, or there are fewer
  // than two, no coast is laid.
  const auto last = std::ranges::adjacent_find(levels, std::not_equal_to(), &CMapData::m_nature);
  if (last != levels.end())
    AddPiece(water, "Coast", "map/coast").SetLocalPosition(Lerp(last->m_pos, last[1].m_pos, 0.5f));
}

/// Shows the world of the level that the camera is nearest to.
class Climate final : public Component {
 public:
  Climate(Object& water, Object& desert) : water_(water), desert_(desert) {}

 private:
  void OnLateFrame(float /*frameSeconds*/) override {
    const std::vector<CMapData>& levels = CGameFSM::Instance().menuMapLevelList;
    // With no levels the search below would return the end, which must not be read. Both worlds
    // then stay as they were built.
    if (levels.empty()) return;
    const Vec3 eye = Camera::Main()->GetObject().Position();
    // Distance is measured to the spot where the camera stands for a level, its position plus its
    // camera offset, and not to the level itself.
    const auto nearest = std::ranges::min_element(
        levels, {}, [eye](const CMapData& level) { return glm::distance(level.m_pos + level.m_camPos, eye); });
    water_->SetActive(nearest->m_nature == NatureType::Water);
    desert_->SetActive(nearest->m_nature != NatureType::Water);
  }

  Ref<Object> water_;
  Ref<Object> desert_;
};

}  // namespace

std::vector<Ref<CMapItem>> BuildMapNodes(Object& map) {
  std::vector<Ref<CMapItem>> nodes;
  nodes.reserve(kPoolSize);
  for (int index = 0; index < kPoolSize; ++index) nodes.emplace_back(AddNode(map));
  return nodes;
}

std::vector<Ref<CMapItem>> BuildMapScenery(Object& map) {
  const CGameFSM& fsm = CGameFSM::Instance();
  Object& water = map.AddChild("Water");
  AddWorld(water.AddChild("World"), false);
  AddCoast(water, fsm.menuMapLevelList);
  Object& desert = map.AddChild("Desert");
  // The sea is what shows until `Climate` has run for the first time.
  desert.SetActive(false);
  AddWorld(desert, true);
  map.Add<Climate>(water, desert);
  AddSteppingStones(map.AddChild("Trail"), fsm.menuMapLevelList);

  std::vector<Ref<CMapItem>> pieces;
  // Water comes first, so the result holds the water pieces before the desert ones.
  for (const bool isDesert : {false, true}) {
    for (const CMapData& record : isDesert ? fsm.desertNatureList : fsm.waterNatureList) {
      Object& piece = map.AddChild("Scenery");
      piece.SetActive(false);
      // The sign plays no part in choosing the model: both 203 and -203 give scenery kind 2 with
      // number 3. The item below keeps the signed value, so a piece still carries the type exactly
      // as its record has it.
      const int kind = std::abs(record.m_type);
      AddScenery(piece, static_cast<SceneryKind>(kind / kKindsPerScenery), isDesert, kind % kKindsPerScenery);
      pieces.emplace_back(piece.Add<CMapItem>())->m_type = record.m_type;
    }
  }
  return pieces;
}

}  // namespace orbitra
