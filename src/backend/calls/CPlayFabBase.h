#pragma once

#include "platform/scene/Component.h"
#include "platform/services/BackendClient.h"

namespace orbitra {

class PlayfabHandler;

/// The kinds of call, by which the hub finds a call object. The values are those that the kinds have always had, so 19
/// stays unused.
enum class BackendCallType {
  None,
  LoginWithDeviceID,
  LoginWithEmailAddress,
  AddUsernamePassword,
  SetPlayerData,
  SetDefaultData,
  SetNewFBUserData,
  GetPlayerData,
  UpdatePlayerStats,
  GetPlayerStats,
  GetLeaderboard,
  GetTitleData,
  LinkFBAccount,
  UpdateUserTitleDisplayName,
  GetPlayerProfile,
  GetTime,
  LoginWithFB,
  LoginWithCustomID,
  GetCatalogItems,
  GetUserInventory = 20,
  PurchaseItem,
  AddUserVirtualCurrency,
  UpdateAvatar,
  ReferalCode,
  GetFriendList,
  GetTitleNewsData,
  SetFBtoGuest,
  SetAndGetUserInventoryFBtoGuest,
  GetPlayfabVersion,
  GetServerconfigData,
  DeleteUser,
  UnlinkAccount,
};

/// The base of the call objects. Each carries one kind of request to the backend and brings its answer back to the hub,
/// with which it registers when it is created. No request is retried.
class CPlayFabBase : public Component {
 public:
  using CallType = BackendCallType;

  explicit CPlayFabBase(CallType type) : m_Calltype(type) {}

  void Init();
  virtual void OnFailure(const BackendError& error);

  const CallType m_Calltype;
  Ref<PlayfabHandler> PlayFabManager;

 protected:
  /// Sends a request whose failure ends in `OnFailure`.
  template <class Request, class Function>
  void Send(const Request& request, Function onSuccess) {
    Client().Send(request, {this, std::move(onSuccess)}, Failing());
  }
  template <class Function>
  void RunScript(const ExecuteCloudScriptRequest& request, Function onSuccess) {
    Client().ExecuteCloudScript(request, {this, std::move(onSuccess)}, Failing());
  }
  BackendFailure Failing() { return {this, &CPlayFabBase::OnFailure}; }

 private:
  static BackendClient& Client();

  void OnCreate() override { Init(); }
};

/// A call object of a fixed kind, by which the hub finds it.
template <CPlayFabBase::CallType kKind>
class CallObject : public CPlayFabBase {
 public:
  static constexpr CallType kCallType = kKind;
  CallObject() : CPlayFabBase(kKind) {}
};

}  // namespace orbitra
