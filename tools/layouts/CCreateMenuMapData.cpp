#include "layouts/CCreateMenuMapData.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "platform/base/Log.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::CCreateMenuMapData {
namespace {

/// To a thousandth of a degree, so that 90 is not written as 89.99999.
Vec3 Angles(Quat rotation) {
  constexpr float kStepsPerDegree = 1000;
  return glm::round(ToEuler(rotation) * kStepsPerDegree) / kStepsPerDegree;
}

bool StandsOnGround(const SceneNode& item) {
  return item.type == CMapData::kLevelKind && item.nature != NatureType::None;
}

CMapData Record(const SceneNode& item, Quat rotation) {
  CMapData record{.m_type = *item.type,
                  .m_pos = item.at,
                  .m_eulerAngle = Angles(rotation),
                  .m_scale = item.scale,
                  .m_nature = item.nature};
  if (StandsOnGround(item) && item.ground) {
    record.m_GPos = item.ground->at;
    record.m_GRot = Angles(FromEuler(item.ground->turn));
    record.m_GScale = item.ground->scale;
  }
  return record;
}

void GatherMenu(const SceneNode& node, Quat parentRotation, std::vector<CMapData>& records) {
  if (node.hidden) return;
  const Quat rotation = parentRotation * FromEuler(node.turn);
  if (node.type) {
    CMapData& record = records.emplace_back(Record(node, rotation));
    record.m_nature_no = node.natureNo;
    if (node.camera) {
      record.m_camPos = node.camera->at;
      record.m_camRot = Angles(rotation * FromEuler(node.camera->turn));
    }
  }
  for (const SceneNode& child : node.children) GatherMenu(child, rotation, records);
}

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
        return Failure{fmt::format("children[{}].children[{}] has no \"{}\"", all.m_GameMapDataList.size() - 1,
                                   records.size(), item.type ? "ground" : "type")};
      }
      const Quat rotation = FromEuler(scene.turn) * FromEuler(environment.turn) * FromEuler(item.turn);
      CMapData& record = records.emplace_back(Record(item, rotation));
      if (StandsOnGround(item)) record.m_GRot = Angles(rotation * FromEuler(item.ground->turn));
    }
  }
  return all;
}

Status SaveDataInJson(const Path& project, const std::string& name, const std::string& jsondata, std::string_view key) {
  const Path folder = project / "Resources";
  const Path plainPath = folder / (name + ".json");
  Log::Info("{}", jsondata);
  Log::Info("{}", plainPath.string());
  Log::Info("path : {}", plainPath.string());
  if (Status plain = WriteFile(plainPath, jsondata); !plain) return plain;

  const std::string sealed = TextCipher::Seal(jsondata, key);
  Log::Info("{} {}", name, sealed);
  const Path FilePath = folder / (name + "_Encrypted.json");
  return WriteFile(FilePath, sealed);
}

}  // namespace orbitra::CCreateMenuMapData
