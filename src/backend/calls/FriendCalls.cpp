/*
 * Redeems referral codes through backend scripts, and fetches the friend list and leaderboard
 * pages. A redemption reads the code from `CReferralManager`, sends it, and ends in a `CGameFSM`
 * continuation, also when the request fails, the script returns nothing or the items can't be
 * read. The friend list goes on to the hub, which logs it, while a leaderboard page stays in
 * `LBResult` until the next successful answer replaces it.
 */
#include "backend/calls/FriendCalls.h"

#include <fmt/format.h>

#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayfabHandler.h"
#include "core/states/CGameFSM.h"
#include "engage/links/CReferralManager.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

/// Frames each answer to a redemption in the log.
constexpr std::string_view kAnswerRule = "::::::::::::::::::::::::::::::::::::::::::::::::::::: ";
/// The status of an answer that came back whole.
constexpr int kScriptAnswered = 200;

}  // namespace

void CPF_RedeemReferralCode::RedeemReferralCode() {
  const std::string code = CReferralManager::FriendCode.Get();
  Log::Info("REDEEMING...  {}", code);
  const auto fail = [this](const BackendError& error) {
    // A script that failed on the backend still answers, with its error beside the result.
    if (error.code == kScriptAnswered) {
      Log::Info("{}", kAnswerRule);
      Log::Info("{} {}", error.error, error.errorMessage);
      Log::Error("{} -- {}", error.error, error.errorMessage);
    } else {
      OnFailure(error);
    }
    CGameFSM::Instance().OnRedeemReferralCodeCallbackFailure(error);
  };
  // Sent through `Backend()` rather than `RunScript`, because a failure has to reach the state
  // machine too; `RunScript` would end in `OnFailure` alone.
  Backend().ExecuteCloudScript({"RedeemReferral", ToJson(TextMap{{"referralCode", code}})},
                               {this, &CPF_RedeemReferralCode::OnRedeemed}, {this, fail});
}

void CPF_RedeemReferralCode::OnRedeemed(const ExecuteCloudScriptResult& result) {
  Log::Info("{}", kAnswerRule);
  // The script gave nothing back: it failed on the backend.
  if (result.FunctionResult.empty()) return CGameFSM::Instance().OnRedeemReferralCodeCallbackFailure();
  Log::Info("{}", result.FunctionResult);
  Log::Info("Redeem Referral Code Callback :: {}", ToJson(result));
  Log::Info("{}", result.FunctionResult);
  const auto items = FromJson<std::vector<ItemInstance>>(result.FunctionResult);
  // An unreadable answer and an empty list both end as a failure and differ only in the log: `[]`
  // parses, but grants nothing.
  if (!items || items->empty()) {
    if (items) {
      Log::Info("No items granted.");
    } else {
      Log::Error("An error occured when attemtpting to deserialize the granted items.");
    }
    Log::Info("{}", kAnswerRule);
    return CGameFSM::Instance().OnRedeemReferralCodeCallbackFailure();
  }

  std::string names;
  for (const ItemInstance& item : *items) names += fmt::format("\t {} \n", item.DisplayName);
  Log::Info("SUCCESS!..................................\nYou Just Recieved:");
  Log::Info("{}", names);
  for (const ScriptLog& line : result.Logs) Log::Info("{}", line.Message);
  CGameFSM::Instance().OnRedeemReferralCodeCallbackSuccess(result);
  Log::Info("{}", kAnswerRule);
}

void CPF_RedeemReferralCode::RedeemReferralReceiverReward() {
  Log::Info("REDEEMING... Referral reward  ");
  // The doubled braces are fmt's escape for literal ones, so a count of 3 is sent as
  // {"RECount":3}.
  RunScript({"RedeemReferralReceiverReward_1",
             fmt::format(R"({{"RECount":{}}})", CGameFSM::Instance().m_playerData.m_RECount)},
            &PlayfabHandler::OnRedeemReferralRewardCallbackSuccess);
}

// Gives each field in `errorDetails` one line with its faults joined by commas. The base handler
// runs before the closing error line, so the kind of call and the full report are logged as well.
// A failed receiver reward ends here, without a call to `CGameFSM`.
void CPF_RedeemReferralCode::OnFailure(const BackendError& error) {
  const std::string status = fmt::format("HTTP:{}", error.code);
  const std::string kind = fmt::format("ERROR:{} -- {}", error.error, error.errorMessage);
  std::string details;
  for (const auto& [field, faults] : error.errorDetails) {
    details += fmt::format("{}: {} \n", field, fmt::join(faults, ", "));
  }
  Log::Info("{}", status);
  Log::Info("{}", kind);
  Log::Info("");
  CPlayFabBase::OnFailure(error);
  Log::Error("{}\n {}\n {}\n", status, kind, details);
}

void CPF_GetFriendListFB::GetFacebookFriendList() {
  Log::Info("Get Facebook Friend List ");
  Send(GetFriendsListRequest{}, [](const GetFriendsListResult& result) {
    Log::Info("Friends Count {}", result.Friends.size());
    for (const FriendInfo& entry : result.Friends) {
      // Entries without a username are left out of the log, but they are counted above and handed
      // on below.
      if (!entry.Username.empty()) Log::Info("{}", entry.Username);
    }
    PlayfabHandler::OnFBFriendsSuccess(result);
  });
}

void CPF_GetLeaderboard::GetLeaderboard(int a_startPosition, const std::string& a_statisticName,
                                        int a_maxResultsCount) {
  Log::Info("GetLeaderboard Called..");
  // The request takes the board's name first, unlike this method's parameters. With the defaults
  // it asks for at most 20 entries of `HighScore` from position 0.
  Send(GetLeaderboardRequest{{a_statisticName, a_startPosition, a_maxResultsCount}},
       [this](const GetLeaderboardResult& result) {
         Log::Info("Congratulation, Leaderboard fetch Successfully ");
         for (const auto& entry : result.Leaderboard) Log::Info("{} : {}", entry.DisplayName, entry.StatValue);
         LBResult = result;
       });
}

}  // namespace orbitra
