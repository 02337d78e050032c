/*
 * Takes the game from loaded data to its first scene, with a friend's invitation dealt with on the
 * way. Once the server data is in, the referral state is checked and listeners are told that
 * loading is done. CheckForAnyReferral either moves on at once or waits for a redemption, whose
 * success and failure both pass through EndRedemption. From there CheckForNextScene chooses
 * between menu and play, and its guard lets the start-up be left only once.
 */
#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/LevelManager.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/TimeManagement.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/links/CReferralManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "play/levels/ScoreHandler.h"
#include "screens/menu/UIMenu.h"

namespace orbitra {
namespace {

bool HasFriendCode() { return !CReferralManager::FriendCode.Get().empty(); }

}  // namespace

void CGameFSM::OnAllServerDataLoaded() {
  // The data has arrived, so the waiting call must not fire any more.
  CancelCalls(&CGameFSM::WaitServerResponse);
  if (HasFriendCode()) {
    CheckReferralGame();
  } else if (m_playerData.m_ReferalFlag == 0) {
    m_playerData.m_ReferalFlag = 1;
    UpdateREFlag();
  }
  if (Utility::IsInternetAvailable(true)) m_APPController->playfabHandler->GetServerTime();
  // Set before the event is raised, so that listeners already find it true.
  m_bAllDataLoaded = true;
  OnAllPlayfabDataLoaded.Raise();
}

void CGameFSM::OnGetTimeSuccess(UnixTime serverTime) {
  TimeManagement::Instance().SyncLocalTime(serverTime);
  // Set only after the clock is synchronised, so whoever sees the flag can rely on the server's
  // time.
  GameConstants::isGetServerTime = true;
  Log::Info("Current Date Time : {}", ToIso8601(TimeManagement::Instance().GetCurrentTime()));
}

void CGameFSM::CheckReferralGame() {
  // The check runs once for this object, however often the data is loaded again.
  if (std::exchange(isCheckReferralGameCalled, true)) return;
  const UserDataHnadler& store = *m_APPController->userDataHnadler;
  // With the stored flag set, nothing is redeemed here. At most an offline flag of 1 is copied to
  // the record and sent.
  if (store.GetREFlag()) {
    if (store.offLineData.m_ReferalFlag != 1) return;
    m_playerData.m_ReferalFlag = 1;
    return UpdateREFlag();
  }

  const bool ownsReward = store.CheckPropBuy(GameConstants::referPropId);
  // Without the reward, a count of 0 leads to redeeming the code, while a count of 1 clears the
  // code and grants the cannon. A player who already owns the reward only has the code and name
  // cleared.
  if (!ownsReward && m_playerData.m_RECount <= 0) return RedeemFriendCode();
  CReferralManager::FriendCode.Set("");
  CReferralManager::FriendName.Set("");
  if (!ownsReward) GrantCannon(GameConstants::referPropId);
}

// Only a logged-in client redeems. A request without a login could only fail, and the failure would clear the code, so
// the invitation would be lost for good; kept, it is redeemed after a later login.
void CGameFSM::RedeemFriendCode() {
  if (isRedeeming_ || !HasFriendCode() || !Backend().IsClientLoggedIn() || !Utility::IsInternetAvailable(true)) return;
  isRedeeming_ = true;
  m_APPController->playfabHandler->RedeemReferralCode();
}

void CGameFSM::CheckForAnyReferral() {
  if (m_playerData.m_TutorialFlag != 0) return CheckForNextScene();
  RedeemFriendCode();
  // The flag tells whether a request really went out. If none did, no answer will come to move the
  // game on, so it has to move on here.
  if (!isRedeeming_) return CheckForNextScene();
  AwaitServerResponse();
}

bool CGameFSM::IsReferralPending() const { return HasFriendCode() && !m_PlayGameOffline; }

void CGameFSM::OnRedeemReferralCodeCallbackSuccess(const ExecuteCloudScriptResult& result) {
  Log::Info("{} {}", result.FunctionResult, result.ExecutionTimeSeconds);
  GameConstants::isShowEarnRewardPageForReceiver = true;
  // The reward page opens at once only in the main menu; in other states just the flag above is
  // left set.
  if (CurrentStateEvent() == StateEvents::MAINMENU_STATE) {
    ChangeToReferAndEarnState(EUIPageId::EarnProp_Page);
    GameConstants::isShownREpopup = true;
  }
  EndRedemption();
}

// The error may be absent, and the redemption is ended all the same, so a start-up waiting for the
// answer is not left hanging.
void CGameFSM::OnRedeemReferralCodeCallbackFailure(const std::optional<BackendError>& error) {
  if (error) Log::Info("{} {}", error->error, error->errorMessage);
  EndRedemption();
}

void CGameFSM::OnRedeemReferralRewardCallbackSuccess(const ExecuteCloudScriptResult& result) {
  Log::Info("***********Receiver reward success*****");
  Log::Info("{}", result.ExecutionTimeSeconds);
}

// The code is cleared whatever the outcome, so it is not sent a second time. In offline play the
// scene is left as it is.
void CGameFSM::EndRedemption() {
  isRedeeming_ = false;
  CReferralManager::FriendCode.Set("");
  if (!m_PlayGameOffline) CheckForNextScene();
}

void CGameFSM::CheckForNextScene() {
  Log::Info("======================CheckForNextScene=======================");
  const StateEvents state = CurrentStateEvent();
  if (state == StateEvents::LOADING_STATE || state == StateEvents::LOGIN_STATE) {
    // Several paths lead here during the start-up; only the first may load a scene. Outside the
    // start-up states, a visible loading page is what permits the move.
    if (std::exchange(hasLeftStartUp_, true)) return;
  } else if (m_UIManager->IsPageOn(EUIPageId::LOADING_PAGE)) {
    m_UIManager->HidePage(EUIPageId::LOADING_PAGE);
  } else {
    return;
  }

  const bool startsInPlay = m_ServerConfigData.generalSettings.IsLoadGameScene == 1;
  // Outside the menu scene a scene is loaded. Inside it, the state changes to the main menu or the
  // play button's handler is run; without a menu page the latter does nothing.
  if (!IsCurrentSceneIsMenu()) return startsInPlay ? LoadGameScene() : LoadMenuScene();
  if (!startsInPlay) return ChangeToMainMenuState();
  if (auto* menu = m_UIManager->GetPage<UIMenu>(EUIPageId::UIMenu)) menu->OnClickBtnPlay();
}

void CGameFSM::LoadMenuScene() { Engine::Get().LoadScene(GameConstants::s_MenuScene); }

void CGameFSM::LoadGameScene() {
  const int level = m_playerData.m_LevelData.m_Level;
  // Levels count from 1 and the list from 0, so level 3 reads entry 2. Level 0, a level past the
  // end of the list or one without level data opens the menu instead. The range is tested first
  // because both lookups use level - 1.
  const bool isOnMap = level >= 1 && level <= std::ssize(menuMapLevelList);
  if (!isOnMap || !m_APPController->levelManager->GetLevelData(level - 1)) return LoadMenuScene();
  // The nature type and the cleared score are set before the game scene is loaded.
  GameConstants::natureType = menuMapLevelList[level - 1].m_nature;
  m_APPController->scoreHandler->ResetScore();
  Engine::Get().LoadScene(GameConstants::s_GameScene);
}

}  // namespace orbitra
