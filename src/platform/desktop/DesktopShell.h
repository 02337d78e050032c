#pragma once

#include "platform/services/Shell.h"

namespace orbitra {

class Window;

/// The player's own desktop: its browser, mail program and clipboard through SDL, its notices through the session bus.
class DesktopShell final : public Shell {
 public:
  /// The window must outlive this.
  DesktopShell(Window& window, std::string appName) : window_(window), appName_(std::move(appName)) {}

  Status CopyText(const std::string& text) override;
  Status SaveScreen(const Path& file) override;
  Result<NoticeId> ShowNotice(const std::string& title, const std::string& text) override;
  void WithdrawNotice(NoticeId id) override;

 private:
  Status Open(const std::string& url) override;

  Window& window_;
  std::string appName_;
};

}  // namespace orbitra
