#include "backend/calls/BackendAccess.h"
#include "backend/sync/PlayerSync.h"
#include "backend/sync/ScriptReply.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/GameUIHandler.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "screens/menu/UIMenu.h"

namespace orbitra {
namespace {

/// Frames the details of a score upload that failed in the log.
constexpr std::string_view kScoreFailureRule = "==================================================";

/// The menu's leaderboard button shows its overlay, which tells this when it gives up, while the scores go up.
bool IsLeaderboardWaiting() {
  return GameUIHandler::instance->IsShowingLoaderwithCloseBtn(GameConstants::DataIsNotAvailable);
}

}  // namespace

void PlayerSync::UploadScores() {
  const std::vector<LevelDetails>& waiting = Store().offlineScoreData.m_ScoreData.levelDetailsList;
  if (waiting.empty() || !MaySend() || std::exchange(lanes_->isUploadingScore, true)) return;

  const LevelDetails result = waiting.front();
  const TextMap arguments{{"OD", CGameDataManager::GetEncryptedScoreData(result)},
                          {"ScoreData", ToJson(LevelDetails{.levelNo = result.levelNo, .score = result.score})}};
  const auto onFailure = [this](const BackendError& error) { UpdateScoreFailed(error); };
  // The script changes no holdings, so a reply that reports none is as good as any that can be read.
  const auto onUploaded = [this, result](const ExecuteCloudScriptResult& answer) {
    if (const auto reply = ReadScriptReply(answer); !reply) {
      return UpdateScoreFailed(BackendClient::Unreadable(reply.Error()));
    }
    OnScoreUploaded(result);
  };
  Backend().ExecuteCloudScript({"updateNewScore", ToJson(arguments)}, {&lanes_->requests, onUploaded},
                               {&lanes_->requests, onFailure});
}

void PlayerSync::UpdateScoreFailed(const BackendError& error) {
  lanes_->isUploadingScore = false;
  Log::Info("{}", kScoreFailureRule);
  Log::Info("{}", error.error);
  Log::Info("{}", ToJson(error.errorDetails));
  Log::Info("{}", error.errorMessage);
  Log::Info("{}", error.errorCode);
  Log::Info("{}", kScoreFailureRule);
  // The menu's leaderboard button would wait behind its overlay for an answer that has come. Any other wait, such as
  // the daily bonus's for the server's time, goes on.
  if (!IsLeaderboardWaiting()) return;
  GameUIHandler::instance->HideSimpleLoading();
  ShowToast(GameConstants::DataIsNotAvailable);
}

void PlayerSync::OnScoreUploaded(const LevelDetails& result) {
  Log::Info("=====Update score success==={}", ToJson(result));
  lanes_->isUploadingScore = false;
  SettleScore(result);
  if (!Store().offlineScoreData.m_ScoreData.levelDetailsList.empty()) return UploadScores();

  // The menu's leaderboard button waits behind this overlay for the last score. Another wait is not closed, and does
  // not open the board that nobody asked for.
  if (!IsLeaderboardWaiting()) return;
  GameUIHandler::instance->HideSimpleLoading();
  if (auto* menu = CUIManager::Instance().GetPage<UIMenu>(EUIPageId::UIMenu)) menu->OnClickBtnLeaderboard();
}

void PlayerSync::SettleScore(const LevelDetails& result) {
  CGameFSM::Instance().AddScoreToPlayerStatisticsData(
      {GameConstants::LevelStatisticName(result.levelNo), result.score});
  Store().RemoveLevel(result);
}

}  // namespace orbitra
