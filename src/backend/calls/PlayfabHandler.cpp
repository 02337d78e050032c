/*
 * Routes the game's backend requests to the call object registered for their kind, and passes some
 * answers on to `CGameFSM` or a UI page. Call objects register through `AddPlayFabCall` as they
 * are created, and the forwarding methods find them with `Call`, so an object of the kind must be
 * registered before its operation is used. Some operations, such as the picture id and the daily
 * bonus, skip the registry and send through `Backend()` themselves. Answers arrive later, in
 * callbacks, so a caller can't rely on a result when the method returns.
 */
#include "backend/calls/PlayfabHandler.h"

#include <algorithm>

#include "backend/calls/APICloudScript.h"
#include "backend/calls/AccountCalls.h"
#include "backend/calls/BackendAccess.h"
#include "backend/calls/FriendCalls.h"
#include "backend/calls/PlayFabEvents.h"
#include "backend/calls/TitleCalls.h"
#include "backend/calls/UserDataCalls.h"
#include "backend/social/APILeaderboardDataHandler.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/pages/CUIManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "screens/system/CNetworkErrorPopup.h"
#include "screens/system/UIAccountDelete.h"

namespace orbitra {
namespace {

// The record inside the `DailyBonus` script's message. `nConsecutive` is optional so that an
// answer without a day can be told from day 0: the first is a failure, the second a valid streak.
struct Streak {
  std::optional<int> nConsecutive;
  int sameDay = 0;
  ORBITRA_RECORD(nConsecutive, sameDay)
};

// The result may be null, so both callers check it before they pass an answer on.
UIAccountDelete* AccountDeletePage() {
  return CUIManager::Instance().GetPage<UIAccountDelete>(EUIPageId::UIDeleteAccount);
}

}  // namespace

// Names a newly created player as soon as a login announces one. `OnDisable` ends the listening,
// so this has to run again each time the hub is enabled.
void PlayfabHandler::OnEnable() {
  Listen(PlayFabEvents::OnNewlyCreatedUser, [this] { UpdateUserName(); });
}

// Compares by address, so a repeated `Init` of the same object adds nothing. Two objects of one
// kind are both kept, and the earlier one wins the lookup.
void PlayfabHandler::AddPlayFabCall(CPlayFabBase& a_call) {
  if (std::ranges::count(m_ListOfPlayFabCalls, &a_call, &Ref<CPlayFabBase>::Get) == 0) {
    m_ListOfPlayFabCalls.emplace_back(a_call);
  }
}

CPlayFabBase* PlayfabHandler::GetPlayfabCallByType(CPlayFabBase::CallType a_type) const {
  for (const Ref<CPlayFabBase>& call : m_ListOfPlayFabCalls) {
    // An entry can be empty, so it is tested before its kind is read.
    if (call && call->m_Calltype == a_type) return call.Get();
  }
  return nullptr;
}

// Sends nothing unless both checks pass. The script gets a number, not text: picture 7 goes out as
// {"PicID":7}. The outcome is only logged.
void PlayfabHandler::SendPlayerProfileIDToServer(int a_PlayerProfileId) {
  if (!RequireLogin() || !Utility::CheckInternet(true)) return;
  Backend().ExecuteCloudScript({"updatePicId", fmt::format(R"({{"PicID":{}}})", a_PlayerProfileId)},
                               {this, [] { Log::Info("Update pic id Success"); }},
                               {this, [] { Log::Info("Update pic id Failed"); }});
}

Routine PlayfabHandler::CheckForInternet() {
  constexpr float kWaitSeconds = 5;
  Log::Info("---No internet-Get data-");
  co_await Seconds{kWaitSeconds};
}

void PlayfabHandler::GetDailyBonus(Callback<> onSuccess) {
  if (!RequireLogin()) return;
  // Serves both a request that fails and an answer that arrives but holds no usable streak, which
  // is why `succeed` captures it too.
  const auto fail = [](const BackendError& error) { Log::Info("GetDailyBonus Failed{}", error.GenerateErrorReport()); };
  const auto succeed = [onSuccess, fail](const ExecuteCloudScriptResult& result) {
    Log::Info("{}", result.FunctionResult);
    // Going on with the starting values would read as a new streak, and wipe the days claimed.
    const auto streak = ReadScriptMessage<Streak>(result);
    if (!streak || !streak->nConsecutive) return fail(BackendClient::Unreadable("no streak day"));
    // Day 0 is stored as day 1, while a later day such as 4 is stored as it is.
    GameConstants::nConsecutive = *streak->nConsecutive == 0 ? 1 : *streak->nConsecutive;
    GameConstants::sameDay = streak->sameDay;
    // Called last, so that the callback already finds both values in `GameConstants`.
    onSuccess();
  };
  Backend().ExecuteCloudScript({"DailyBonus"}, {this, succeed}, {this, fail});
}

// Asks twice, first for the player's own entry and then for a page. `startPosition` and `maxLimit`
// apply to the page alone.
void PlayfabHandler::GetLBData(bool isFaceBookFriends, LeaderboardType _leaderboardType, const std::string& _key,
                               int startPosition, int maxLimit) const {
  auto& boards = Call<APILeaderboardDataHandler>();
  if (isFaceBookFriends) {
    boards.GetSelfFBLeaderboard(_leaderboardType, _key);
    boards.GetFBFriendsLBData(_leaderboardType, _key, startPosition, maxLimit);
  } else {
    boards.GetSelfLeaderboard(_leaderboardType, _key);
    boards.GetAllPlayerLeaderboard(_leaderboardType, _key, startPosition, maxLimit);
  }
}

void PlayfabHandler::RedeemReferralCode() const { Call<CPF_RedeemReferralCode>().RedeemReferralCode(); }

void PlayfabHandler::RedeemReferralRewardForReceiver() const {
  Call<CPF_RedeemReferralCode>().RedeemReferralReceiverReward();
}

void PlayfabHandler::GetServerTime() const { Call<CPF_GetTime>().GetTime(); }

// The types name the parts of the record that this write covers, and should match the keys.
// `setUserData` reports each one to `CGameFSM` when the answer comes, as saved or as failed.
void PlayfabHandler::SetPlayerData(TextMap a_key, std::vector<CPlayerData::DataType> _dataTypes) const {
  Call<CPF_SetUserData>().setUserData(std::move(a_key), std::move(_dataTypes));
}

// Wraps one pair as a map and its type as a list of one, so the outcome is reported by type as
// above.
void PlayfabHandler::SetPlayerData(const std::string& a_key, const std::string& a_value,
                                   CPlayerData::DataType a_type) const {
  SetPlayerData(TextMap{{a_key, a_value}}, {a_type});
}

// Without a type, a success reaches `CGameFSM` through the plain `OnSetPlayerDataSuccess`, and a
// failure isn't reported by type.
void PlayfabHandler::SetPlayerData(const std::string& a_key, const std::string& a_value) const {
  Call<CPF_SetUserData>().setUserData(a_key, a_value);
}

void PlayfabHandler::GetGameTitleDataWithKey(std::vector<std::string> a_keys,
                                             Callback<const GetTitleDataResult&> a_result) const {
  Call<CPF_GetTitleData>().GetTitleDataWithKey(std::move(a_keys), std::move(a_result));
}

void PlayfabHandler::PurchaseItem(const PurchaseItemRequest& request) const {
  Call<CPF_PurchaseItem>().PurchaseItem(request);
}

void PlayfabHandler::UnlinkAccount() const {
  Call<CPF_UnlinkAccount>().UnlinkAccount(PlayerDataHandler::playerData.loginType);
}

void PlayfabHandler::DeletePlayer() const { Call<CPF_DeleteUser>().DeletePlayer(); }

void PlayfabHandler::UpdateAvtar() const { Call<CPF_UpdateAvatar>().UpdateAvatar(); }

// With no guest id, nothing is sent: the call object returns at once on an empty one.
void PlayfabHandler::UpdateAllPlayerStatisticsData() const {
  const std::string& guestId = PlayerDataHandler::playerData.guestPlayfabID;
  Log::Info("************UpdateAllPlayerStatisticsData***************{}", guestId);
  Call<CPF_UpdatePlayerStats>().UpdatePlayerStatswithCloudscript(guestId);
}

void PlayfabHandler::GetPlayerData() const { Call<CPF_GetUserData>().GetPlayerData(GameConstants::s_PlayFabID); }

void PlayfabHandler::GetPlayerProfileWithPlayFab() const {
  Call<CPF_GetPlayerProfile>().GetPlayerProfile(GameConstants::s_PlayFabID);
}

void PlayfabHandler::GetGameTitleData() const { Call<CPF_GetTitleData>().GetTitleData(); }

void PlayfabHandler::GetGameTitleNewsData() const { Call<CPF_GetTitleNewsData>().GetTitleNewsData(); }

void PlayfabHandler::GetGameCatlogData() const { Call<CPF_GetCatlogItems>().GetCatlogItem(); }

void PlayfabHandler::GetUserInventory() const { Call<CPF_GetUserInventory>().GetUserInventory(); }

void PlayfabHandler::AddUserVirtualCurrency(const std::string& a_virtualCurrency, int a_price) const {
  Call<CPF_AddUserVirtualCurrency>().AddUserVirtualCurrency(a_virtualCurrency, a_price);
}

void PlayfabHandler::GetFBFriendList() const {
  // `Call` relies on a registered object, so the kind is looked up first and a missing one ends in
  // a log line.
  if (GetPlayfabCallByType(CPF_GetFriendListFB::kCallType) == nullptr) return Log::Info("FB Call Is NULL");
  Call<CPF_GetFriendListFB>().GetFacebookFriendList();
}

// Unlike `GetFBFriendList`, this needs no registered call object. Its answer ends in the log, with
// one line for each friend.
void PlayfabHandler::GetFacebookFriends() {
  Log::Info("====Get friends request====");
  const auto succeed = [](const GetFriendsListResult& result) {
    Log::Info("====Get friends result ===={}", result.Friends.size());
    for (const FriendInfo& entry : result.Friends) {
      Log::Info("facebook name : {} , friend Playfab ID : {} ", entry.FacebookInfo.FullName, entry.FriendPlayFabId);
    }
  };
  const auto fail = [](const BackendError& error) {
    Log::Info("Error facebook friends API : {}", error.GenerateErrorReport());
  };
  Backend().Send(GetFriendsListRequest{.IncludeSteamFriends = false}, {this, succeed}, {this, fail});
}

// Goes to the script object directly rather than through the registry, so `aPICloudScript` must be
// set. The score counts for the level that `GameConstants` names at the time of the call.
void PlayfabHandler::UpdateScore(float score) const {
  aPICloudScript->UpdateScore(GameConstants::currLevelName, score);
}

// Leaves the kind of call on the popup page if there is one; otherwise only the log line remains.
void PlayfabHandler::ShowNetworkErrorPopup(CPlayFabBase::CallType _calltype) {
  Log::Info("**********ShowNetworkErrorPopup*****************{}", EnumName(_calltype));
  if (auto* page = CUIManager::Instance().GetPage<CNetworkErrorPopup>(EUIPageId::NETWORK_ERROR_POPUP)) {
    page->callType = _calltype;
  }
}

// The ending for writes that carry no data type, such as the default record and a single untyped
// key.
void PlayfabHandler::OnSetPlayerDataSuccess() {
  Log::Info("============OnSetPlayerDataSuccess================");
  CGameFSM::Instance().OnSetPlayerDataSuccess();
}

void PlayfabHandler::OnRedeemReferralRewardCallbackSuccess(const ExecuteCloudScriptResult& result) {
  CGameFSM::Instance().OnRedeemReferralRewardCallbackSuccess(result);
}

void PlayfabHandler::AddUserVirtualCurrencySuccess(const ModifyUserVirtualCurrencyResult& result) {
  Log::Info("{} {}", result.VirtualCurrency, result.Balance);
}

void PlayfabHandler::OnFBFriendsSuccess(const GetFriendsListResult& result) { Log::Info("{}", ToJson(result)); }

void PlayfabHandler::PlayfabUnlinkAccountResponse(bool a_Response) {
  if (UIAccountDelete* page = AccountDeletePage()) page->UnlinkCallBack(a_Response);
}

void PlayfabHandler::DeletePlayerResponse() {
  if (UIAccountDelete* page = AccountDeletePage()) page->DeletePlayerResponse();
}

}  // namespace orbitra
