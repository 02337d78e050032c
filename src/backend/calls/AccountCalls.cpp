/*
 * Builds the backend requests that log a player in or change the account, and routes their
 * answers. Logins and account linking call the backend directly with their own handlers, while the
 * other changes go through the shared `Send` or `RunScript` with a success handler. The device and
 * Facebook logins store the player's id as the referral code and then hand the result to
 * `PlayFabManager`, which also hears of unlinking and deletion. The referral manager must
 * therefore exist by the time a login is answered.
 */
#include "backend/calls/AccountCalls.h"

#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/calls/UserDataCalls.h"
#include "backend/social/FacebookManager.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "engage/links/CReferralManager.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra {

// `info` lists what the answer should bring along; it is moved into the request, and none means
// that no extra data is asked for.
LoginRequest CPF_LoginWithDeviceID::DeviceLogin(std::optional<LoginInfoRequest> info) {
  return {.AndroidDeviceId = NetworkConstant::GetDeviceID(),
          .CreateAccount = true,
          .InfoRequestParameters = std::move(info)};
}

void CPF_LoginWithDeviceID::LoginWithDeviceID() {
  // Title data is limited to the one version key, while the other flags ask for the player's own
  // records.
  const LoginInfoRequest everything{.GetUserAccountInfo = true,
                                    .GetUserData = true,
                                    .GetTitleData = true,
                                    .TitleDataKeys = std::vector<std::string>{GameConstants::s_key_PlayfabVersion},
                                    .GetUserVirtualCurrency = true,
                                    .GetPlayerStatistics = true};
  const auto onSuccess = [this](const LoginResult& result) {
    Log::Info("Congratulation, you made your Login Successfull API Call Type is : {}", EnumName(m_Calltype));
    // The ids are stored before the manager is told, so that whatever it starts next already finds
    // them in place.
    PlayerDataHandler::playerData.guestPlayfabID = result.PlayFabId;
    CReferralManager::m_Instance->m_MyReferralCode = result.PlayFabId;
    PlayFabManager->PlayFabLoginSuccessfull(result);
  };
  Backend().Login(DeviceLogin(everything), {this, onSuccess}, Failing());
}

// The shared failure handling runs first; this override adds the call type and the full report to
// the log.
void CPF_LoginWithDeviceID::OnFailure(const BackendError& error) {
  CPlayFabBase::OnFailure(error);
  Log::Info("Something went Wrong with your API Call Type is : {}", EnumName(m_Calltype));
  Log::Error("{}", error.GenerateErrorReport());
}

void CPF_LoginWithFB::LoginWithFacebookID(const std::string& a_AccessToken, Callback<> onSuccess,
                                          BackendFailure onFailure) {
  // Passing false means that a Facebook identity without an account is not given one here;
  // `CreateFacebookAccount` is the path that makes it.
  Login(a_AccessToken, false, std::move(onSuccess), std::move(onFailure));
}

void CPF_LoginWithFB::CreateFacebookAccount(const std::string& a_AccessToken) { Login(a_AccessToken, true, {}, {}); }

// Both Facebook paths meet here and differ in `createAccount` and the callbacks. It asks for less
// than the device login, just account info and statistics, and does not itself write
// `guestPlayfabID`.
void CPF_LoginWithFB::Login(const std::string& token, bool createAccount, Callback<> onSuccess,
                            BackendFailure onFailure) {
  const auto succeed = [this, onSuccess](const LoginResult& result) {
    Log::Info("Playfab ID {}", result.PlayFabId);
    CReferralManager::m_Instance->m_MyReferralCode = result.PlayFabId;
    PlayFabManager->PlayFabFBLoginSuccessfull(result);
    onSuccess();
  };
  // The handlers capture copies of the callbacks, since the answer may come after this method has
  // returned.
  const auto fail = [this, onFailure](const BackendError& error) {
    OnFailure(error);
    onFailure(error);
  };
  Backend().Login({.AccessToken = token,
                   .CreateAccount = createAccount,
                   .InfoRequestParameters = LoginInfoRequest{.GetUserAccountInfo = true, .GetPlayerStatistics = true}},
                  {this, succeed}, {this, fail});
}

