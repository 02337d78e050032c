/*
 * Creates the backend services under the app controller's object and stores references to them on
 * the controller and on `CGameFSM`. The controller must therefore be set on `CGameFSM` before
 * `BuildBackendLink` runs. The request components share one `Calls` object below the PlayFab
 * service, including the two that the login manager uses.
 */
#include "app/Settings.h"
#include "backend/calls/APICloudScript.h"
#include "backend/calls/AccountCalls.h"
#include "backend/calls/FriendCalls.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/calls/TitleCalls.h"
#include "backend/calls/UserDataCalls.h"
#include "backend/login/LoginManager.h"
#include "backend/social/APILeaderboardDataHandler.h"
#include "backend/social/FacebookManager.h"
#include "backend/social/SignInSheet.h"
#include "backend/sync/PlayerSync.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "platform/ui/Layout.h"
#include "scenes/start/StartScene.h"
#include "store/rewards/DailyBonusHandler.h"

namespace orbitra {
namespace {

constexpr int kAvatarCount = 10;

}  // namespace

void BuildBackendLink(CGameFSM& fsm, const Settings& settings) {
  AppController& hub = *fsm.m_APPController;
  Object& services = hub.GetObject();

  auto& playfab = AddService<PlayfabHandler>(services);
  playfab.m_CustomId = settings.backend.customId;
  Object& calls = playfab.GetObject().AddChild("Calls");
  playfab.aPICloudScript = calls.Add<APICloudScript>();
  // These calls are added without keeping a reference here, unlike the cloud script above and the
  // two login calls below.
  AddEach<APILeaderboardDataHandler, CPF_LoginWithCustomID, CPF_LinkFBAccount, CPF_AddUsernamePassword,
          CPF_UpdateUserTitleDisplayName, CPF_UpdateAvatar, CPF_UnlinkAccount, CPF_DeleteUser, CPF_SetUserData,
          CPF_SetDefaultData, CPF_SetNewFbUser, CPF_GetUserData, CPF_GetPlayerProfile, CPF_GetPlayerStats,
          CPF_UpdatePlayerStats, CPF_GetTitleData, CPF_GetTitleNewsData, CPF_GetTime, CPF_GetCatlogItems,
          CPF_GetUserInventory, CPF_PurchaseItem, CPF_AddUserVirtualCurrency, CPF_RedeemReferralCode,
          CPF_GetFriendListFB>(calls);
  hub.playfabHandler = playfab;

  auto& login = AddService<LoginManager>(services);
  login.apiGuestLogin = calls.Add<CPF_LoginWithDeviceID>();
  login.apiFacebookLogin = calls.Add<CPF_LoginWithFB>();
  // The sheet belongs to the login service and not to a scene's canvas. The callback adds its
  // component and stores the reference.
  BuildLayout(login.GetObject(), "pages/SignInSheet",
              [&](Object& sheet) { login.signInSheet = sheet.Add<SignInSheet>(); });
  hub.loginManager = login;

  hub.facebookManager = AddService<FacebookManager>(services);
  hub.facebookManager->FB_IMAGE_API_PREFIX = settings.backend.pictureUrl;
  // Names run from `avatars/0` to `avatars/9`. They are appended to the list, so a picture's index
  // equals its number only if the list was empty before, and a second run would list each one
  // twice.
  for (int id = 0; id < kAvatarCount; ++id) fsm.m_ProfilePicPhotos.push_back("avatars/" + std::to_string(id));

  fsm.m_IsLoadLevelDataFromPlayFab = settings.backend.testLevels;
  fsm.m_Sync = AddService<PlayerSync>(services);
  AddService<DailyBonusHandler>(services);
}

}  // namespace orbitra
