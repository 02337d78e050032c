#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/services/Notifications.h"
#include "platform/services/Shell.h"

namespace orbitra {

/// Notifications on a desktop, where nothing runs once the game has quit: one is shown only if it falls due while the
/// game is open in the background.
class DesktopNotifications final : public Notifications {
 public:
  DesktopNotifications(std::shared_ptr<Shell> shell, std::shared_ptr<Clock> clock)
      : shell_(std::move(shell)), clock_(std::move(clock)) {}

  void RegisterChannel(const Channel& channel) override { channels_.insert(channel.id); }
  void Schedule(Notification notification) override;
  bool IsDelivered(int id) const override { return delivered_.contains(id); }
  void Cancel(int id) override;
  void CancelAll() override;
  void Poll() override;

 private:
  void Deliver(int id, const Notification& notification);

  std::shared_ptr<Shell> shell_;
  std::shared_ptr<Clock> clock_;
  std::set<std::string> channels_;
  std::map<int, Notification> waiting_;
  /// With the notice that shows it, if one does.
  std::map<int, std::optional<Shell::NoticeId>> delivered_;
  int lastId_ = 0;
};

}  // namespace orbitra
