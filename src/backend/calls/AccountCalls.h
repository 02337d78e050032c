#pragma once

#include <string>

#include "backend/calls/CPlayFabBase.h"

/// The call objects that log in and that change the account itself.
namespace orbitra {

enum class LoginType;

class CPF_LoginWithDeviceID final : public CallObject<CPlayFabBase::CallType::LoginWithDeviceID> {
 public:
  /// Logs this device in, making its account if need be.
  static LoginRequest DeviceLogin(std::optional<LoginInfoRequest> info);

  /// The login that brings the player's data along.
  void LoginWithDeviceID();
  void OnFailure(const BackendError& error) override;
};

class CPF_LoginWithFB final : public CallObject<CPlayFabBase::CallType::LoginWithFB> {
 public:
  /// The callbacks run after this object's own steps.
  void LoginWithFacebookID(const std::string& a_AccessToken, Callback<> onSuccess, BackendFailure onFailure);
  void CreateFacebookAccount(const std::string& a_AccessToken);

 private:
  void Login(const std::string& token, bool createAccount, Callback<> onSuccess, BackendFailure onFailure);
};

class CPF_LoginWithCustomID final : public CallObject<CPlayFabBase::CallType::LoginWithCustomID> {
 public:
  void LoginWithCustomID(const std::string& a_id);
};

class CPF_LinkFBAccount final : public CallObject<CPlayFabBase::CallType::LinkFBAccount> {
 public:
  /// `onDone` hears whether the identity is now linked.
  void LinkFBAccount(const std::string& a_accessToken, Callback<bool> onDone);
};

class CPF_AddUsernamePassword final : public CallObject<CPlayFabBase::CallType::AddUsernamePassword> {
 public:
  void AddUsernamePassword(const std::string& a_email, const std::string& a_password, const std::string& a_username);
};

class CPF_UpdateUserTitleDisplayName final : public CallObject<CPlayFabBase::CallType::UpdateUserTitleDisplayName> {
 public:
  void UpdateUserTitleDisplayName(const std::string& a_displayName);
};

class CPF_UpdateAvatar final : public CallObject<CPlayFabBase::CallType::UpdateAvatar> {
 public:
  /// Only a social login has a picture to send.
  void UpdateAvatar();
  void OnFailure(const BackendError& error) override;
};

class CPF_UnlinkAccount final : public CallObject<CPlayFabBase::CallType::UnlinkAccount> {
 public:
  void UnlinkAccount(LoginType a_LoginType);

 private:
  template <class Request>
  void Unlink(const char* identity);
};

class CPF_DeleteUser final : public CallObject<CPlayFabBase::CallType::DeleteUser> {
 public:
  void DeletePlayer();
};

}  // namespace orbitra
