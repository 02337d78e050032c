#pragma once

#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/scene/Event.h"

namespace orbitra {

/// Makes links that lead into the game, and hands over the link that the game was opened with.
class DynamicLinks {
 public:
  struct Components {
    std::string link;
    std::string domainPrefix;
    /// Of the game on both kinds of phone.
    std::string packageName;
    std::string appStoreId;
    std::string previewTitle;
    std::string previewImageUrl;
  };

  struct ShortLink {
    std::string url;
    std::vector<std::string> warnings;
  };

  /// How a request to shorten a link ended.
  struct ShortLinkAnswer {
    enum class Kind { Completed, Canceled, Faulted };

    Kind kind = Kind::Completed;
    /// When completed.
    ShortLink link;
    /// The service's error, when faulted.
    std::string error;
  };

  virtual ~DynamicLinks() = default;

  /// The short link's path cannot be guessed.
  virtual void Shorten(const Components& components, Callback<const ShortLinkAnswer&> onAnswer) = 0;
  /// Until this is called, the next start is handed the same link again.
  virtual void ForgetReceivedLink() = 0;
  /// Called once a frame.
  virtual void Poll() = 0;

  /// A link waits until somebody listens.
  Event<const std::string&> onLinkReceived;
};

}  // namespace orbitra
