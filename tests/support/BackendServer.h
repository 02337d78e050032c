#pragma once

#include <string>

#include "support/ChildProcess.h"

namespace orbitra {

/// A running `orbitra-backend` with a fresh database, on a free port.
class BackendServer {
 public:
  /// Without a folder it serves the game's own content.
  explicit BackendServer(const std::string& contentKey, const Path& contentFolder = {});

  const std::string& Url() const { return url_; }

 private:
  TemporaryFolder folder_;
  ChildProcess process_;
  std::string url_;
};

}  // namespace orbitra
