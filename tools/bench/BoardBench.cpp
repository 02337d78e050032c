/*
 * Times two leaderboard requests against a local backend whose board is full of players. FillBoard
 * writes the accounts to a database in a temporary folder and hands back a session ticket;
 * MeasureBoards then opens the backend on that same file and sends each request repeatedly with
 * that ticket. The median time of each request is printed beside one shared target.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "local_backend/Account.h"
#include "local_backend/Database.h"
#include "local_backend/LocalBackend.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/services/BackendRecords.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::bench {
namespace {

constexpr int kPlayers = 100'000;
constexpr int kRequests = 21;
constexpr double kMostMilliseconds = 20;
constexpr int kPageSize = 100;
constexpr const char* kBoard = "G_L1";

/// Returns the ticket of the player who comes last, whose rank is the dearest to count.
std::string FillBoard(const Path& file, UnixTime now) {
  constexpr int kBestScore = 100'000;
  local_backend::Database database(file);
  // One transaction spans the whole filling, and it is committed before the return, so the backend
  // opened afterwards finds every row.
  local_backend::Transaction transaction(database);
  local_backend::Account::CreateTables(database);
  Random random(1);
  // Starts at 1 because the last player is added after the loop, which brings the total to exactly
  // `kPlayers`. The others score 2 or more, so a score of 1 is last without a tie.
  for (int player = 1; player < kPlayers; ++player) {
    local_backend::Account::Create(database, now).SetStatistic(kBoard, random.Range(2, kBestScore));
  }
  local_backend::Account last = local_backend::Account::Create(database, now);
  last.SetStatistic(kBoard, 1);
  std::string ticket = last.OpenSession().SessionTicket;
  transaction.Commit();
  return ticket;
}

}  // namespace

Status MeasureBoards(const BenchOptions& /*options*/) {
  const TemporaryFolder folder;
  const ManualClock clock;
  const Path file = folder.path() / "backend.sqlite";
  const std::string ticket = FillBoard(file, clock.Now());
  LocalBackend backend(file, {.key = RandomToken(TextCipher::kKeySize)}, clock);

  // The body is built once, outside the timed part, and the stopwatch is read before the answer is
  // searched, so only Handle is measured.
  const auto measure = [&](std::string_view name, const char* operation, int count) -> Status {
    const std::string body = DumpJson({{"StatisticName", kBoard}, {"StartPosition", 0}, {"MaxResultsCount", count}});
    std::vector<double> times;
    for (int request = 0; request < kRequests; ++request) {
      const Stopwatch stopwatch;
      const std::string answer = backend.Handle({operation, body, ticket});
      times.push_back(stopwatch.Milliseconds());
      // An answer without a ranked entry is an error or an empty board; its time would say nothing
      // about the ranking, so the measure stops with the answer as its reason.
      if (answer.find("\"Position\"") == std::string::npos) return Failure{answer};
    }
    PrintFigure(fmt::format("{} among {} players, median of {}", name, kPlayers, kRequests), Median(times), "ms",
                Target::AtMost(kMostMilliseconds));
    return kOk;
  };
  if (Status page = measure("A page of a board", GetLeaderboardRequest::kOperation, kPageSize); !page) return page;
  return measure("The last player's rank", GetLeaderboardAroundPlayerRequest::kOperation, 1);
}

}  // namespace orbitra::bench
