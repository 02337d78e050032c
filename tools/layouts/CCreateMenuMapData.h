#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/CMapData.h"
#include "core/records/GameTypes.h"
#include "platform/storage/Files.h"

namespace orbitra {

/// A pose relative to the parent.
struct LocalPose {
  Vec3 at;
  Vec3 turn;
  Vec3 scale{1};

  ORBITRA_RECORD(at, turn, scale)
};

/// One object of an authoring scene. With a `type` it is a map item; without one it only groups its children.
struct SceneNode {
  std::string name;
  bool hidden = false;
  Vec3 at;
  Vec3 turn;
  Vec3 scale{1};
  std::optional<int> type;
  NatureType nature = NatureType::None;
  int natureNo = 0;
  std::optional<LocalPose> camera;
  /// The ground piece of the item's nature.
  std::optional<LocalPose> ground;
  std::vector<SceneNode> children;

  ORBITRA_RECORD(name, hidden, at, turn, scale, type, nature, natureNo, camera, ground, children)
};

/// Gathers layout records from an authoring scene. It is a command, not a scene of its own, so there is nothing in
/// which to preview the menu map that it last gathered.
namespace CCreateMenuMapData {

/// Every map item that is not hidden, parents first.
CMenuMapData setMenuMapData(const SceneNode& scene);
/// Each child of the scene is an environment, and each of its children must be a map item; a base needs its ground.
Result<CGameEnvirnments> setGameMapData(const SceneNode& scene);

/// Writes "Resources/NAME.json" under `project`, NAME being "MenuMapData" or "GameMapData" after the category, and
/// has the cipher protect it under the running services' content key; the protected copy, "NAME_Encrypted.json", is
/// written when the cipher reports it done. The developer log tells what goes where.
Status SaveDataInJson(const Path& project, DataCategories dataCategories, const std::string& jsondata);

}  // namespace CCreateMenuMapData
}  // namespace orbitra
