#pragma once

#include <string>

#include "platform/base/Result.h"
#include "platform/scene/Callback.h"
#include "platform/storage/Files.h"

namespace orbitra {

/// Passes a text or a picture on to another app.
class ShareSheet {
 public:
  struct Request {
    std::string subject;
    std::string text;
    /// A picture, or empty.
    Path file;
    /// The package of the app to offer first, or empty.
    std::string target;
  };

  /// What the sheet says became of the share.
  enum class ShareResult { Unknown, Shared, NotShared };

  struct Outcome {
    ShareResult result = ShareResult::Unknown;
    std::string selectedApp;
    /// What to tell the player, where the sheet has shown nothing itself.
    std::string notice;
  };

  virtual ~ShareSheet() = default;

  virtual void Share(const Request& request, Callback<const Result<Outcome>&> onResult) = 0;
  virtual bool HasTarget(const std::string& package) const = 0;
};

}  // namespace orbitra
