#pragma once

#include <string>

#include "platform/base/Clock.h"
#include "platform/scene/Event.h"

namespace orbitra {

/// Local notifications, shown when they fall due while the player is away.
class Notifications {
 public:
  struct Channel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
  };

  struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    UnixTime fireTime = 0;
  };

  virtual ~Notifications() = default;

  virtual void RegisterChannel(const Channel& channel) = 0;
  /// One for a channel that was never registered is dropped.
  virtual void Schedule(Notification notification) = 0;
  virtual bool IsDelivered(int id) const = 0;
  /// Cancelling also removes what has been shown.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  /// Called once a frame.
  virtual void Poll() = 0;

  /// A notification, with its id, fell due while the game was in front.
  Event<int, const Notification&> onReceived;
};

}  // namespace orbitra
