#pragma once

#include <string>

#include "backend/calls/CPlayFabBase.h"

/// The call objects that concern other players.
namespace orbitra {

class CPF_RedeemReferralCode final : public CallObject<CPlayFabBase::CallType::ReferalCode> {
 public:
  /// Always ends in the state machine's success or failure continuation; only a grant of items is a success.
  void RedeemReferralCode();
  void RedeemReferralReceiverReward();
  void OnFailure(const BackendError& error) override;

 private:
  void OnRedeemed(const ExecuteCloudScriptResult& result);
};

class CPF_GetFriendListFB final : public CallObject<CPlayFabBase::CallType::GetFriendList> {
 public:
  void GetFacebookFriendList();
};

/// One bare page of a board. It shares its kind with `APILeaderboardDataHandler`, which must register first.
class CPF_GetLeaderboard final : public CallObject<CPlayFabBase::CallType::GetLeaderboard> {
 public:
  void GetLeaderboard(int a_startPosition = 0, const std::string& a_statisticName = "HighScore",
                      int a_maxResultsCount = 20);

  GetLeaderboardResult LBResult;
};

}  // namespace orbitra
