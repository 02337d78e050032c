/*
 * Keeps an event's listeners in the order in which they attached and gives each raise its own copy
 * of the live ones, so that listeners may come and go while it runs.
 */
#include "platform/scene/Event.h"

#include <algorithm>
#include <iterator>

namespace orbitra {
namespace {

bool IsAttached(const std::shared_ptr<Attachment>& attachment) {
  return !attachment->isDetached && !attachment->life.expired();
}

}  // namespace

void EventBase::RemoveAll(const Trackable* owner) {
  std::erase_if(attachments_, [owner](const auto& attachment) { return attachment->owner == owner; });
}

bool EventBase::HasListeners() const { return std::ranges::any_of(attachments_, IsAttached); }

void EventBase::Attach(std::shared_ptr<Attachment> attachment) {
  // Sweeps here, so that a long-lived event does not keep collecting dead listeners.
  std::erase_if(attachments_, std::not_fn(IsAttached));
  attachments_.push_back(std::move(attachment));
}

// The shared pointers keep a callback in memory even if its listener removes itself during the
// raise.
std::vector<std::shared_ptr<Attachment>> EventBase::Snapshot() const {
  std::vector<std::shared_ptr<Attachment>> snapshot;
  std::ranges::copy_if(attachments_, std::back_inserter(snapshot), IsAttached);
  return snapshot;
}

void EventBase::RemoveLast(const Trackable* owner, MethodKey method) {
  const auto last = std::find_if(attachments_.rbegin(), attachments_.rend(), [&](const auto& attachment) {
    return IsAttached(attachment) && attachment->owner == owner && attachment->method == method;
  });
  // `base()` points one past the reverse iterator's element, hence the extra step. In A, B, A,
  // removing A erases index 2.
  if (last != attachments_.rend()) attachments_.erase(std::next(last).base());
}

}  // namespace orbitra
