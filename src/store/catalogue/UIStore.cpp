/*
 * Draws the cannon store and carries out the taps on it. Init builds one cell for each catalogue
 * entry, and OnEnablePage then chooses the cell to open on, so the cells must exist by then.
 * Opening and tapping both go through PutOnShow, which records the cannon, redraws the page and
 * hands the model to the showcase. Purchases, finished videos and selections end in
 * ActiveObjectWithRespectToCannonData, which works out locks, frames, tick and actions afresh from
 * the player's data instead of patching them.
 */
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

// The actions, children of "Action", of which one or two show at a time.
constexpr std::string_view PropBuyWithAdButton = "BtnWatchAd";
constexpr std::string_view PropBuyWithCoinsButton = "BtnCoin";
constexpr std::string_view PropBuyWithSelectButton = "BtnSelect";
constexpr std::string_view PropBuyWithSelectedButton = "BtnSelected";
constexpr std::string_view PropBuyWithReferAndEarnButton = "BtnReferAndEarn";
/// Tells the level that grants the cannon; tapping it does nothing.
constexpr std::string_view PropBuyWithLevel = "BtnLevel";

std::string Action(std::string_view button) { return fmt::format("Action/{}", button); }

bool IsEquipped(const CCannonItem& cannon) { return cannon.ID == CGameFSM::Instance().m_playerData.m_propID; }

void SetMusicVolume(float volume) {
  const AudioManager& audio = AudioManager::instance();
  audio.SetMusicVolume(volume, audio.CurrentMusicType());
}

/// The children of "Action" that fit a cannon: none for one that cannot be had, two for an owned video cannon that
/// still has videos to watch, which may be selected and watched on.
std::vector<std::string_view> ActionsFor(const CCannonItem& cannon) {
  std::vector<std::string_view> actions;
  const bool isOwned = IsOwned(cannon);
  // For the kinds where ownership alone decides between Select and one other button.
  const auto selectWhenOwned = [&](std::string_view otherwise) {
    actions.push_back(isOwned ? PropBuyWithSelectButton : otherwise);
  };
  switch (cannon.buyType) {
    case CurrencyType::Ads:
      // An owned cannon with 1 of 3 videos watched gets both Select and Watch; one not owned with
      // 1 of 3 gets Watch alone. Once all 3 are watched, Select shows whether or not it is owned.
      if (isOwned) actions.push_back(PropBuyWithSelectButton);
      if (VideosWatched(cannon) < cannon.totalVideo) {
        actions.push_back(PropBuyWithAdButton);
      } else if (!isOwned) {
        actions.push_back(PropBuyWithSelectButton);
      }
      break;
    case CurrencyType::level:
      selectWhenOwned(PropBuyWithLevel);
      break;
    case CurrencyType::Coins:
      selectWhenOwned(PropBuyWithCoinsButton);
      break;
    case CurrencyType::Free:
      actions.push_back(PropBuyWithSelectButton);
      break;
    case CurrencyType::GrantOnly:
      if (isOwned) actions.push_back(PropBuyWithSelectButton);
      break;
    case CurrencyType::ReferAndEarn:
      // Asks for usable rather than owned, because a referral cannon can be used without being
      // owned.
      actions.push_back(IsUsable(cannon) ? PropBuyWithSelectButton : PropBuyWithReferAndEarnButton);
      break;
    default:
      break;
  }
  // Selected takes the place of Select and leaves other actions alone: an equipped video cannon
  // with videos left shows Watch and Selected.
  if (IsEquipped(cannon)) {
    std::erase(actions, PropBuyWithSelectButton);
    actions.push_back(PropBuyWithSelectedButton);
  }
  return actions;
}

}  // namespace

void CPropItem::OnCreate() { Listen(GetObject().Require<Button>().onClick, &CPropItem::OnSelected); }

void CPropItem::SetCannon(const CCannonItem& cannon) {
  // The cell keeps its own copy, and its ID is what the page later compares with the equipped,
  // framed or requested cannon.
  m_cannonItem = cannon;
  GetObject().SetName(fmt::format("Cannon{}", cannon.ID));
  GetObject().At<Image>("Icon").SetSprite(CannonThumbnail(cannon.ID));
}

void CPropItem::Refresh(bool isFramed) const {
  // Whatever is not owned is locked, Free cannons aside; a referral cannon is used without being owned, so equipping
  // it takes its lock off only until the store is opened again.
  const bool isLocked = !isLockTakenOff_ && !IsOwned(m_cannonItem) && m_cannonItem.buyType != CurrencyType::Free;
  isLocked ? EnableLockImage() : DisableLockImage();
  GetObject().At("Frame").SetActive(isFramed);
  SetSelectImageColor(IsEquipped(m_cannonItem) ? 0 : 1);
}

void CPropItem::TakeOffLock() {
  // The flag is needed besides hiding the image: the next Refresh would otherwise bring the lock
  // back for a cannon that is not owned.
  isLockTakenOff_ = true;
  DisableLockImage();
}

