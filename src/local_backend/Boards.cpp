/*
 * Builds leaderboard pages from the statistics table, either from a given position or around the
 * caller. Both ways take their rows from BoardRows, which narrows the board to the caller and
 * friends when asked, and turn each row into an entry with a full profile. The order is value
 * descending, then account id; as ids are unique, ties have a fixed order and positions are
 * definite. Positions count from 0.
 */
#include <algorithm>

#include "local_backend/Database.h"
#include "local_backend/Operations.h"
#include "local_backend/Refusal.h"

namespace orbitra::local_backend {
namespace {

constexpr int kMaxPageSize = 100;

/// The rows of a board, for the statistic ?1 and the caller ?2.
std::string BoardRows(BoardScope scope) {
  // The text is spliced into larger queries, so ?1 and ?2 must keep their meaning there. The board
  // for everyone has no ?2, yet callers may still bind it, since SQLite numbers parameters up to
  // the highest one used.
  std::string everyone = " FROM statistics WHERE name = ?1";
  if (scope == BoardScope::Everyone) return everyone;
  return everyone + " AND account IN (SELECT ?2 UNION SELECT friend FROM friends WHERE account = ?2)";
}

/// One entry of a page.
PlayerLeaderboardEntry Entry(const Context& context, const std::string& id, int value, int position) {
  // The account is there because statistics rows refer to it and vanish with it. Each entry costs
  // several queries, which is one reason to keep pages short.
  const PlayerProfileModel profile = Account::ById(context.database, context.now, id)->Profile();
  return {profile.PlayerId, profile.DisplayName, value, position, profile};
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
  while (rows.Next()) page.Leaderboard.push_back(Entry(context, rows.Text(0), rows.Int(1), position++));
  return page;
}

GetLeaderboardResult BoardAround(const Context& context, const Account& caller, BoardScope scope,
                                 LeaderboardQuery query) {
  Rows own = context.database.Query("SELECT value FROM statistics WHERE name = ? AND account = ?", query.StatisticName,
                                    caller.Id());
  // A caller without a value on this board has no place in it, so the page stays empty.
  if (!own.Next()) return {};
  const int value = own.Int(0);
  const std::string rows = BoardRows(scope);

  // Two plain ranges of the board's index: a single condition with an OR in it has every row of the board tested.
  const std::string ahead = "SELECT (SELECT count(*)" + rows + " AND value > ?3) + (SELECT count(*)" + rows +
                            " AND value = ?3 AND account < ?2)";
  Rows counted = context.database.Query(ahead.c_str(), query.StatisticName, caller.Id(), value);
  counted.Next();
  const int rank = counted.Int(0);
  const int count = std::clamp(query.MaxResultsCount, 1, kMaxPageSize);
  // Places that cannot be filled ahead go to the rows behind. With a count of 10, rank 7 gives 5
  // ahead and 5 from the caller on; rank 2 gives 2 and 8. At least one place is always left for
  // the caller.
  const int before = std::min(rank, count / 2);

  // The neighbours are walked to from the caller's row, each stretch along the board's index: counting the rows off
  // from the top would take as long as the board is.
  using Row = std::pair<std::string, int>;
  // The limit is for the whole list, so a second stretch only fills what the first one left open.
  const auto take = [&](std::vector<Row>& into, const std::string& stretch, int limit) {
    if (std::ssize(into) >= limit) return;
    const std::string sql = "SELECT account, value" + rows + stretch + " LIMIT ?4";
    Rows found = context.database.Query(sql.c_str(), query.StatisticName, caller.Id(), value,
                                        limit - static_cast<int>(into.size()));
    while (found.Next()) into.emplace_back(found.Text(0), found.Int(1));
  };
  // Collected walking away from the caller: first ties with a smaller id, then higher values from
  // the lowest up. That is the board's order backwards, hence the reversed loop below.
  std::vector<Row> nearestAhead;
  take(nearestAhead, " AND value = ?3 AND account < ?2 ORDER BY account DESC", before);
  take(nearestAhead, " AND value > ?3 ORDER BY value, account DESC", before);
  std::vector<Row> fromCaller;
  take(fromCaller, " AND value = ?3 AND account >= ?2 ORDER BY account", count - before);
  take(fromCaller, " AND value < ?3 ORDER BY value DESC, account", count - before);

  GetLeaderboardResult page;
  // With rank 7 and 5 rows ahead the page starts at 2, which puts the caller at 7 again.
  int position = rank - static_cast<int>(nearestAhead.size());
  for (auto row = nearestAhead.rbegin(); row != nearestAhead.rend(); ++row) {
    page.Leaderboard.push_back(Entry(context, row->first, row->second, position++));
  }
  for (const auto& [id, score] : fromCaller) page.Leaderboard.push_back(Entry(context, id, score, position++));
  return page;
}

}  // namespace orbitra::local_backend
