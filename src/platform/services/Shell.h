#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/scene/Callback.h"
#include "platform/storage/Files.h"

namespace orbitra {

/// What the game can make happen outside its window.
class Shell {
 public:
  using NoticeId = unsigned;

  virtual ~Shell() = default;

  /// Hands a web or mail link to the player's own program. Any scheme but https and mailto is refused, and so is a
  /// link with a space or a control character in it. `onFailure` hears why a link could not be opened, at once or, as
  /// the desktop's opener may take a moment to give up, from a later `Poll`.
  void OpenUrl(const std::string& url, Callback<const std::string&> onFailure);
  /// Delivers what has become of the links handed over. Called once a frame.
  virtual void Poll() {}
  virtual Status CopyText(const std::string& text) = 0;
  /// Writes what the player sees as a PNG file.
  virtual Status SaveScreen(const Path& file) = 0;
  virtual Result<NoticeId> ShowNotice(const std::string& title, const std::string& text) = 0;
  virtual void WithdrawNotice(NoticeId id) = 0;

 private:
  virtual void Open(const std::string& url, Callback<const std::string&> onFailure) = 0;
};

/// The shell of a run with no window: it remembers what it was asked and does none of it.
class RecordingShell final : public Shell {
 public:
  struct Notice {
    std::string title;
    std::string text;
  };

  Status CopyText(const std::string& text) override;
  Status SaveScreen(const Path& file) override;
  Result<NoticeId> ShowNotice(const std::string& title, const std::string& text) override;
  void WithdrawNotice(NoticeId id) override { notices.erase(id); }

  std::vector<std::string> opened;
  /// Cleared, no link opens, as on a desktop with no browser and no mail program.
  bool canOpen = true;
  std::string clipboard;
  std::vector<Path> savedScreens;
  /// Those not withdrawn, oldest first.
  std::map<NoticeId, Notice> notices;

 private:
  void Open(const std::string& url, Callback<const std::string&> onFailure) override;

  NoticeId lastNotice_ = 0;
};

}  // namespace orbitra
