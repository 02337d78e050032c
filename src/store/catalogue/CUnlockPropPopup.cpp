/*
 * Presents the cannon tied to the current level and equips it on request. LoadPropData runs
 * whenever the page is enabled and copies the cannon into m_currentSelectedCannon, which both the
 * drawing and the select button then use. The second popup here only closes itself.
 */
#include "store/catalogue/CUnlockPropPopup.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/MenuManager.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {
namespace {

constexpr const char* kCard = "Panel/BlueBG/WhiteBG";
// Both popups use this path, so each needs its close button there.
constexpr const char* kCloseButton = "Panel/BlueBG/BtnClose";

}  // namespace

void CUnlockPropPopup::Init() { AddListeners(); }

void CUnlockPropPopup::AddListeners() {
  Listen(GetObject().At(kCard).At<Button>("BtnSelect").onClick, &CUnlockPropPopup::OnSelectClick);
  Listen(GetObject().At<Button>(kCloseButton).onClick, &CUnlockPropPopup::OnCloseClick);
}

void CUnlockPropPopup::LoadPropData() {
  const std::vector<CCannonItem>& m_LevelPropData = MenuManager::instance->cannonsStore->m_ListUnlockPropsByLevel;
  // The level must match exactly: at level 12 a cannon of level 10 is not taken. Without a match
  // the page closes itself before anything is drawn.
  const auto cannon = std::ranges::find(m_LevelPropData, GameConstants::currLevel, &CCannonItem::UnlockByLevel);
  if (cannon == m_LevelPropData.end()) return OnCloseClick();
  m_currentSelectedCannon = *cannon;
  SetPropData();
}

void CUnlockPropPopup::SetPropData() {
  DisableEverything();
  const Object& card = GetObject().At(kCard);
  card.At<Image>("ImgProp").SetSprite(BuiltInThumbnail(m_currentSelectedCannon.ID));
  ShowNameAndBadges(card.At("ImgPropName"), card.At("Powerup"));
}

void CUnlockPropPopup::DisableEverything() const { GetObject().At(kCard).At("Powerup").SetActive(false); }

void CUnlockPropPopup::OnSelectClick() {
  // The menu's refresh below is given no cannon, so the new choice has to be set before it.
  m_GameFSM().setPlayerProps(m_currentSelectedCannon);
  OnCloseClick();
  CGameFSM::SetSelectedPropImageOnMainMenu();
}

void CUnlockPropPopup::OnCloseClick() { m_UIManager().HidePage(m_pageID); }

void CUIPropsPathPopup::Init() {
  Listen(GetObject().At<Button>(kCloseButton).onClick, [this] { m_UIManager().HidePage(m_pageID); });
}

}  // namespace orbitra
