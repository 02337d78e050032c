/*
 * Sends the offline store's deltas and progress as one balance request with plain numbers. The
 * answer comes back through the state machine, which passes it on to be settled or logs the
 * failure.
 */
#include "backend/sync/PlayerSync.h"
#include "backend/sync/ScriptReply.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

/// The offline record's deltas and progress as they stand, without a digit string.
struct OfflineDataArguments {
  int coin = 0;
  std::string LevelData;
  int kaboom = 0;
  int slowtime = 0;
  int tutorialFlag = 0;
  int sessionCounter = 0;
  ORBITRA_RECORD(coin, LevelData, kaboom, slowtime, tutorialFlag, sessionCounter)
};

}  // namespace

// The backlog is checked first, so an empty store never claims the lane, which is freed only
// through the request.
void PlayerSync::SendOfflineData() {
  if (!HasBacklog() || !ClaimBalanceLane()) return;
  Log::Info("===============UpdateOfflineData==================");
  OffLineData sent;
  const OffLineData& waiting = Store().offLineData;
  // Only what the request carries may leave the store when it is answered.
  sent.coins = waiting.coins;
  sent.kaboom = waiting.kaboom;
  sent.slowtime = waiting.slowtime;
  sent.TutorialFlag = waiting.TutorialFlag;
  sent.sessionCounter = waiting.sessionCounter;
  sent.m_LevelData = waiting.m_LevelData;
  // Video counters, owned cannons and the referral count are left out, since they go as user-data
  // writes of their own.
  const OfflineDataArguments arguments{sent.coins,    ToJson(sent.m_LevelData), sent.kaboom,
                                       sent.slowtime, sent.TutorialFlag,        sent.sessionCounter};
  // The callback holds its own copy because the store can change before the answer: with 50 coins
  // sent and 20 earned meanwhile, 50 are settled and 20 still wait.
  SendChange(
      {"UpdateOfflineData", ToJson(arguments)}, sent,
      [sent](const CUserInventoryResponse& reply) { CGameFSM::Instance().UpdateUserOfflineDataSuccess(sent, reply); },
      [](const BackendError& error) { CGameFSM::Instance().UpdateUserOfflineDataFailure(error); });
}

void CGameFSM::UpdateUserOfflineDataSuccess(const OffLineData& sent, const CUserInventoryResponse& reply) {
  m_Sync->Settle(sent, reply);
}

// Nothing is taken out of the store here, so the same deltas remain for a later replay.
void CGameFSM::UpdateUserOfflineDataFailure(const BackendError& error) {
  Log::Info("Cloud script error callback  : {}", error.GenerateErrorReport());
}

}  // namespace orbitra
