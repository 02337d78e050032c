/*
 * Passes the map layout from the game's state machine to the main menu, and dresses the map for a
 * nature. LoadMenuMapData must run before SetEnviornment, which reads the scenery lists copied
 * there. Each matching record then moves the object of its kind into place.
 */
#include "screens/menu/CMenuMapManager.h"

#include <algorithm>

#include "core/states/CGameFSM.h"
#include "screens/menu/CMapItem.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/Themes.h"
#include "screens/menu/UIMenu.h"

namespace orbitra {

void CMenuMapManager::LoadMenuMapData() {
  const CGameFSM& fsm = CGameFSM::Instance();
  waterNatureList = fsm.waterNatureList;
  desertNatureList = fsm.desertNatureList;

  // Has to be set before CreateMenuMapLevel, which has the menu lay out its nodes.
  UIMenu::Find()->menuMapLevelList = fsm.menuMapLevelList;
  CreateMenuMapLevel();
}

void CMenuMapManager::CreateMenuMapLevel() {
  UIMenu& menu = *UIMenu::Find();
  for (int number = 1; const Ref<CMapItem>& node : menu.m_menuObject) {
    node->SetActive(false);
    node->SetLevelNumber(std::to_string(number++));
  }
  menu.m_bServerDataLoaded = true;
  menu.setInitialCameraMove(false);
}

void CMenuMapManager::SetEnviornment(NatureType a_NatureType, int a_NatureNo) {
  // The nature is stored even when it is None, so Water, None, Water places scenery twice, while
  // Water followed by Water with another number places it once.
  if (std::exchange(currNatureType, a_NatureType) == a_NatureType || a_NatureType == NatureType::None) return;
  const bool isWater = a_NatureType == NatureType::Water;
  for (const CMapData& record : isWater ? waterNatureList : desertNatureList) {
    const auto piece = std::ranges::find(m_AllNature, record.m_type, [](const auto& item) { return item->m_type; });
    if (record.m_nature_no != a_NatureNo || piece == m_AllNature.end()) continue;
    (*piece)->SetActive(true);
    SetObjectPosition(**piece, record, isWater ? 0 : 1);
  }
}

void CMenuMapManager::SetObjectPosition(CMapItem& obj, const CMapData& map, int index) {
  constexpr int kRockKinds[] = {1, 5};
  obj.Place(map);
  if (std::ranges::count(kRockKinds, map.m_type) > 0) {
    ColorChange::SetMaterialByTag(obj.GetObject(), "desert_rock", MenuManager::instance->desertRockMat.at(index));
  }
}

}  // namespace orbitra
