/*
 * Poses map items and switches the parts of a level's node to match its state. SetMenuTower must
 * gather the ring's segments before SetColorAndShape can colour them. SetColorAndShape hides the
 * parts first and then shows the chosen ones, so nothing is left from the previous state. The tap
 * handlers lead from a node into play, through the menu, or to the store, opened on the node's
 * cannon.
 */
#include "screens/menu/CMapItem.h"

#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrateMobile.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "play/balls/Cannon.h"
#include "play/effects/GiftBoxEffect.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UIMenu.h"
#include "store/catalogue/CannonsStore.h"
#include "store/catalogue/UIStore.h"

namespace orbitra {

void CMapItem::Place(const CMapData& record) {
  GetObject().SetLocalPosition(record.m_pos);
  GetObject().SetEuler(record.m_eulerAngle);
  GetObject().SetLocalScale(record.m_scale);
  natureType = record.m_nature;
}

void CMapItem::SetMenuTower() {
  // Clearing first lets this run again without listing a segment twice. The segments keep the
  // order of the children, on which ColorRing's halves depend.
  ringMeshRenderer.clear();
  if (!ring) return;
  for (Object* segment : ring->Children()) ringMeshRenderer.emplace_back(segment->Require<MeshRenderer>());
}

void CMapItem::SetColorAndShape(LevelStatus levelStatus) const {
  // An item without a template tile, such as scenery, is left as it is.
  if (!templateTile) return;
  ResetAllObject();
  mainGround->SetActive(true);
  switch (levelStatus) {
    case LevelStatus::COMPLETED:
      flag->SetActive(true);
      // A completed level leaves early: its ring and plain number stay hidden, and the flag
      // carries the number instead.
      return;
    case LevelStatus::INCOMPLETED:
      towerBlackAndWhite->SetActive(true);
      break;
    case LevelStatus::CURRENT_LEVEL:
      towerColor->SetActive(true);
      levelAnimParticle->SetActive(true);
      break;
  }
  ring->SetActive(true);
  m_LevelNumber->SetActive(true);
  ColorRing(levelStatus);
}

void CMapItem::ResetAllObject() const {
  for (const Ref<Object>& part : {ComingSoon, flag, levelAnimParticle, towerBlackAndWhite, towerColor, ring}) {
    part->SetActive(false);
  }
  m_LevelNumber->SetActive(false);
}

void CMapItem::ColorRing(LevelStatus levelStatus) const {
  const std::vector<MaterialPtr>& colors = MenuManager::instance->colorMaterial;
  // With 9 segments, half is 4: segments 0 to 3 turn white and 4 to 8 gray. The current level
  // cycles through the menu's colours instead, so with 6 of them segment 7 takes colour 1. That
  // list must not be empty then.
  const int half = static_cast<int>(ringMeshRenderer.size()) / 2;
  for (int index = 0; index < std::ssize(ringMeshRenderer); ++index) {
    const MaterialPtr& plain = index < half ? matWhite : matGray;
    ringMeshRenderer[index]->SetMaterial(levelStatus == LevelStatus::CURRENT_LEVEL ? colors[index % colors.size()]
                                                                                   : plain);
  }
}

void CMapItem::SetLevelNumber(const std::string& a_levelNumber) const {
  m_LevelNumber->SetText(a_levelNumber);
  m_FlagLevelNumber->SetText(a_levelNumber);
}

void CMapItem::SetRotation() const {
  const Vec3 toCamera = m_CamData->Position() - flag->Position();
  // Leaving out the height difference keeps the flag upright while it turns.
  flag->SetRotation(LookRotation({toCamera.x, 0, toCamera.z}));
}

void CMapItem::ShowFlag() const {
  flag->SetActive(true);
  m_LevelNumber->SetActive(false);
}

// Leaves the tower, ring and flag as they are, so they must already be hidden.
void CMapItem::SetLastLevel() const {
  mainGround->SetActive(false);
  m_LevelNumber->SetActive(false);
  ComingSoon->SetActive(true);
}

void CMapItem::SetPropAnimation(bool a_bPlay) {
  constexpr float kGrowSeconds = 1;
  if (!a_bPlay || !m_CannonObj) return;
  Object& model = m_CannonObj->GetObject();
  // Read before the model is shrunk, because it is the size to grow back to; the model must have
  // its full scale on entry.
  const Vec3 scale = model.LocalScale();
  model.SetLocalScale(0);
  model.SetActive(true);
  TweenScale(model, scale, {.seconds = kGrowSeconds, .ease = Ease::OutBack});
  PlaySound(CannonsStore::GetPropSoundType(m_CannonObj->ID));
}

void CMapItem::ShowGiftBoxEffect() const {
  VibrateMobile::Vibrate(GameConstants::vibrationFrequency);
  PlaySound(SoundType::ParticleEffect);
  for (const Ref<Object>& part : {ring, towerColor, towerBlackAndWhite, levelAnimParticle}) part->SetActive(false);
  m_LevelNumber->SetActive(false);
  giftBoxEffect->SetActive(true);
  giftBoxEffect->ShowGiftBoxEffect();
}

float CMapItem::GetTileHeight() const { return templateTile->WorldBounds().Size().y; }

// Both ends of a stretch count: 7 gives shape 1, 8 falls in a gap and gives 0, and 41 gives shape
// 1 again.
int CMapItem::GetTileShapeNo(int LevelNo) {
  struct Stretch {
    int first;
    int last;
    int shape;
  };
  constexpr Stretch kStretches[] = {{4, 7, 1},   {9, 12, 2},  {14, 17, 3}, {19, 23, 4},
                                    {25, 28, 5}, {30, 33, 6}, {40, 43, 1}};
  for (const Stretch& stretch : kStretches) {
    if (LevelNo >= stretch.first && LevelNo <= stretch.last) return stretch.shape;
  }
  return 0;
}

void TowerClick::OnTap() {
  Log::Info("{}", GetObject().Name());
  const CUIManager& pages = CUIManager::Instance();
  if (pages.IsPageOn(EUIPageId::UIBuyPropUsingAds) || pages.IsPageOn(EUIPageId::UIDailyBonus)) return;
  if (UIMenu* menu = UIMenu::Find(); menu != nullptr && menu->TakesInput()) menu->OnClickBtnPlay();
}

void CTowerClick::OnTap() {
  const Ref<Cannon> cannon = m_mapItem->m_CannonObj;
  if (!cannon || CGameFSM::Instance().CurrentStateEvent() != StateEvents::MAINMENU_STATE) {
    return Log::Info("Mouse is down :::: No Cannon On Tower");
  }
  Log::Info("Mouse is down {}", cannon->GetObject().Name());
  UIStore::OpenOn(cannon->ID);
}

}  // namespace orbitra
