/*
 * Flattens a tree of scene nodes into layout records and saves their text twice, plain and
 * encrypted. The menu's gathering walks the tree to any depth, while the game's reads exactly two
 * levels, environments and their items. Saving writes the plain file, then hands the text to
 * CompressionHandler, whose shared event brings the encrypted text back to a listener that lives
 * only for that call.
 */
#include "layouts/CCreateMenuMapData.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "core/data/CompressionHandler.h"
#include "core/records/CEncryptedData.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra::CCreateMenuMapData {
namespace {

/// To a thousandth of a degree, so that 90 is not written as 89.99999.
Vec3 Angles(Quat rotation) {
  constexpr float kStepsPerDegree = 1000;
  return glm::round(ToEuler(rotation) * kStepsPerDegree) / kStepsPerDegree;
}

bool StandsOnGround(const SceneNode& item) {
  // A node without a type compares unequal to the kind, so it never stands on ground.
  return item.type == CMapData::kLevelKind && item.nature != NatureType::None;
}

// The type is dereferenced, so callers check it first. Position and scale are the node's own; only
// the rotation comes in already combined with the parents'.
CMapData Record(const SceneNode& item, Quat rotation) {
  CMapData record{.m_type = *item.type,
                  .m_pos = item.at,
                  .m_eulerAngle = Angles(rotation),
                  .m_scale = item.scale,
                  .m_nature = item.nature};
  if (StandsOnGround(item) && item.ground) {
    record.m_GPos = item.ground->at;
    // This is the ground's own turn alone; setGameMapData replaces it with the combined one.
    record.m_GRot = Angles(FromEuler(item.ground->turn));
    record.m_GScale = item.ground->scale;
  }
  return record;
}

void GatherMenu(const SceneNode& node, Quat parentRotation, std::vector<CMapData>& records) {
  // Hiding a node drops everything below it as well.
  if (node.hidden) return;
  // The parent goes on the left, since the order of rotations matters. Nodes without a type pass
  // their turn on too: 20 and then 30 degrees about one axis give 50.
  const Quat rotation = parentRotation * FromEuler(node.turn);
  if (node.type) {
    // The reference is good only until the recursion below, which can grow the vector and move its
    // records.
    CMapData& record = records.emplace_back(Record(node, rotation));
    record.m_nature_no = node.natureNo;
    if (node.camera) {
      record.m_camPos = node.camera->at;
      record.m_camRot = Angles(rotation * FromEuler(node.camera->turn));
    }
  }
  for (const SceneNode& child : node.children) GatherMenu(child, rotation, records);
}

constexpr const char* kFolder = "Resources";

std::string_view FileName(DataCategories category) {
  switch (category) {
    case DataCategories::MenuMap:
      return "MenuMapData";
    case DataCategories::GameMapData:
      return "GameMapData";
    default:
      // An empty name marks a category that has no layout file; both callers test for it.
      return "";
  }
}

/// Writes the protected file of the first layout that the cipher reports done, and then stops listening.
class ProtectedCopy final : public Trackable {
 public:
  explicit ProtectedCopy(Path folder) : folder_(std::move(folder)) {}
  // The event holds this object's address, so a copy would not be the one listening.
  ProtectedCopy(const ProtectedCopy&) = delete;
  ProtectedCopy& operator=(const ProtectedCopy&) = delete;
  // The event outlives this object, so the listener has to go even when no report came.
  ~ProtectedCopy() { CompressionHandler::onProcessDone.RemoveAll(this); }

  void ParseData(const std::string& data, DataCategories category) {
    Log::Info("{} {}", EnumName(category), data);
    const std::string_view name = FileName(category);
    if (name.empty()) return;
    const Path FilePath = folder_ / fmt::format("{}_Encrypted.json", name);
    written = WriteFile(FilePath, ToJson(CEncryptedData{data}));
    // Runs inside the event's own call, and also after a failed write, whose error stays in
    // `written`.
    CompressionHandler::onProcessDone.Remove(this, &ProtectedCopy::ParseData);
  }

  /// Fails until the protected file is written.
  Status written = Failure{"the cipher reported no protected text"};

 private:
  Path folder_;
};

}  // namespace

CMenuMapData setMenuMapData(const SceneNode& scene) {
  CMenuMapData map;
  GatherMenu(scene, Quat(), map.m_MenuMapData);
  return map;
}

Result<CGameEnvirnments> setGameMapData(const SceneNode& scene) {
  CGameEnvirnments all;
  for (const SceneNode& environment : scene.children) {
    std::vector<CMapData>& records = all.m_GameMapDataList.emplace_back().m_MapDataList;
    for (const SceneNode& item : environment.children) {
      if (!item.type || (StandsOnGround(item) && !item.ground)) {
        // The environment is already in the list, hence the - 1, while the item is not yet in its
        // own: the third item of the second environment is children[1].children[2].
        return Failure{fmt::format("children[{}].children[{}] has no \"{}\"", all.m_GameMapDataList.size() - 1,
                                   records.size(), item.type ? "ground" : "type")};
      }
      const Quat rotation = FromEuler(scene.turn) * FromEuler(environment.turn) * FromEuler(item.turn);
      CMapData& record = records.emplace_back(Record(item, rotation));
      // The test above guarantees the ground here, so it can be dereferenced.
      if (StandsOnGround(item)) record.m_GRot = Angles(rotation * FromEuler(item.ground->turn));
    }
  }
  return all;
}

Status SaveDataInJson(const Path& project, DataCategories dataCategories, const std::string& jsondata) {
  const std::string_view name = FileName(dataCategories);
  if (name.empty()) return Failure{fmt::format("no layout is of the category {}", EnumName(dataCategories))};
  ProtectedCopy copy(project / kFolder);
  // Listening has to start before the cipher is called, or its report would be missed.
  CompressionHandler::onProcessDone.Add(&copy, &ProtectedCopy::ParseData);

  const Path plainPath = project / kFolder / fmt::format("{}.json", name);
  Log::Info("{}", jsondata);
  Log::Info("{}", plainPath.string());
  Log::Info("path : {}", plainPath.string());
  // A failed plain write ends here, before anything is encrypted.
  if (Status plain = WriteFile(plainPath, jsondata); !plain) return plain;
  // The report has to arrive before this call returns, because the result is read on the next line
  // and the listener then dies.
  CompressionHandler::GetEncryptedString(jsondata, dataCategories);
  return copy.written;
}

}  // namespace orbitra::CCreateMenuMapData
