#pragma once

#include <sys/types.h>

#include <string>

#include "platform/storage/Files.h"

namespace orbitra {

/// A running `orbitra-backend` with a fresh database, on a free port.
class BackendServer {
 public:
  /// Without a folder it serves the game's own content.
  explicit BackendServer(const std::string& contentKey, const Path& contentFolder = {});
  ~BackendServer();

  const std::string& Url() const { return url_; }

 private:
  TemporaryFolder folder_;
  pid_t process_ = 0;
  std::string url_;
};

}  // namespace orbitra
