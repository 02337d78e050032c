#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace orbitra {

class CPF_LoginWithDeviceID;
class CPF_LoginWithFB;
class SignInSheet;
enum class LoginType;
struct BackendError;

/// Turns a wish to log in into backend logins of the right kind, and keeps the profile's login type.
///
/// A social identity is linked to this device's account, so signing in and out never changes whose progress is played.
/// Every social login, whatever becomes of it, is followed by the device login, which loads the data.
class LoginManager final : public Component {
 public:
  /// By the stored login type.
  void Login();
  void GuestLogin();
  void SilentFacebookLogin();
  void FacebookLogin(const std::string& a_token);
  void createFBLogin(const std::string& a_token);

  /// Asks the player to sign in; ends in `FacebookManager::OnComplteFBLogin` or `OnCancelFBLogin`.
  void FBLogin();
  /// Ends in `CGameFSM::OnAllPlayfabDataLoaded`, or in the fallback when the backend is silent.
  void FacebookLogOut();

  void OnAppleLoginComplete();
  void ThirdPartyLogin(LoginType type);
  /// By the login type of the moment; a type that this game cannot log in with logs in nowhere.
  void SilentPlayfabLogin();
  /// Forgets the backend id and the name.
  static void ResetData();

  Ref<CPF_LoginWithDeviceID> apiGuestLogin;
  Ref<CPF_LoginWithFB> apiFacebookLogin;
  Ref<SignInSheet> signInSheet;

 private:
  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  void OnSignedIn(const std::string& name);
  void OnComplteFBLogin();
  void OnFBLogOut();
  void LinkAndRetry(const std::string& token);
  void FinishSocialLogin();

  bool isSocialLoginUnderWay_ = false;
};

}  // namespace orbitra