void CPropItem::EnableLockImage() const { GetObject().At("Lock").SetActive(true); }

void CPropItem::DisableLockImage() const { GetObject().At("Lock").SetActive(false); }

void CPropItem::SetSelectImageColor(int index) const {
  GetObject().At<Image>("Frame").SetColor(ThemeUtility::GetSelectPropColor(index));
}

SoundType CPropItem::GetPropSoundType() { return soundType = orbitra::GetPropSoundType(m_cannonItem.ID, soundType); }

void CPropItem::OnSelected() {
  PlaySound(SoundType::Prop);
  // The page reacts first and puts the cannon on show. Stopping the earlier routine then keeps two
  // quick taps from leaving two voices waiting.
  onSelected.Raise(*this);
  voice_.Stop();
  voice_ = StartRoutine(SpeakNextFrame());
}

Routine CPropItem::SpeakNextFrame() {
  // Waiting zero seconds still gives up control once, so the voice does not start in the same call
  // as the tap sound.
  co_await Seconds{0};
  PlaySound(GetPropSoundType());
}

void UIStore::OpenOn(int cannonId) {
  // The ID has to be stored before the state changes, since OnEnablePage reads it to choose the
  // first cannon. Without a page object the store state is still entered, but the request is
  // dropped.
  if (auto* store = m_UIManager().GetPage<UIStore>(EUIPageId::UIStore)) store->selectedPropId = cannonId;
  m_GameFSM().ChangeToStoreState();
}

void UIStore::Init() {
  Listen(CGameFSM::OnAllPlayfabDataLoaded, &UIStore::OnAllPlayfabDataLoaded);
  GameUIHandler::instance->HideSimpleLoading();
  // Lowered for the whole visit; DeInit sets it back to full.
  SetMusicVolume(GameConstants::decreaseSoundValue);
  BindButtons();
  BuildCells();

  Object& camera = MenuManager::instance->menuCamera->GetObject();
  camera.SetLocalPosition(kCameraPosition);
  camera.SetLocalEuler(kCameraAngles);
}

// BtnSelected and BtnLevel get no listener here, as they only state how things stand.
void UIStore::BindButtons() {
  const Object& page = GetObject();
  Listen(page.At<Button>("BtnBack").onClick, &UIStore::OnBackClick);
  Listen(page.At<Button>(Action(PropBuyWithCoinsButton)).onClick, &UIStore::OnPurchasePropsUsingCoins);
  Listen(page.At<Button>(Action(PropBuyWithAdButton)).onClick, &UIStore::OnPurchasePropsUsingWatchAds);
  Listen(page.At<Button>(Action(PropBuyWithSelectButton)).onClick, &UIStore::OnSelectClick);
  Listen(page.At<Button>(Action(PropBuyWithReferAndEarnButton)).onClick, &UIStore::OnClickBtnReferAndEarn);
}

void UIStore::BuildCells() {
  Object& m_Content = GetObject().At("Shelf/Cannons/Viewport/Content");
  for (const CCannonItem& cannon : m_GameFSM().m_AllCannonData.cannonItemList) {
    // The reference is to the cell itself, not to its slot in the vector, so it stays good when
    // the vector grows.
    CPropItem& cell = *m_listOfCanonItemObj.emplace_back(cellTemplate.Instantiate(m_Content));
    cell.SetCannon(cannon);
    Listen(cell.onSelected, &UIStore::OnPropSelected);
  }
}

// Null when no cell holds that cannon, which callers must check.
CPropItem* UIStore::CellOf(int cannonId) const {
  for (const Ref<CPropItem>& cell : m_listOfCanonItemObj) {
    if (cell->m_cannonItem.ID == cannonId) return cell.Get();
  }
  return nullptr;
}

void UIStore::OnEnablePage() {
  // Fills in the coin total at once instead of leaving the old text until the first update.
  OnGameUpdate(0);
  if (m_listOfCanonItemObj.empty()) return;
  // Taken by reference, because the fallback below writes the replacement ID straight into the
  // player's data.
  int& equipped = m_GameFSM().m_playerData.m_propID;
  // A requested cannon wins over the equipped one. If the request is still 0 and no cannon has
  // that ID, the equipped cannon is shown.
  CPropItem* cell = CellOf(selectedPropId);
  if (cell == nullptr) cell = CellOf(equipped);
  if (cell != nullptr) {
    PlaySound(cell->GetPropSoundType());
    return PutOnShow(*cell, true);
  }
  // Neither is in the catalogue: the first cannon stands in for the equipped one, in memory only, and is not framed.
  cell = m_listOfCanonItemObj.front().Get();
  equipped = cell->m_cannonItem.ID;
  cell->TakeOffLock();
  PutOnShow(*cell, false);
}

void UIStore::OnGameUpdate(float /*a_fDeltaTime*/) {
  GetObject().At<Text>("Coins/Text").SetNumber(AppController::Instance().userDataHnadler->GetTotalCoin());
}

