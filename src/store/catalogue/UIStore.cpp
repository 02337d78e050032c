#include "store/catalogue/UIStore.h"

#include <fmt/core.h>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/GameUIHandler.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/Themes.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/catalogue/CannonOwnership.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {
namespace {

bool IsEquipped(const CCannonItem& cannon) { return cannon.ID == CGameFSM::Instance().m_playerData.m_propID; }

void SetMusicVolume(float volume) {
  const AudioManager& audio = AudioManager::instance();
  audio.SetMusicVolume(volume, audio.CurrentMusicType());
}

/// The child of "Action" that fits a cannon; empty for one that cannot be had.
std::string_view ActionFor(const CCannonItem& cannon) {
  if (IsEquipped(cannon)) return "BtnSelected";
  if (IsUsable(cannon)) return "BtnSelect";
  switch (cannon.buyType) {
    case CurrencyType::Coins:
      return "BtnCoin";
    case CurrencyType::Ads:
      return "BtnWatchAd";
    case CurrencyType::ReferAndEarn:
      return "BtnReferAndEarn";
    case CurrencyType::level:
      return "BtnLevel";
    case CurrencyType::GrantOnly:
      return "RewardOnly";
    default:
      return {};
  }
}

}  // namespace

void CPropItem::OnCreate() { Listen(GetObject().Require<Button>().onClick, &CPropItem::OnSelected); }

void CPropItem::SetCannon(const CCannonItem& cannon) {
  m_cannonItem = cannon;
  GetObject().SetName(fmt::format("Cannon{}", cannon.ID));
  GetObject().At<Image>("Icon").SetSprite(CannonThumbnail(cannon.ID));
}

void CPropItem::Refresh(bool isOnShow) const {
  const Object& cell = GetObject();
  const bool isEquipped = IsEquipped(m_cannonItem);
  cell.At("Lock").SetActive(!isEquipped && !IsOwned(m_cannonItem) && m_cannonItem.buyType != CurrencyType::Free);
  cell.At("Tick").SetActive(isEquipped);
  cell.At("Frame").SetActive(isOnShow);
  cell.At<Image>("Frame").SetColor(ThemeUtility::GetSelectPropColor(isEquipped ? 0 : 1));
}

SoundType CPropItem::GetPropSoundType() const { return CannonsStore::GetPropSoundType(m_cannonItem.ID); }

void CPropItem::OnSelected() {
  PlaySound(SoundType::Prop);
  onSelected.Raise(*this);
  voice_.Stop();
  voice_ = StartRoutine(SpeakNextFrame());
}

Routine CPropItem::SpeakNextFrame() const {
  co_await Seconds{0};
  PlaySound(GetPropSoundType());
}

void UIStore::OpenOn(int cannonId) {
  if (auto* store = m_UIManager().GetPage<UIStore>(EUIPageId::UIStore)) store->selectedPropId = cannonId;
  m_GameFSM().ChangeToStoreState();
}

void UIStore::Init() {
  Listen(CGameFSM::OnAllPlayfabDataLoaded, &UIStore::OnAllPlayfabDataLoaded);
  GameUIHandler::instance->HideSimpleLoading();
  SetMusicVolume(GameConstants::decreaseSoundValue);
  BindButtons();
  BuildCells();

  Object& camera = MenuManager::instance->menuCamera->GetObject();
  camera.SetLocalPosition(kCameraPosition);
  camera.SetLocalEuler(kCameraAngles);
}

void UIStore::BindButtons() {
  const Object& page = GetObject();
  Listen(page.At<Button>("BtnBack").onClick, &UIStore::OnBackClick);
  Listen(page.At<Button>("Action/BtnCoin").onClick, &UIStore::OnPurchasePropsUsingCoins);
  Listen(page.At<Button>("Action/BtnWatchAd").onClick, &UIStore::OnClickBtnWatchAd);
  Listen(page.At<Button>("Action/BtnSelect").onClick, &UIStore::OnSelectClick);
  Listen(page.At<Button>("Action/BtnReferAndEarn").onClick, &UIStore::OnClickBtnReferAndEarn);
}

