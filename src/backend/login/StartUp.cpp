/*
 * Decides at start whether the player sees the login page or goes on to loading, and then logs in
 * or fills the game from local files. The login files on disk make the first choice, the internet
 * check the second. Online, a timer stands behind each guest login; offline, a short wait ends in
 * OnAllPlayfabDataLoaded.
 */
#include "backend/login/LoginManager.h"
#include "core/data/CompressionHandler.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/data/SaveJsonFile.h"
#include "core/services/AppController.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "core/states/CGameState.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

constexpr float kOfflineStartSeconds = 2;
constexpr float kServerPatienceSeconds = 8;

}  // namespace

bool CGameFSM::HasLoggedInBefore() {
  return SaveJsonFile::FileExist(GameConstants::s_DeviceLoginFileName) ||
         SaveJsonFile::FileExist(GameConstants::s_FacebookLoginFileName);
}

// A device or Facebook login file leads to loading, no login file at all to the login page. With
// only the offline file, the player goes on to loading as well, but that file is deleted first.
void CGameFSM::CheckLoginState() {
  hasLeftStartUp_ = false;
  if (HasLoggedInBefore()) return ChangeToLoadingState();
  if (!SaveJsonFile::FileExist(GameConstants::s_OL_Login)) return ChangeToLoginState();
  SaveJsonFile::DeleteFile(GameConstants::s_OL_Login);
  ChangeToLoadingState();
}

void CLoadingState::GetLoginDetails() {
  const bool isKnown = CGameFSM::HasLoggedInBefore();
  if (Utility::IsInternetAvailable(true)) {
    m_fsm->OnGuestClick(!isKnown);
    // Facebook comes on top of the guest login. Since the file exists, OnFacebookLoginClick skips
    // FBLogin and goes straight to OnFBLoginSuccess.
    if (SaveJsonFile::FileExist(GameConstants::s_FacebookLoginFileName)) m_fsm->OnFacebookLoginClick();
    return;
  }
  if (isKnown) {
    Log::Info("No Internet But Already Login With Playfab");
    m_fsm->SetOfflineTitleData();
    m_fsm->SetOfflineAlreadyLogin();
  } else {
    Log::Info("No Internet At For New User");
    m_fsm->CreateOfflineLogin();
  }
  m_fsm->WaitAndLoadScene();
}

void CGameFSM::OnGuestClick(bool isNewUser) {
  if (Utility::IsInternetAvailable(true)) {
    // A known player's local data is put in place before the login is sent, so the game has it
    // while the answer is awaited.
    if (!isNewUser) {
      SetOfflineTitleData();
      SetOfflineAlreadyLogin();
    }
    m_APPController->loginManager->Login();
  }
  // Armed without internet too, where no login is sent: after 8 seconds WaitServerResponse moves
  // on, with an offline login if there is no player record.
  AwaitServerResponse();
}

// Each login arms one more; the first to fire moves on, and the data-loaded step cancels them all.
void CGameFSM::AwaitServerResponse() { CallAfter(kServerPatienceSeconds, &CGameFSM::WaitServerResponse); }

void CGameFSM::WaitServerResponse() {
  if (!hasPlayerRecord_) CreateOfflineLogin();
  CheckForNextScene();
}

void CGameFSM::OnFacebookLoginClick() {
  if (!SaveJsonFile::FileExist(GameConstants::s_FacebookLoginFileName)) return m_APPController->loginManager->FBLogin();
  OnFBLoginSuccess();
}

void CGameFSM::OnFBLoginSuccess() { m_APPController->loginManager->FacebookLogin(GameConstants::s_Facebooktoken); }

void CGameFSM::createFBLogin() { m_APPController->loginManager->createFBLogin(GameConstants::s_Facebooktoken); }

void CGameFSM::SetOfflineAlreadyLogin() {
  if (SaveJsonFile::FileExist(GameConstants::s_LTD_PlayerData)) {
    SetLTDPlayerData();
  } else {
    SetOfflinePlayerData();
  }
}

void CGameFSM::CreateOfflineLogin() {
  // An existing offline login is kept as it is, so repeated calls write the file once and only
  // load the data again.
  if (!SaveJsonFile::FileExist(GameConstants::s_OL_Login)) {
    const LoginResult login{
        .PlayFabId = NetworkConstant::GetDeviceID(), .SessionTicket = "offline", .NewlyCreated = true};
    SaveJsonFile::SaveProtected(GameConstants::s_OL_Login, ToJson(login));
  }
  SetOfflineTitleData();
  SetOfflineAlreadyLogin();
}

void CGameFSM::WaitAndLoadScene() { StartRoutine(waitForSomeTime(kOfflineStartSeconds)); }

Routine CGameFSM::waitForSomeTime(float a_time) {
  co_await Seconds{a_time};
  Log::Info("==================OnAllPlayfabDataLoaded=================");
  OnAllPlayfabDataLoaded.Raise();
}

}  // namespace orbitra
