/*
 * Picks a backend login by the stored login type and carries a social sign-in through to the
 * device login that loads the data. A sign-in runs from the sheet to OnSignedIn, which stores a
 * new identity and raises an event; the listener set in OnEnable then switches the login type and
 * logs in. FacebookLogin tries the token, links it to the device's account if it is unknown, and
 * tries once more. These paths end in FinishSocialLogin, which clears the flag that keeps a second
 * social login from starting.
 */
#include "backend/login/LoginManager.h"

#include "backend/calls/AccountCalls.h"
#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayFabEvents.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/social/FacebookManager.h"
#include "backend/social/SignInSheet.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/storage/Secrets.h"

namespace orbitra {
namespace {

constexpr std::size_t kTokenLength = 48;
constexpr std::size_t kUserIdLength = 16;

// Keeps the three copies of the token equal; an empty token clears them all. The profile is
// changed only in memory, so the caller has to save it afterwards, as OnSignedIn does directly and
// FacebookLogOut does through ResetData.
void KeepToken(const std::string& token) {
  PlayerDataHandler::playerData.fbAccessToken = GameConstants::s_Facebooktoken = token;
  UtilityPlayerPrefs::FBAcccessToken.Set(token);
}

}  // namespace

void LoginManager::OnEnable() {
  Listen(PlayFabEvents::OnLoginSuccess, [] { Log::Info("Login Successfull"); });
  Listen(FacebookManager::OnComplteFBLogin, &LoginManager::OnComplteFBLogin);
}

void LoginManager::Login() {
  Log::Info("PlayerDataHandler.GetPlayerData().loginType {}", EnumName(PlayerDataHandler::playerData.loginType));
  SilentPlayfabLogin();
}

void LoginManager::SilentPlayfabLogin() {
  const LoginType type = PlayerDataHandler::playerData.loginType;
  if (type == LoginType::FB) SilentFacebookLogin();
  if (type == LoginType::NONE || type == LoginType::GUEST) GuestLogin();
}

void LoginManager::GuestLogin() {
  CGameFSM::Instance().m_bAllDataLoaded = false;
  PlayerData& profile = PlayerDataHandler::playerData;
  // Both types become GUEST, so no earlier social type is left behind as the previous one.
  profile.loginType = profile.previousLoginType = LoginType::GUEST;
  PlayerDataHandler::SavePlayerData();
  apiGuestLogin->LoginWithDeviceID();
}

void LoginManager::SilentFacebookLogin() { FacebookLogin(PlayerDataHandler::playerData.fbAccessToken); }

void LoginManager::FacebookLogin(const std::string& a_token) {
  CGameFSM::Instance().m_bAllDataLoaded = false;
  // Tests and sets the flag in one step: a call made while a social login is under way is dropped,
  // and the login already running goes on to the device login.
  if (std::exchange(isSocialLoginUnderWay_, true)) return;
  // Only an unknown account leads to linking; any other failure goes straight on to the device
  // login. The token is captured by value because the reference may no longer be valid when the
  // answer comes.
  const auto onFailure = [this, a_token](const BackendError& error) {
    if (error.errorCode == BackendErrorCode::kAccountNotFound) return LinkAndRetry(a_token);
    FinishSocialLogin();
  };
  apiFacebookLogin->LoginWithFacebookID(a_token, {this, &LoginManager::FinishSocialLogin}, {this, onFailure});
}

// Runs as a chain: device login, link, social login again. The device login comes first because
// the link is made to the account that is logged in. A second failure finishes instead of linking
// again, so the chain cannot loop.
void LoginManager::LinkAndRetry(const std::string& token) {
  const auto onLinked = [this, token](bool isLinked) {
    if (!isLinked) return FinishSocialLogin();
    apiFacebookLogin->LoginWithFacebookID(token, {this, &LoginManager::FinishSocialLogin},
                                          {this, &LoginManager::FinishSocialLogin});
  };
  const auto link = [this, token, onLinked] {
    PlayfabHandler::Instance->Call<CPF_LinkFBAccount>().LinkFBAccount(token, {this, onLinked});
  };
  // No player info is asked for, since this login only serves the link and the one in
  // FinishSocialLogin loads the data.
  Backend().Login(CPF_LoginWithDeviceID::DeviceLogin(std::nullopt), {this, link},
                  {this, &LoginManager::FinishSocialLogin});
}

void LoginManager::FinishSocialLogin() {
  isSocialLoginUnderWay_ = false;
  PlayfabHandler::Instance->LoginWithPlayFab();
}

void LoginManager::createFBLogin(const std::string& a_token) { apiFacebookLogin->CreateFacebookAccount(a_token); }

void LoginManager::FBLogin() {
  signInSheet->Open({this, &LoginManager::OnSignedIn}, {this, [] { FacebookManager::OnCancelFBLogin.Raise(); }});
}

void LoginManager::OnSignedIn(const std::string& name) {
  // The identity is drawn, not derived from the name: knowing a player's name must not open their account.
  const std::string token = RandomToken(kTokenLength);
  KeepToken(token);
  PlayerDataHandler::playerData.facebookID = RandomToken(kUserIdLength);
  PlayerDataHandler::playerData.facebookName = name;
  PlayerDataHandler::SavePlayerData();
  // Raised last, because the listener reads the name, and the login that it starts reads the
  // token, from the profile filled above.
  FacebookManager::OnComplteFBLogin.Raise();
}

void LoginManager::OnComplteFBLogin() {
  // Has to come before the name is set, because the ResetData inside it clears the name.
  ThirdPartyLogin(LoginType::FB);
  // The account has its guest name by now, which would otherwise win over the one just given.
  PlayerDataHandler::playerData.name = PlayerDataHandler::playerData.facebookName;
  PlayerDataHandler::SavePlayerData();
  CGameFSM::Instance().AwaitServerResponse();
}

void LoginManager::OnAppleLoginComplete() {
  if (PlayerDataHandler::playerData.loginType == LoginType::FB) ResetData();
  ThirdPartyLogin(LoginType::APPLE);
}

void LoginManager::ThirdPartyLogin(LoginType type) {
  ResetData();
  PlayerData& profile = PlayerDataHandler::playerData;
  // Going from GUEST to FB leaves FB as the type and GUEST as the previous one. The type must be
  // in place before SilentPlayfabLogin, which chooses the login by it.
  profile.previousLoginType = std::exchange(profile.loginType, type);
  Log::Info("Current Login Type : {}", EnumName(type));
  PlayerDataHandler::SavePlayerData();
  SilentPlayfabLogin();
}

// The login type, the token and the Facebook id and name stay, so a login that follows can still
// use them.
void LoginManager::ResetData() {
  Log::Info("<color=red>-----------Reset data--------</color>");
  PlayerDataHandler::playerData.PlayFabId.clear();
  PlayerDataHandler::playerData.name.clear();
  PlayerDataHandler::SavePlayerData();
}

void LoginManager::FacebookLogOut() {
  KeepToken("");
  OnFBLogOut();
}

void LoginManager::OnFBLogOut() {
  Log::Info("======Facebook logout====");
  PlayerDataHandler::playerData.loginType = LoginType::GUEST;
  SaveJsonFile::DeleteFile(GameConstants::s_FacebookLoginFileName);
  CGameFSM::Instance().OnGuestClick(true);
  // Its save also writes the emptied token and the changed login type to the stored profile.
  ResetData();
}

}  // namespace orbitra
