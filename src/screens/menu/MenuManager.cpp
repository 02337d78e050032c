/*
 * Runs the menu scene from its first frame until it is left. The first frame either loads the game
 * scene directly, for a retry or after a win, or sets up cannons, pages, sounds and map, and then
 * the pop-ups, ads and login. The two paths are steered by flags in `GameConstants`, several of
 * which are reset once used, so the order of the steps matters.
 */
#include "screens/menu/MenuManager.h"

#include "backend/login/LoginManager.h"
#include "core/data/GameConstants.h"
#include "core/data/LevelManager.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Services.h"
#include "play/levels/ScoreHandler.h"
#include "screens/menu/CMenuMapManager.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {
namespace {

/// Long enough for the loading page to be drawn before the scene is built.
constexpr float kGameSceneDelay = 0.1f;
constexpr float kMenuSceneDelay = 1;
constexpr Vec3 kOutOfView{-100, 0, 0};

}  // namespace

void MenuManager::OnFirstFrame() {
  if (!TakeShortcut()) StartMenu();
}

bool MenuManager::TakeShortcut() {
  const CGameFSM& fsm = CGameFSM::Instance();
  // With 10 map records the last level that goes on is 8, since 9 is not below 10 - 1. A retry has
  // to meet none of these conditions.
  const bool goesOn = !GameConstants::isForceFullyMainMenu && GameConstants::isWin &&
                      GameConstants::currLevel < std::ssize(fsm.menuMapLevelList) - 1 &&
                      fsm.m_ServerConfigData.generalSettings.NextBtnMenuOrLevel == 1;
  // Cleared even when the shortcut fails, so one retry request serves a single start of the scene.
  const bool isRetry = std::exchange(GameConstants::isRetryGame, false);
  // Levels count from 1 and records from 0: level 5 asks for record 4, and level 0 gives -1, which
  // is refused.
  return (isRetry || goesOn) && GetLevelDataAndLoadScene(GameConstants::currLevel - 1);
}

bool MenuManager::GetLevelDataAndLoadScene(int a_currentLevel) {
  const CGameFSM& fsm = CGameFSM::Instance();
  const bool exists = a_currentLevel >= 0 && a_currentLevel < std::ssize(fsm.m_AllLevelData.AllLevel) &&
                      a_currentLevel < std::ssize(fsm.menuMapLevelList);
  // Nothing below has run when this returns false, so `isWin` has not been cleared here and can
  // still steer `ChooseFirstLevelShown`.
  if (!exists || !fsm.m_APPController->levelManager->GetLevelData(a_currentLevel)) return false;

  GameConstants::natureType = fsm.menuMapLevelList[a_currentLevel].m_nature;
  fsm.m_APPController->scoreHandler->ResetScore();
  Log::Info("Current Level no : {}", a_currentLevel);
  GameConstants::isWin = false;
  Engine::Get().LoadScene(GameConstants::s_GameScene);
  return true;
}

void MenuManager::StartMenu() {
  CGameFSM& fsm = CGameFSM::Instance();
  const bool isFirstStart = !std::exchange(GameConstants::isMenuLoaded, true);
  // Cleared only after `TakeShortcut` has read it, so a forced menu lasts for one visit.
  GameConstants::isForceFullyMainMenu = false;
  cannonsStore->LoadUnlockCannonLevelNo();
  if (isFirstStart) ChooseFirstLevelShown();
  cannonsStore->CheckPreviousLevelsForUnlockProps();
  OnMenuStart();
  m_MenuMapManager->LoadMenuMapData();

  if (isFirstStart) {
    // Only now, since a page cannot be shown before it is registered.
    AppController::CheckMaintenancePopup();
    AppController::CheckUpdate();
  } else {
    fsm.SyncOfflineData();
  }

  CheckReferandearnpop();
  AdMasterSettings::instance->RequestAllAds();
  if (!Services::Get().backend->IsClientLoggedIn() && Utility::IsInternetAvailable(true)) {
    fsm.m_APPController->loginManager->Login();
  }
}

