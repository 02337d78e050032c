#pragma once

#include <vector>

#include "core/records/GameTypes.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// One placed object of the menu map or of a level's scenery.
struct CMapData {
  /// The kind of a level node on the menu map and of a play base in a level; any other kind is a piece of scenery.
  static constexpr int kLevelKind = 0;

  int m_type = kLevelKind;
  /// Position and scale are relative to the parent, the angles to the world.
  Vec3 m_pos;
  Vec3 m_eulerAngle;
  Vec3 m_scale;
  /// The camera anchor (menu map only).
  Vec3 m_camPos;
  Vec3 m_camRot;
  /// The ground under a node or base. Its angles are local on the menu map and the world's in a level.
  Vec3 m_GPos;
  Vec3 m_GRot;
  Vec3 m_GScale;
  NatureType m_nature = NatureType::None;
  /// The nature set that the piece belongs to (menu map only).
  int m_nature_no = 0;

  ORBITRA_RECORD(m_type, m_pos, m_eulerAngle, m_scale, m_camPos, m_camRot, m_GPos, m_GRot, m_GScale, m_nature,
                 m_nature_no)
};

struct CMenuMapData {
  std::vector<CMapData> m_MenuMapData;

  ORBITRA_RECORD(m_MenuMapData)
};

/// The bases and scenery of one environment.
struct CGameMapData {
  std::vector<CMapData> m_MapDataList;

  ORBITRA_RECORD(m_MapDataList)
};

/// Three water environments, three desert ones and the circular levels' own, in that order.
struct CGameEnvirnments {
  std::vector<CGameMapData> m_GameMapDataList;

  ORBITRA_RECORD(m_GameMapDataList)
};

}  // namespace orbitra
