/*
 * Holds scheduled notifications until Poll finds one due, then raises an event in a running game
 * or shows a desktop notice in a paused one. An id moves from the waiting to the delivered map,
 * where it stays until cancelled.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace orbitra {

void DesktopNotifications::Schedule(Notification notification) {
  // A notification for an unregistered channel is dropped and uses up no id.
  if (channels_.contains(notification.channelId)) waiting_[++lastId_] = std::move(notification);
}

void DesktopNotifications::Cancel(int id) {
  waiting_.erase(id);
  const auto delivered = delivered_.extract(id);
  if (delivered && delivered.mapped()) shell_->WithdrawNotice(*delivered.mapped());
}

void DesktopNotifications::CancelAll() {
  waiting_.clear();
  while (!delivered_.empty()) Cancel(delivered_.begin()->first);
}

void DesktopNotifications::Poll() {
  // Each call delivers at most one, and among several due ones the lowest id goes first, not the
  // earliest time.
  const auto due =
      std::ranges::find_if(waiting_, [&](const auto& one) { return one.second.fireTime <= clock_->Now(); });
  if (due == waiting_.end()) return;
  // Taken out before delivery, so a handler may schedule or cancel without disturbing the entry in
  // use.
  const auto entry = waiting_.extract(due);
  Deliver(entry.key(), entry.mapped());
}

void DesktopNotifications::Deliver(int id, const Notification& notification) {
  // Recorded first, so a handler already sees it as delivered. It stays so even if no notice can
  // be shown.
  delivered_[id] = std::nullopt;
  if (!Engine::Get().IsPaused()) return onReceived.Raise(id, notification);

  if (const Result<Shell::NoticeId> notice = shell_->ShowNotice(notification.title, notification.text)) {
    delivered_[id] = *notice;
  } else {
    Log::Warning("A reminder could not be shown: {}", notice.Error());
  }
}

}  // namespace orbitra
