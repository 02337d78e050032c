/*
 * Checks links on their way out, and implements the shell that only records. `OpenUrl` is the
 * public way in and `Open` is private, so an implementation is handed only links that have passed
 * both checks.
 */
#include "platform/services/Shell.h"

#include <algorithm>

namespace orbitra {

void Shell::OpenUrl(const std::string& url, Callback<const std::string&> onFailure) {
  if (!url.starts_with("https://") && !url.starts_with("mailto:")) {
    return onFailure("only https and mailto links are opened");
  }
  // A link is escaped whole; a space or a control character means that a part of it went in raw.
  constexpr unsigned char kSpace = ' ';
  constexpr unsigned char kDelete = 0x7F;
  // `letter` is unsigned so that UTF-8 bytes, from 0x80 up, do not turn negative and count as
  // below the space.
  if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= kSpace || letter == kDelete; })) {
    return onFailure("a link with a space or a control character is not opened");
  }
  Open(url, std::move(onFailure));
}

void RecordingShell::Open(const std::string& url, Callback<const std::string&> onFailure) {
  if (!canOpen) return onFailure("there is no program to open it with");
  opened.push_back(url);
}

Status RecordingShell::CopyText(const std::string& text) {
  clipboard = text;
  return kOk;
}

Status RecordingShell::SaveScreen(const Path& file) {
  savedScreens.push_back(file);
  return kOk;
}

Result<Shell::NoticeId> RecordingShell::ShowNotice(const std::string& title, const std::string& text) {
  // Counting up before use makes the first id 1, and a withdrawn id is not given again.
  notices[++lastNotice_] = {title, text};
  return lastNotice_;
}

}  // namespace orbitra