// Success is only logged: neither the profile nor the referral code is changed, and the manager is
// not told.
void CPF_LoginWithCustomID::LoginWithCustomID(const std::string& a_id) {
  const auto onSuccess = [](const LoginResult& result) {
    Log::Info("Get Player Profile Success Called {}", result.PlayFabId);
  };
  Backend().Login({.CustomId = a_id}, {this, onSuccess}, Failing());
}

// Either answer ends in `onDone`, after the log line or this object's own failure handling, so the
// caller can wait on it for both outcomes.
void CPF_LinkFBAccount::LinkFBAccount(const std::string& a_accessToken, Callback<bool> onDone) {
  const auto succeed = [onDone] {
    Log::Info("The social account is linked");
    onDone(true);
  };
  const auto fail = [this, onDone](const BackendError& error) {
    OnFailure(error);
    onDone(false);
  };
  Backend().Send(LinkFacebookAccountRequest{a_accessToken}, {this, succeed}, {this, fail});
}

void CPF_AddUsernamePassword::AddUsernamePassword(const std::string& a_email, const std::string& a_password,
                                                  const std::string& a_username) {
  Send(AddUsernamePasswordRequest{a_email, a_password, a_username},
       [] { Log::Info("Congratulation, UserName Added Successfully "); });
}

void CPF_UpdateUserTitleDisplayName::UpdateUserTitleDisplayName(const std::string& a_displayName) {
  // A held call returns before anything is logged or sent, and the caller is not told.
  if (IsHeldByDefaultWrite()) return;
  Log::Info(" Update User Title called ");
  Send(UpdateUserTitleDisplayNameRequest{{a_displayName}}, [] { Log::Info(" Update UserTitle DisplayName"); });
}

void CPF_UpdateAvatar::UpdateAvatar() {
  const PlayerData& profile = PlayerDataHandler::playerData;
  if (profile.loginType != LoginType::FB) return;
  // The picture address is made from the profile's Facebook id. An empty one ends the call, so the
  // avatar stored at the backend is not overwritten with nothing.
  const std::string url = FacebookManager::m_Instance->GetFbUserPicUrl(profile.facebookID, FBImageSize::SMALL);
  if (url.empty()) return;
  Log::Info("Playfab Update avatar URL Request");
  Send(UpdateAvatarUrlRequest{url}, [] { Log::Info("Successfully Updated User avatar"); });
}

// The base class's handling is deliberately not called, so a failed avatar update leaves just this
// line.
void CPF_UpdateAvatar::OnFailure(const BackendError&) { Log::Info("failed Updated User avatar"); }

// The request type also fixes the type of the answer through `Request::Result`, so a new identity
// needs only a case in the switch below. `identity` is used for the log alone, and must outlive
// the call because the handler keeps the pointer; string literals do.
template <class Request>
void CPF_UnlinkAccount::Unlink(const char* identity) {
  Send(Request{}, [this, identity](const typename Request::Result& answer) {
    Log::Info("unlink {} Player Success  :  {}", identity, ToJson(answer));
    PlayFabManager->PlayfabUnlinkAccountResponse(true);
  });
}

void CPF_UnlinkAccount::UnlinkAccount(LoginType a_LoginType) {
  switch (a_LoginType) {
    // NONE shares the guest's path, so a player with no recorded login type has the Android device
    // unlinked.
    case LoginType::NONE:
    case LoginType::GUEST:
      return Unlink<UnlinkAndroidDeviceIDRequest>("android Device");
    case LoginType::FB:
      return Unlink<UnlinkFacebookAccountRequest>("fb");
    case LoginType::APPLE:
      return Unlink<UnlinkAppleRequest>("Apple account");
    case LoginType::GOOGLE:
      return Unlink<UnlinkGoogleAccountRequest>("google");
  }
}

void CPF_DeleteUser::DeletePlayer() {
  RunScript({.FunctionName = "DeletePlayer", .GeneratePlayStreamEvent = true},
            [this](const ExecuteCloudScriptResult& result) {
              Log::Info("Delete Player Success  :  {}", ToJson(result));
              // Credentials are forgotten only once the script has answered with success, so a
              // failed request leaves the player able to log in. They go before the manager is
              // told, so that its next steps do not start with those of the deleted account.
              Backend().ForgetAllCredentials();
              PlayFabManager->DeletePlayerResponse();
            });
}

}  // namespace orbitra
