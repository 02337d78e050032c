#pragma once

#include <vector>

#include "core/records/CMapData.h"
#include "platform/scene/Component.h"

namespace orbitra {

class CMapItem;

/// Hands the map's level records to the main menu and places the scenery around the nodes.
class CMenuMapManager final : public Component {
 public:
  void LoadMenuMapData();
  /// Places one set of a nature's scenery, unless that nature is the one laid out. What the set does not name stays
  /// where it is.
  void SetEnviornment(NatureType a_NatureType, int a_NatureNo);

  /// One object for each kind of scenery.
  std::vector<Ref<CMapItem>> m_AllNature;

 private:
  /// Prepares the main menu's pool of nodes, and has the menu lay it out.
  static void CreateMenuMapLevel();
  static void SetObjectPosition(CMapItem& obj, const CMapData& map, int index);

  std::vector<CMapData> waterNatureList;
  std::vector<CMapData> desertNatureList;
  NatureType currNatureType = NatureType::None;
};

}  // namespace orbitra
