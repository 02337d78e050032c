#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

#include "platform/services/Shell.h"

namespace orbitra {

class Window;

/// The player's own desktop: its browser and mail program through its opener, xdg-open, its clipboard through SDL,
/// its notices through the session bus.
class DesktopShell final : public Shell {
 public:
  /// The window must outlive this.
  DesktopShell(Window& window, std::string appName) : window_(window), appName_(std::move(appName)) {}

  Status CopyText(const std::string& text) override;
  Status SaveScreen(const Path& file) override;
  Result<NoticeId> ShowNotice(const std::string& title, const std::string& text) override;
  void WithdrawNotice(NoticeId id) override;
  void Poll() override;

 private:
  using Clock = std::chrono::steady_clock;

  /// An opener that has not ended yet. It may run for as long as the browser it started does.
  struct Opening {
    pid_t opener;
    Clock::time_point startedAt;
    Callback<const std::string&> onFailure;
  };

  void Open(const std::string& url, Callback<const std::string&> onFailure) override;

  Window& window_;
  std::string appName_;
  std::vector<Opening> openings_;
};

}  // namespace orbitra
