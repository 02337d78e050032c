#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "local_backend/Account.h"
#include "local_backend/TitleContent.h"
#include "platform/services/BackendTransport.h"

namespace orbitra {

/// The stand-in for the hosted backend: a JSON request in, a JSON answer out, on SQLite. It has the operations and
/// scripts that the game calls. A request is applied whole or not at all. Any thread may call it.
class LocalBackend {
 public:
  static constexpr std::size_t kMaxRequestSize = std::size_t{256} << 10;

  /// The database is opened by the first request; an empty path keeps it in memory. `gameFolder` is where the game
  /// that this backend serves from inside its own process keeps its files: when that folder cannot be written, the
  /// game keeps nothing of the run either, and the backend works on a copy of its database in memory rather than
  /// keep the game waiting for answers that it cannot give. A server has no such folder.
  LocalBackend(Path databaseFile, local_backend::TitleContent content, const Clock& clock, Path gameFolder = {});
  ~LocalBackend();

  /// While the database cannot be used every request is refused, and the game keeps its changes queued.
  std::string Handle(const BackendRequest& request);

 private:
  local_backend::Database& OpenDatabase();

  const Path databaseFile_;
  const Path gameFolder_;
  const local_backend::TitleContent content_;
  const Clock& clock_;
  std::mutex mutex_;
  std::unique_ptr<local_backend::Database> database_;
};

}  // namespace orbitra
