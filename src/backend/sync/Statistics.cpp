/*
 * Keeps the player's statistics in memory and starts the upload of waiting scores. Replies to
 * GetPlayerStats and settled uploads both end in m_PlayerStatisticsData, where a level's score can
 * rise but not fall. GetLevelScore reads that list together with the offline store, so a score
 * counts before the backend has acknowledged it. ScoreUpdate feeds the store, then hands over to
 * PlayerSync.
 */
#include <algorithm>

#include "backend/calls/BackendAccess.h"
#include "backend/sync/PlayerSync.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {

// The pointer leads into m_PlayerStatisticsData, so it must not be kept across
// UpdatePlaerStatistic, which may append to that list.
const StatisticValue* CGameFSM::FindStatistic(std::string_view name) const {
  const auto found = std::ranges::find(m_PlayerStatisticsData, name, &StatisticValue::StatisticName);
  return found == m_PlayerStatisticsData.end() ? nullptr : &*found;
}

int CGameFSM::GetLevelScore(std::string_view name) const {
  const StatisticValue* acknowledged = FindStatistic(name);
  // A missing or negative entry counts as 0. With 300 acknowledged and 450 waiting for the same
  // level, the result is 450.
  int best = acknowledged == nullptr ? 0 : std::max(acknowledged->Value, 0);
  for (const LevelDetails& waiting : m_APPController->userDataHnadler->offlineScoreData.m_ScoreData.levelDetailsList) {
    if (GameConstants::LevelStatisticName(waiting.levelNo) == name) best = std::max(best, waiting.score);
  }
  return best;
}

bool CGameFSM::IsLevelScoreAvalible(int level) const {
  Log::Info("LB Level No : {}", level);
  return FindStatistic(GameConstants::LevelStatisticName(level)) != nullptr;
}

void CGameFSM::AddScoreToPlayerStatisticsData(const StatisticValue& entry) {
  const StatisticValue* held = FindStatistic(entry.StatisticName);
  // With 500 held, an entry of 400 changes nothing, while a level without an entry gets one even
  // for a score of 0.
  if (held == nullptr || held->Value < entry.Value) UpdatePlaerStatistic(entry.StatisticName, entry.Value);
}

// Overwrites whatever is held, even with a lower value, so level scores go through
// AddScoreToPlayerStatisticsData instead.
void CGameFSM::UpdatePlaerStatistic(const std::string& name, int score) {
  if (FindStatistic(name) == nullptr) m_PlayerStatisticsData.push_back({name});
  for (StatisticValue& entry : m_PlayerStatisticsData) {
    if (entry.StatisticName == name) entry.Value = score;
  }
}

void CGameFSM::GetPlayerStats() {
  if (!RequireLogin()) return;
  Log::Info("*******GetPlayerStats request*******");
  const auto fail = [] { Log::Info("=======GetPlayerStatsFailure====="); };
  const auto succeed = [this, fail](const ExecuteCloudScriptResult& result) {
    Log::Info("{}", result.FunctionResult);
    const auto stats = FromJson<AllPlayerStats>(result.FunctionResult);
    // An unreadable reply, or one without statistics, leaves both the flag and the held list as
    // they were.
    if (!stats || !stats->Statistics) return fail();
    GameConstants::m_IsGetPlayerStats = false;
    Log::Info("Count  :  {}", stats->Statistics->size());
    // The reply may have left the backend before a score upload that has since been answered: a best score is never
    // taken back.
    for (const StatisticValue& entry : *stats->Statistics) {
      if (entry.StatisticName.starts_with(GameConstants::preLevelName)) {
        AddScoreToPlayerStatisticsData(entry);
      } else {
        UpdatePlaerStatistic(entry.StatisticName, entry.Value);
      }
    }
  };
  Backend().ExecuteCloudScript({"GetAllPlayerStats"}, {this, succeed}, {this, fail});
}

void CGameFSM::GetAllLeaderboard() {
  Backend().ExecuteCloudScript(
      {"GetAllLeaderboard", R"({"entry":50})", true}, {},
      {this, [](const BackendError& error) { Log::Info("Error : {}", error.GenerateErrorReport()); }});
}

// The list in memory is the one to go by: every change of it is saved at once, and reading the file back would lose a
// score whose save failed.
void UserDataHnadler::CheckOfflineScoreData() {
  Log::Info(":::::::::::::::::::::: CheckOfflineScoreData Called :::::::::::::::::::::: ");
  const std::size_t waiting =
      AppController::Instance().userDataHnadler->offlineScoreData.m_ScoreData.levelDetailsList.size();
  if (waiting == 0) return Log::Info("offlineScoreData.levelDetailsList Count is 000000 ");
  Log::Info("offlineScoreData.levelDetailsList Count is {}", waiting);
  // One call is enough for the whole list, since each successful upload starts the next.
  CGameFSM::Instance().m_Sync->UploadScores();
}

void UserDataHnadler::ScoreUpdate(LevelDetails result) {
  // Must come before the check, because the upload takes its score from the stored list, not from
  // this argument.
  SetOffLineScore(result);
  CheckOfflineScoreData();
}

}  // namespace orbitra
