/*
 * Logs in with this device's identity by calling the backend directly, and takes the answers
 * itself. A missing connection and a refused login both end in CheckForInternet, which schedules
 * Login again, so the attempts form a loop that only a success leaves. Success stores the backend
 * id, settles the display name and saves the profile before it announces the login. The second
 * component sends the same request once and does nothing but log the answer.
 */
#include "backend/login/APIGuestLogin.h"

#include "backend/calls/AccountCalls.h"
#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayFabEvents.h"
#include "backend/calls/PlayfabHandler.h"
#include "core/data/PlayerData.h"
#include "core/services/Utility.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

constexpr float kRetrySeconds = 3;

// Account info and statistics are asked for along with the login because OnLoginSuccess reads both
// from the answer's payload.
LoginRequest StandAloneLogin() {
  return CPF_LoginWithDeviceID::DeviceLogin(LoginInfoRequest{.GetUserAccountInfo = true, .GetPlayerStatistics = true});
}

}  // namespace

void APIGuestLogin::Login() {
  if (!Utility::IsInternetAvailable(false)) return CheckForInternet();
  Log::Info("<color=red>----Guest login------</color>");
  Backend().Login(StandAloneLogin(), {this, &APIGuestLogin::OnLoginSuccess}, {this, &APIGuestLogin::OnLoginError});
}

void APIGuestLogin::CheckForInternet() {
  Log::Info("---No internet--");
  // Without this, two failures close together would leave two chains of retries running.
  CancelCalls(&APIGuestLogin::Login);
  CallAfter(kRetrySeconds, &APIGuestLogin::Login);
}

void APIGuestLogin::OnLoginError(const BackendError& /*error*/) {
  Log::Info("guest login failed");
  CheckForInternet();
}

void APIGuestLogin::OnLoginSuccess(const LoginResult& result) {
  Log::Info("Guest login success : {}", result.PlayFabId);
  PlayerData& profile = PlayerDataHandler::playerData;
  profile.PlayFabId = result.PlayFabId;
  if (result.NewlyCreated) {
    PlayFabEvents::NewlyCreatedUser();
  } else {
    const LoginInfoPayload& payload = *result.InfoResultPayload;
    if (!payload.PlayerStatistics.empty()) PlayFabEvents::GetPlayfabStatistics(payload.PlayerStatistics);
    // An account without a display name is given one. Otherwise the backend's name only fills an
    // empty local name; a local name that differs is kept.
    if (payload.AccountInfo.TitleInfo.DisplayName.empty()) {
      PlayfabHandler::Instance->UpdateUserName();
    } else if (profile.name.empty()) {
      profile.name = payload.AccountInfo.TitleInfo.DisplayName;
    }
  }
  PlayerDataHandler::SavePlayerData();
  PlayFabEvents::LoginSuccess();
}

void internetError::OnFirstFrame() {
  const auto onSuccess = [](const LoginResult& result) {
    Log::Info("Congratulation, you made your Login Successfull API Call Type is : {}", result.PlayFabId);
  };
  const auto onFailure = [](const BackendError& error) {
    Log::Info("Error : {}", error.error);
    Log::Info("Error Details : {}", ToJson(error.errorDetails));
    Log::Info("Something went Wrong with your API Call Type is : {}", error.GenerateErrorReport());
    Log::Error("{}", error.GenerateErrorReport());
  };
  Backend().Login(StandAloneLogin(), {this, onSuccess}, {this, onFailure});
}

}  // namespace orbitra
