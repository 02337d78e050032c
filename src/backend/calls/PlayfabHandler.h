#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/calls/CPlayFabBase.h"
#include "core/data/CPlayerData.h"
#include "platform/scene/Routine.h"

namespace orbitra {

class APICloudScript;
enum class LeaderboardType;

/// The backend hub: it finds the call objects by their kind and offers the backend's operations to the rest of the
/// game. Every operation returns at once, and a failure is only logged unless its comment says more.
///
/// Coins, power-ups, cannons and progress are changed through `CGameFSM`, never here: it keeps them until they arrive.
class PlayfabHandler final : public Component {
 public:
  static inline Ref<PlayfabHandler> Instance;

  // ---- The registry and the operations: backend/calls/PlayfabHandler.cpp

  void AddPlayFabCall(CPlayFabBase& a_call);
  /// The first that registered, or none.
  CPlayFabBase* GetPlayfabCallByType(CPlayFabBase::CallType a_type) const;
  /// For a call object that the start scene is known to hold.
  template <class T>
  T& Call() const {
    return *Ref<T>(dynamic_cast<T*>(GetPlayfabCallByType(T::kCallType)));
  }

  void SendPlayerProfileIDToServer(int a_PlayerProfileId);
  /// A wait of a few seconds after a note in the log that the network is gone, with nothing after it.
  static Routine CheckForInternet();
  /// Sets the streak day in `GameConstants`, then calls back; after a failure it does neither.
  void GetDailyBonus(Callback<> onSuccess);
  /// The own entry and one page arrive apart, through `APILeaderboardDataHandler::OnLeaderboardDataLoaded`.
  void GetLBData(bool isFaceBookFriends, LeaderboardType _leaderboardType, const std::string& _key, int startPosition,
                 int maxLimit) const;
  void RedeemReferralCode() const;
  void RedeemReferralRewardForReceiver() const;
  void GetServerTime() const;
  void SetPlayerData(TextMap a_key, std::vector<CPlayerData::DataType> _dataTypes) const;
  void SetPlayerData(const std::string& a_key, const std::string& a_value, CPlayerData::DataType a_type) const;
  void SetPlayerData(const std::string& a_key, const std::string& a_value) const;
  void GetGameTitleDataWithKey(std::vector<std::string> a_keys, Callback<const GetTitleDataResult&> a_result) const;
  void PurchaseItem(const PurchaseItemRequest& request) const;
  /// The account-delete page hears of the success of these two.
  void UnlinkAccount() const;
  void DeletePlayer() const;
  void UpdateAvtar() const;

  void UpdateAllPlayerStatisticsData() const;
  void GetPlayerData() const;
  void GetPlayerProfileWithPlayFab() const;
  void GetGameTitleData() const;
  void GetGameTitleNewsData() const;
  void GetGameCatlogData() const;
  void GetUserInventory() const;
  void AddUserVirtualCurrency(const std::string& a_virtualCurrency, int a_price) const;
  void GetFBFriendList() const;
  void GetFacebookFriends();
  void UpdateScore(float score) const;
  static void ShowNetworkErrorPopup(CPlayFabBase::CallType _calltype);

  static void OnSetPlayerDataSuccess();
  static void OnRedeemReferralRewardCallbackSuccess(const ExecuteCloudScriptResult& result);
  /// Logs the new balance. The call object's line and the state machine's would be this one again: the answer is logged
  /// once, here, and goes no further.
  static void AddUserVirtualCurrencySuccess(const ModifyUserVirtualCurrencyResult& result);
  static void OnFBFriendsSuccess(const GetFriendsListResult& result);
  static void PlayfabUnlinkAccountResponse(bool a_Response);
  static void DeletePlayerResponse();

  Ref<APICloudScript> aPICloudScript;

  // ---- Logins, names and the record of a new player: backend/login/HubLogin.cpp

  /// The device login, which loads the player's data.
  void LoginWithPlayFab() const;
  void LoginWithCustomIDWithPlayFab() const;
  void PlayFabLoginSuccessfull(const LoginResult& result) const;
  /// Hands the login to the state machine, which loads the player's data and the content with it.
  static void OnDeviceIDLoginSuccess(const LoginResult& result);
  void PlayFabFBLoginSuccessfull(const LoginResult& result) const;

  /// Names the player by the kind of login, and sends the name.
  void UpdateUserName() const;
  /// Sends the local profile's name.
  void SentPlayerNameToPlayfab() const;
  static std::string RemoveDigits(std::string text);

  /// A whole record as user data.
  static TextMap UserDataOf(const CPlayerData& player);
  void SetPlayerDefaultData() const;
  void SetFbtoGuestPlayerData(const CPlayerData& player) const;
  void SetPlayerDataForNewFBUser() const;
  void UpdateCoinForNewFbUser() const;
  static void OnCloudUpdatePlayerStatusForFbUserSuccess(const ExecuteCloudScriptResult& result);

  /// The account of `LoginWithCustomIDWithPlayFab`, from the settings.
  std::string m_CustomId;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  std::vector<Ref<CPlayFabBase>> m_ListOfPlayFabCalls;
};

}  // namespace orbitra
