#include "play/levels/GameMapManager.h"

#include <fmt/core.h>
#include <algorithm>
#include <map>

#include "core/data/GameConstants.h"
#include "core/states/CGameFSM.h"
#include "platform/render/MeshRenderer.h"
#include "play/levels/BaseHandler.h"
#include "play/levels/GameManager.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"

namespace orbitra {
namespace {

constexpr int kFirstDesertLayout = 3;
constexpr int kCircularLayout = 6;

constexpr int kWaterOnlyKind = 2;
constexpr int kDesertOnlyKind = 4;
constexpr int kHiddenKind = 5;

const std::vector<CGameMapData>& Layouts() { return CGameFSM::Instance().m_GameMapData.m_GameMapDataList; }

bool IsDesert() { return GameConstants::natureType == NatureType::Desert; }
/// A level of no nature stands on the sea's layouts, but every other level is dressed as the desert.
bool IsWater() { return GameConstants::natureType == NatureType::Water; }

int LayoutIndex() {
  if (IsCircularLevel()) return kCircularLayout;
  int index = std::clamp(LevelInPlay().mapNo, 1, std::numeric_limits<int>::max() - kFirstDesertLayout) - 1;
  if (index >= std::ssize(Layouts())) --index;
  return IsDesert() ? index + kFirstDesertLayout : index;
}

/// The kind of piece that stands for a record of that type: the sea's own pieces and the desert's take each other's
/// place with the nature. A level of no nature gets the desert's too, rather than keeping the sea's life of the sea's
/// layouts: that would stand in the sand around it.
int GetItemType(int type) {
  if (type != kWaterOnlyKind && type != kDesertOnlyKind) return type;
  return IsWater() ? kWaterOnlyKind : kDesertOnlyKind;
}

void Pose(Object& object, Vec3 position, Vec3 angles, Vec3 scale) {
  object.SetLocalPosition(position);
  object.SetEuler(angles);
  object.SetLocalScale(scale);
}

}  // namespace

Status GameMapManager::CheckLayout() {
  const int index = LayoutIndex();
  if (index >= std::ssize(Layouts())) return Failure{fmt::format("there is no scenery layout {}", index + 1)};
  const auto bases = std::ranges::count(Layouts()[index].m_MapDataList, CMapData::kLevelKind, &CMapData::m_type);
  if (IsCircularLevel() || bases >= LevelInPlay().no_of_sublevels) return kOk;
  return Failure{fmt::format("scenery layout {} has only {} bases", index + 1, bases)};
}

void GameMapManager::CreateGameMap() {
  InGameHandler& game = InGameHandler::Get();
  game.inGameObjects.emplace_back(
      game.gameEnvirnment->BuildChild("World", [this](Object& world) { addWorld(world, !IsWater()); }));

  mapNo = LayoutIndex();
  const std::vector<Ref<Base>>& bases = game.baseHandler->baseList;
  std::map<int, int> placedOfKind;
  for (const CMapData& record : Layouts().at(mapNo).m_MapDataList) {
    if (record.m_type != CMapData::kLevelKind) {
      PlaceScenery(record, placedOfKind[record.m_type]++);
    } else if (!IsCircularLevel() && std::ssize(bases) < LevelInPlay().no_of_sublevels) {
      PlaceBase(record);
    }
  }
  if (IsCircularLevel()) return;
  game.baseHandler->AddPaths();
  game.baseHandler->SetGameConstant();
}

void GameMapManager::PlaceBase(const CMapData& record) {
  BaseHandler& path = *InGameHandler::Get().baseHandler;
  Base& base = baseTemplate.Instantiate(path.GetObject());
  Pose(base.GetObject(), record.m_pos, record.m_eulerAngle, record.m_scale);
  path.AddBaseObject(base);

  base.groundWater->SetActive(IsWater());
  base.groundDesert->SetActive(!IsWater());
  Pose(IsWater() ? *base.groundWater : *base.groundDesert, record.m_GPos, record.m_GRot, record.m_GScale);
  base.baseObject->SetMaterial(GameManager::instance->GroundMaterial());
}

void GameMapManager::PlaceScenery(const CMapData& record, int number) {
  const int kind = GetItemType(record.m_type);
  InGameHandler& game = InGameHandler::Get();
  // A piece of any kind, one that the scene does not know too, is kept with the others, so that it goes when the level
  // does; a piece left out would stay behind a level played again in place.
  game.inGameObjects.emplace_back(game.gameEnvirnment->BuildChild("Scenery", [&](Object& piece) {
    Pose(piece, record.m_pos, record.m_eulerAngle, record.m_scale);
    if (kind == kHiddenKind) return piece.SetActive(false);
    addScenery(piece, kind, !IsWater(), number);
  }));
}

}  // namespace orbitra
