#include <algorithm>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/LevelManager.h"
#include "core/data/PlayerData.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/DeviceChecks.h"
#include "core/services/GameUIHandler.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "engage/links/RedirectManager.h"
#include "platform/base/Text.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Services.h"
#include "play/levels/ScoreHandler.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UIMenu.h"
#include "store/catalogue/UIStore.h"

namespace orbitra {
namespace {

bool IsLoggedIn() { return Services::Get().backend->IsClientLoggedIn(); }

void LogClick(const char* button) {
  FirebaseManager::instance->LogEvent(FirebaseEvents::BTN_CLICK_EVENT, FirebaseEvents::BTN_CLICK_PARAMETER, button);
}

/// Nothing is on its way that could change the answer, so the player hears it at once. A spinner would only time
/// out, and closing it would blame the connection.
void TellDataIsNotAvailable() { ShowToast(GameConstants::DataIsNotAvailable); }

/// Tells the player why not.
bool CanOpenLeaderboard() {
  const CGameFSM& fsm = CGameFSM::Instance();
  if (!Utility::IsInternetAvailable(true) && !IsLoggedIn()) {
    ShowToast(GameConstants::noInternetMesg);
    return false;
  }
  if (!fsm.m_PlayGameOffline && (!IsLoggedIn() || !fsm.m_bAllDataLoaded)) {
    CNetworkManager::m_Instance->CheckPlayfabLoginAndLastCall();
    ShowToast(GameConstants::DataIsNotLoaded);
    return false;
  }
  // Offline play loads nothing more.
  if (!fsm.m_bAllDataLoaded) TellDataIsNotAvailable();
  return fsm.m_bAllDataLoaded;
}

}  // namespace

void UIMenu::OnClickBtnPlay() {
  PlayClickSound();
  if (AppController::CheckMaintenancePopup()) return;

  CGameFSM& fsm = m_GameFSM();
  const int index = std::min(currentLevel, ReachedLevel() - 1);
  if (index >= std::ssize(fsm.m_AllLevelData.AllLevel) || index >= RecordCount()) return ShowToast("Coming Soon");
  if (index < 0 || !fsm.m_APPController->levelManager->GetLevelData(index))
    return ShowToast(GameConstants::somethingWentWrong);

  GameConstants::natureType = menuMapLevelList[index].m_nature;
  GameConstants::isWin = false;
  fsm.m_APPController->scoreHandler->ResetScore();
  fsm.ChangeToGameState();
  Log::Info("Current Level no : {}", index);
  MenuManager::instance->LoadGameScene();
}

void UIMenu::OnClickTower(int index) {
  m_GameFSM().m_APPController->levelManager->GetLevelData(index);
  OnClickBtnPlay();
}

void UIMenu::OnClickBtnPropLevel() { OnClickBtnGarage(); }

void UIMenu::OnClickBtnGarage() {
  LogClick("mm_garage");
  GameConstants::currLevel = std::min(currentLevel + 1, ReachedLevel());
  UtilityPlayerPrefs::MainMenuLevelNo.Set(GameConstants::currLevel);
  PlayClickSound();
  UIStore::OpenOn(m_GameFSM().m_playerData.m_propID);
}

void UIMenu::OnClickBtnSettings() {
  Log::Info("OnClickBtnSettings Called");
  LogClick("mm_setting");
  PlayClickSound();
  m_GameFSM().ChangeToSettingState();
}

void UIMenu::OnClickBtnProfile() {
  PlayClickSound();
  m_UIManager().ShowPage(EUIPageId::EDIT_PROFILE);
}

void UIMenu::OnClickBtnReferAndEarn() {
  const CGameFSM& fsm = m_GameFSM();
  if (PlayerDataHandler::playerData.loginType != LoginType::FB && !fsm.m_PlayGameOffline) {
    return m_UIManager().ShowPage(EUIPageId::UIReferAndEarnFB);
  }
  LogClick("mm_refer&earn");
  Log::Info("OnClickBtnReferAndEarn Click");
  const bool earnsCoins = fsm.m_UserInventoryData.m_RECount != 0 ||
                          fsm.m_APPController->userDataHnadler->CheckPropBuy(GameConstants::referPropId);
  m_UIManager().ShowPage(earnsCoins ? EUIPageId::ReferCoin_Page : EUIPageId::ReferProp_Page);
}

void UIMenu::OnClickDailyBonus() {
  if (!Utility::CheckInternet(true)) return;
  if (!IsLoggedIn() || !GameConstants::isGetServerTime) {
    return GameUIHandler::instance->ShowSimpleLoading(true, "Data is not Loaded!");
  }
  PlayClickSound();
  m_UIManager().ShowPage(EUIPageId::UIDailyBonus);
}

void UIMenu::OnClickBtnLeaderboard() {
  PlayClickSound();
  if (!CanOpenLeaderboard()) return;

  CGameFSM& fsm = m_GameFSM();
  UserDataHnadler& userData = *fsm.m_APPController->userDataHnadler;
  if (!userData.offlineScoreData.m_ScoreData.levelDetailsList.empty()) {
    // The upload presses this button again once the last score is in, and takes the spinner away if one fails.
    GameUIHandler::instance->ShowSimpleLoading(true, GameConstants::DataIsNotAvailable);
    return userData.CheckOfflineScoreData();
  }

  LogClick("mm_lb");
  const int selected = currentLevel + 1;
  if (selected >= ReachedLevel()) UtilityPlayerPrefs::MainMenuLevelNo.Set(ReachedLevel());
  const int level = std::max(std::min(selected, ReachedLevel() - 1), 1);
  // The board of a level opens once the player has a score there, which a new player has nowhere. Only a board that
  // opens moves the current level, so a level without one leaves the map's next layout as it was.
  if (!fsm.IsLevelScoreAvalible(level)) return TellDataIsNotAvailable();
  GameConstants::currLevel = level;
  // The board of the reached level would be empty, so it shows the last one won; the map comes back to the level the
  // player was on, not to that one.
  if (level == selected) UtilityPlayerPrefs::MainMenuLevelNo.Set(level);
  fsm.ChangeToLeaderboardState();
}

void UIMenu::OnClickBtnExit() { m_UIManager().ShowPage(EUIPageId::UIExit); }

void UIMenu::OnBrandImageClick() {
  Log::Info("On Brand Image Click");
  const CAllBrandingData& branding = m_GameFSM().m_AllBrandingData;
  if (branding.allowBranding && m_index < branding.m_lstOfBranding.size()) {
    RedirectManager::Open(branding.m_lstOfBranding[m_index].androidlink);
  }
}

void UIMenu::playEntryAnimation() { Log::Info("play Entry Animation "); }

void UIMenu::SubmitValue(const std::string& input) {
  const std::optional<int> level = ParseInt(input);
  if (!level || *level < 1) return;
  Log::Info("{}", input);
  m_GameFSM().m_playerData.m_LevelData.m_Level = *level;
  // The map is laid out again around the new level: with the selection outside the window, the next swipe would step
  // past the window's last node.
  GameConstants::currLevel = *level;
  setInitialCameraMove(false);
}

}  // namespace orbitra