void UIStore::DeInit() {
  SetMusicVolume(GameConstants::fullSound);
  // The member is emptied before the cells are destroyed, so nothing that walks the list meanwhile
  // meets a dying cell, and the next Init starts from an empty one.
  for (const Ref<CPropItem>& cell : std::exchange(m_listOfCanonItemObj, {})) cell->GetObject().Destroy();
  MenuManager::instance->cannonsStore->ResetAllCannons();
}

void UIStore::PutOnShow(CPropItem& cell, bool isFramed) {
  m_currentSelectedCannon = cell.m_cannonItem;
  framedId_ = isFramed ? std::optional(cell.m_cannonItem.ID) : std::nullopt;
  if (isFramed) StartPropSoundTimer(cell.GetPropSoundType());
  ActiveObjectWithRespectToCannonData();
  MenuManager::instance->cannonsStore->SelectCannon(m_currentSelectedCannon.ID);
}

void UIStore::ActiveObjectWithRespectToCannonData() {
  // An empty framedId_ equals no ID, so in that case every frame goes off.
  for (const Ref<CPropItem>& cell : m_listOfCanonItemObj) cell->Refresh(cell->m_cannonItem.ID == framedId_);
  SetSelectedPropGreenImage(m_GameFSM().m_playerData.m_propID);
  disableEveryhting();
  ShowNameAndBadges(GetObject().At("ImgPropName"), GetObject().At("Powerup"));
  ShowAction();
}

void UIStore::SetSelectedPropGreenImage(int id) const {
  for (const Ref<CPropItem>& cell : m_listOfCanonItemObj)
    cell->GetObject().At("Tick").SetActive(cell->m_cannonItem.ID == id);
}

void UIStore::disableEveryhting() const {
  GetObject().At("Powerup").SetActive(false);
  // Walks the children instead of the button names, so an action added to the scene is hidden
  // without a change here.
  for (Object* action : GetObject().At("Action").Children()) action->SetActive(false);
}

void UIStore::ShowAction() const {
  const CCannonItem& cannon = m_currentSelectedCannon;
  const Object& actions = GetObject().At("Action");
  // The texts are filled in for any cannon, even on buttons that stay hidden; only the last line
  // decides what is seen. UnlockByLevel 12 reads "Unlock at", then "level 12" below it.
  actions.At<Text>(fmt::format("{}/Text", PropBuyWithCoinsButton)).SetNumber(cannon.RquiredCurrency);
  SetProgressionBar(cannon.totalVideo, VideosWatched(cannon));
  actions.At<Text>(fmt::format("{}/Text", PropBuyWithLevel))
      .SetText(fmt::format("Unlock at\nlevel {}", cannon.UnlockByLevel));
  for (const std::string_view fitting : ActionsFor(cannon)) actions.At(fitting).SetActive(true);
}

void UIStore::SetProgressionBar(int totalVideo, int watchVideo) const {
  GetObject()
      .At<Text>(Action(PropBuyWithAdButton) + "/Text")
      .SetText(fmt::format("Watch {}/{}", watchVideo, totalVideo));
}

void UIStore::OnAllPlayfabDataLoaded() {
  Log::Info("**************OnAllPlayfabDataLoaded  garage***************");
  // Freshly loaded data may change what is owned or equipped, so the page is redrawn around the
  // cannon already on show.
  ActiveObjectWithRespectToCannonData();
}

void UIStore::OnPropSelected(CPropItem& cell) {
  // Tapping the cannon on show changes nothing here, though the cell still speaks, as it starts
  // its voice itself.
  if (cell.m_cannonItem.ID == m_currentSelectedCannon.ID) return;
  cell.GetObject().Require<Animator>().SetTrigger("Play");
  PutOnShow(cell, true);
}

void UIStore::OnPurchasePropsUsingCoins() {
  if (BuyWithCoins(m_currentSelectedCannon)) Equipped(m_currentSelectedCannon);
}

void UIStore::OnVideoCounted(const CCannonItem& cannon, bool isGranted) {
  // The last video equips the cannon at once, with no tap on Select; an earlier one only moves the
  // count.
  if (isGranted) return OnAllVideoCompleted(cannon);
  ActiveObjectWithRespectToCannonData();
}

void UIStore::OnAllVideoCompleted(const CCannonItem& cannon) {
  m_GameFSM().setPlayerProps(cannon);
  Equipped(cannon);
}

void UIStore::OnSelectClick() {
  m_GameFSM().setPlayerProps(m_currentSelectedCannon);
  Equipped(m_currentSelectedCannon);
}

void UIStore::Equipped(const CCannonItem& cannon) {
  // Looks the cell up by the cannon passed in and not by the one on show. The lock comes off
  // before the redraw, so that Refresh already sees the flag.
  if (CPropItem* cell = CellOf(cannon.ID)) cell->TakeOffLock();
  ActiveObjectWithRespectToCannonData();
}

void UIStore::OnBackClick() {
  PlayClickSound();
  MenuManager::instance->EnableMenuEnvirnment();
  m_GameFSM().ChangeToPreviousState(StateEvents::STORE_STATE);
}

}  // namespace orbitra
