#pragma once

#include <string>
#include <vector>

#include "core/records/GameTypes.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class Cannon;
class GiftBoxEffect;
class MeshRenderer;
class Text;
struct CMapData;

enum class LevelStatus { COMPLETED, INCOMPLETED, CURRENT_LEVEL };

/// Something that a layout record places: a piece of scenery, a base, or a level's node on the menu map. Only a node
/// has the links below `NatureTypeNo`, and only a node may be given a state.
class CMapItem final : public Component {
 public:
  /// Takes the record's pose and nature.
  void Place(const CMapData& record);
  /// Gathers the ring's segments, once the ring is there.
  void SetMenuTower();

  void SetColorAndShape(LevelStatus levelStatus) const;
  /// Hides all that a state may show.
  void ResetAllObject() const;
  void SetLevelNumber(const std::string& a_levelNumber) const;
  /// Turns the flag toward the camera anchor. The numbers always face the camera.
  void SetRotation() const;
  void ShowFlag() const;
  /// The node after the last level.
  void SetLastLevel() const;
  /// Grows the cannon that stands on the node into view, with its voice.
  void SetPropAnimation(bool a_bPlay);
  /// Replaces the tower and its ring by the burst of the gift box.
  void ShowGiftBoxEffect() const;

  float GetTileHeight() const;
  static int GetTileShapeNo(int LevelNo);

  int m_type = 0;
  NatureType natureType = NatureType::None;
  int NatureTypeNo = 0;

  /// The pose from which the camera looks at the node.
  Ref<Object> m_CamData;
  Ref<Object> mainGround;
  Ref<Object> groundWater;
  Ref<Object> groundDesert;
  Ref<Object> towerColor;
  Ref<Object> towerBlackAndWhite;
  Ref<MeshRenderer> templateTile;
  /// Each child is a segment.
  Ref<Object> ring;
  std::vector<Ref<MeshRenderer>> ringMeshRenderer;
  MaterialPtr matWhite;
  MaterialPtr matGray;
  Ref<Object> levelAnimParticle;
  Ref<GiftBoxEffect> giftBoxEffect;
  Ref<Object> flag;
  Ref<Object> ComingSoon;
  Ref<Text> m_LevelNumber;
  Ref<Text> m_FlagLevelNumber;
  /// The cannon that this level unlocks, while it stands here.
  Ref<Cannon> m_CannonObj;

 private:
  void ColorRing(LevelStatus levelStatus) const;
};

/// On a node's tower: a tap plays the selected level.
class TowerClick final : public Component {
  void OnTap() override;
};

/// On a node: a tap on the cannon that stands there opens the store on it.
class CTowerClick final : public Component {
 public:
  explicit CTowerClick(CMapItem& item) : m_mapItem(item) {}

 private:
  void OnTap() override;

  Ref<CMapItem> m_mapItem;
};

}  // namespace orbitra