void UIStore::BuildCells() {
  Object& m_Content = GetObject().At("Shelf/Cannons/Viewport/Content");
  for (const CCannonItem& cannon : m_GameFSM().m_AllCannonData.cannonItemList) {
    CPropItem& cell = *m_listOfCanonItemObj.emplace_back(cellTemplate.Instantiate(m_Content));
    cell.SetCannon(cannon);
    Listen(cell.onSelected, &UIStore::OnPropSelected);
  }
}

CPropItem* UIStore::CellOf(int cannonId) const {
  for (const Ref<CPropItem>& cell : m_listOfCanonItemObj) {
    if (cell->m_cannonItem.ID == cannonId) return cell.Get();
  }
  return nullptr;
}

void UIStore::OnEnablePage() {
  OnGameUpdate(0);
  if (m_listOfCanonItemObj.empty()) return;
  int& equipped = m_GameFSM().m_playerData.m_propID;
  const CPropItem* cell = CellOf(selectedPropId);
  if (cell == nullptr) cell = CellOf(equipped);
  if (cell == nullptr) {
    cell = m_listOfCanonItemObj.front().Get();
    equipped = cell->m_cannonItem.ID;
  }
  PlaySound(cell->GetPropSoundType());
  PutOnShow(*cell);
}

void UIStore::OnGameUpdate(float /*a_fDeltaTime*/) {
  GetObject().At<Text>("Coins/Text").SetNumber(AppController::Instance().userDataHnadler->GetTotalCoin());
}

void UIStore::DeInit() {
  SetMusicVolume(GameConstants::fullSound);
  for (const Ref<CPropItem>& cell : std::exchange(m_listOfCanonItemObj, {})) cell->GetObject().Destroy();
  MenuManager::instance->cannonsStore->ResetAllCannons();
}

void UIStore::PutOnShow(const CPropItem& cell) {
  m_currentSelectedCannon = cell.m_cannonItem;
  StartPropSoundTimer(cell.GetPropSoundType());
  ActiveObjectWithRespectToCannonData();
  MenuManager::instance->cannonsStore->SelectCannon(m_currentSelectedCannon.ID);
}

void UIStore::ActiveObjectWithRespectToCannonData() {
  const int shownId = m_currentSelectedCannon.ID;
  for (const Ref<CPropItem>& cell : m_listOfCanonItemObj) cell->Refresh(cell->m_cannonItem.ID == shownId);
  ShowNameAndBadges(GetObject().At("ImgPropName"), GetObject().At("Powerup"));
  ShowAction();
}

void UIStore::ShowAction() const {
  const CCannonItem& cannon = m_currentSelectedCannon;
  const Object& actions = GetObject().At("Action");
  actions.At<Text>("BtnCoin/Text").SetNumber(cannon.RquiredCurrency);
  actions.At<Text>("BtnWatchAd/Text").SetText(fmt::format("Watch {}/{}", VideosWatched(cannon), cannon.totalVideo));
  actions.At<Text>("BtnLevel/Text").SetText(fmt::format("Unlock at\nlevel {}", cannon.UnlockByLevel));
  const std::string_view fitting = ActionFor(cannon);
  for (Object* action : actions.Children()) action->SetActive(action->Name() == fitting);
}

void UIStore::OnAllPlayfabDataLoaded() {
  Log::Info("**************OnAllPlayfabDataLoaded  garage***************");
  ActiveObjectWithRespectToCannonData();
}

void UIStore::OnPropSelected(CPropItem& cell) {
  if (cell.m_cannonItem.ID == m_currentSelectedCannon.ID) return;
  cell.GetObject().Require<Animator>().SetTrigger("Play");
  PutOnShow(cell);
}

void UIStore::OnPurchasePropsUsingCoins() {
  if (BuyWithCoins(m_currentSelectedCannon)) ActiveObjectWithRespectToCannonData();
}

void UIStore::OnVideoCounted(const CCannonItem& cannon, bool isGranted) {
  if (isGranted) m_GameFSM().setPlayerProps(cannon);
  ActiveObjectWithRespectToCannonData();
}

void UIStore::OnSelectClick() {
  m_GameFSM().setPlayerProps(m_currentSelectedCannon);
  ActiveObjectWithRespectToCannonData();
}

void UIStore::OnBackClick() {
  PlayClickSound();
  MenuManager::instance->EnableMenuEnvirnment();
  m_GameFSM().ChangeToPreviousState(StateEvents::STORE_STATE);
}

}  // namespace orbitra
