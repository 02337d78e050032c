#pragma once

#include <set>
#include <vector>

#include "core/records/CCannonItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace orbitra {

class Cannon;
class CMapItem;
enum class LevelStatus;

/// The menu scene's cannons: their models, in the store's showcase and on the map's nodes, and the rule by which
/// reaching a level grants one.
class CannonsStore final : public Component {
 public:
  void LoadUnlockCannonLevelNo();
  /// Grants each level's cannon whose level is reached or whose videos are all watched.
  void CheckPreviousLevelsForUnlockProps();
  /// Grants that level's cannon if it is still due. True, once, for a cannon that this visit to the menu has granted.
  bool IsLevelUnlockProp(int a_LevelNo);
  bool ISAllPropUnlock() const;

  /// Puts the cannon that a level unlocks on its node, as long as the player has yet to earn it. While the map is laid
  /// out for a flight of the cannon tour (`a_bCameraAnimation`), the model stands there hidden, for its stop to grow.
  void CheckLevelNo(int a_LevelNO, CMapItem& a_CannonParent, LevelStatus a_LevelStatus, bool a_bCameraAnimation);
  /// Shows a model on a node, or without one alone in the showcase.
  void SelectCannon(int m_cannonID, CMapItem* a_CannonParent = nullptr, bool a_bCameraAnimation = false);
  void ResetAllCannons() const;
  /// Makes a cannon's model ahead of its first showing, hidden and turning. One that is made already is left as it is.
  void AddCannon(int id);

  static SoundType GetPropSoundType(int ID);

  /// The showcase; models that are on no node wait under it.
  Ref<Object> m_ParentCannons;
  std::vector<Template<Cannon>> cannonTemplates;
  /// In the order of the catalogue.
  std::vector<CCannonItem> m_ListUnlockPropsByLevel;

 private:
  Cannon* ModelOf(int id);
  void PutAway(Cannon& model) const;

  std::vector<Ref<Cannon>> cannonList;
  std::set<int> grantedUnannounced_;
};

}  // namespace orbitra
