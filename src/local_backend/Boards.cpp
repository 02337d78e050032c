#include <algorithm>

#include "local_backend/Database.h"
#include "local_backend/Operations.h"
#include "local_backend/Refusal.h"

namespace orbitra::local_backend {
namespace {

constexpr int kMaxPageSize = 100;

/// The rows of a board, for the statistic ?1 and the caller ?2.
std::string BoardRows(BoardScope scope) {
  const std::string everyone = " FROM statistics WHERE name = ?1";
  if (scope == BoardScope::Everyone) return everyone;
  return everyone + " AND account IN (SELECT ?2 UNION SELECT friend FROM friends WHERE account = ?2)";
}

}  // namespace

GetLeaderboardResult BoardPage(const Context& context, const Account& caller, BoardScope scope,
                               const LeaderboardQuery& query) {
  int position = query.StartPosition.value_or(0);
  if (query.StatisticName.empty() || position < 0 || query.MaxResultsCount < 1) throw Refusal("no such page");

  const std::string sql =
      "SELECT account, value" + BoardRows(scope) + " ORDER BY value DESC, account LIMIT ?3 OFFSET ?4";
  Rows rows = context.database.Query(sql.c_str(), query.StatisticName, caller.Id(),
                                     std::min(query.MaxResultsCount, kMaxPageSize), position);
  GetLeaderboardResult page;
  while (rows.Next()) {
    const PlayerProfileModel profile = Account::ById(context.database, context.now, rows.Text(0))->Profile();
    page.Leaderboard.push_back({profile.PlayerId, profile.DisplayName, rows.Int(1), position++, profile});
  }
  return page;
}

GetLeaderboardResult BoardAround(const Context& context, const Account& caller, BoardScope scope,
                                 LeaderboardQuery query) {
  Rows own = context.database.Query("SELECT value FROM statistics WHERE name = ? AND account = ?", query.StatisticName,
                                    caller.Id());
  if (!own.Next()) return {};

  const std::string sql = "SELECT count(*)" + BoardRows(scope) + " AND value >= ?3 AND (value > ?3 OR account < ?2)";
  Rows ahead = context.database.Query(sql.c_str(), query.StatisticName, caller.Id(), own.Int(0));
  ahead.Next();
  query.StartPosition = std::max(0, ahead.Int(0) - std::clamp(query.MaxResultsCount, 1, kMaxPageSize) / 2);
  return BoardPage(context, caller, scope, query);
}

}  // namespace orbitra::local_backend