void MenuManager::CheckReferandearnpop() {
  if (!GameConstants::isShowEarnRewardPageForReceiver || GameConstants::isShownREpopup) return;
  Log::Info("********isShowEarnRewardPageForReceiver***********");
  CGameFSM::Instance().ChangeToReferAndEarnState(EUIPageId::EarnProp_Page);
  GameConstants::isShownREpopup = true;
}

void MenuManager::ChooseFirstLevelShown() {
  int level = UtilityPlayerPrefs::MainMenuLevelNo.Get();
  // A stored 0 gives way to the player's own level, and a result of 1, or a win, to `currLevel`.
  // Stored 0 with player level 7 and no win shows 7; stored 1 with `currLevel` 3 shows 3.
  if (level == 0) level = CGameFSM::Instance().m_playerData.m_LevelData.m_Level;
  if (level == 1 || GameConstants::isWin) level = GameConstants::currLevel;
  UtilityPlayerPrefs::MainMenuLevelNo.Set(level);
  GameConstants::currLevel = level;
}

void MenuManager::OnMenuStart() {
  for (const Ref<CUIPage>& page : m_ScenePages) CUIManager::Instance().AddPageIntoList(page.Get(), page->m_pageID);
  MoveSharedPages(*uIManager_OverLey);
  AudioManager::instance().AddClips(clips);
  CGameFSM::Instance().ChangeToMainMenuState();
  EnableMenuEnvirnment();
  CGameFSM::PlayMusic(GameConstants::natureType, true);
}

void MenuManager::MoveSharedPages(Object& canvas) {
  // A page that is not listed is skipped. The local pose is kept, so a page has the same place
  // relative to either canvas.
  for (const EUIPageId id : {EUIPageId::FTUE_PAGE, EUIPageId::LOADING_PAGE}) {
    if (CUIPage* page = CUIManager::Instance().GetPageByID(id))
      page->GetObject().SetParent(canvas, Object::Keep::LocalPose);
  }
}

void MenuManager::OnDisable() {
  // Leaving through `LoadGameScene` has put them back already. Any other way out of the scene would otherwise take the
  // app's tutorial hints and loading page down with it.
  MoveSharedPages(*CGameFSM::Instance().CommonCanvas);
}

void MenuManager::EnableMenuEnvirnment() const {
  menuEnvirnment->SetActive(true);
  // The store is hidden by distance, not switched off as the map is.
  cannonsStore->GetObject().SetLocalPosition(kOutOfView);
  cannonsStore->ResetAllCannons();
}

void MenuManager::EnableCannonStoreEnvirnment() const {
  menuEnvirnment->SetActive(false);
  cannonsStore->GetObject().SetLocalPosition({});
}

void MenuManager::UnloadMainMenu() {
  CGameFSM::Instance().ChangeToLoadingState();
  // The counterpart of `OnMenuStart`: a page or a set of clips registered there has to be taken
  // out here too.
  for (const Ref<CUIPage>& page : m_ScenePages) CUIManager::Instance().RemovePageFromList(page.Get(), page->m_pageID);
  // Back before the scene goes, which would take them along. Nor is there a memory collection to run before the next
  // scene: this scene's objects are freed as it is unloaded.
  MoveSharedPages(*CGameFSM::Instance().CommonCanvas);
  AudioManager::instance().RemoveClips(clips);
}

void MenuManager::LoadGameScene() {
  UnloadMainMenu();
  // The callback captures nothing, so it does not rely on this object or its pages.
  CallAfter(kGameSceneDelay, [] { Engine::Get().LoadScene(GameConstants::s_GameScene); });
}

void MenuManager::LoadMainMenuScene() {
  UnloadMainMenu();
  CallAfter(kMenuSceneDelay, CGameFSM::LoadMenuScene);
}

void MenuManager::OnFrame(float /*frameSeconds*/) {
  CGameFSM& fsm = CGameFSM::Instance();
  if (!fsm.m_DebugBuild) return;
  const Input& input = Engine::Get().input;
  if (input.WasKeyReleased(Key::S) && fsm.m_PlayGameOffline) Log::Info("Call Back ground Sync");
  if (input.WasKeyReleased(Key::F)) fsm.OnFacebookLoginClick();
}

}  // namespace orbitra
