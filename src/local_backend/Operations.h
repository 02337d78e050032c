#pragma once

#include "local_backend/Account.h"
#include "local_backend/TitleContent.h"
#include "platform/services/BackendTransport.h"

namespace orbitra::local_backend {

/// What one request works with.
struct Context {
  Database& database;
  const TitleContent& content;
  UnixTime now;
};

/// Checks the ticket, carries the request out and returns the answer's "data". Throws a `Refusal`.
Json RunOperation(const Context& context, const BackendRequest& request);

/// Returns the script's result, and puts what it has to tell into `logs`. Throws a `ScriptFailure`. A script given a
/// "ChangeId" that the account has applied before only reports the holdings.
Json RunScript(const Context& context, Account& caller, const std::string& name, const Json& arguments,
               std::vector<ScriptLog>& logs);

/// Undoes the request like a `Refusal`, but is answered as a success that carries a script error.
struct ScriptFailure {
  std::string error;
  std::string message;
};

enum class BoardScope { Everyone, Friends };

/// Highest value first, equal values in the order of their ids. Only accounts that have the statistic are on a board.
GetLeaderboardResult BoardPage(const Context& context, const Account& caller, BoardScope scope,
                               const LeaderboardQuery& query);
GetLeaderboardResult BoardAround(const Context& context, const Account& caller, BoardScope scope,
                                 LeaderboardQuery query);

}  // namespace orbitra::local_backend
