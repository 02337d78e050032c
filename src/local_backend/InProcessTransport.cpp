/*
 * Hands requests to a worker thread through one mailbox and brings the answers back through
 * another, so callbacks run inside Poll, on the thread that calls it.
 */
#include "local_backend/InProcessTransport.h"

#include <utility>

#include "local_backend/LocalBackend.h"
#include "platform/services/Device.h"

namespace orbitra {

// thread_ is the last member: Serve starts when the mailboxes exist, and on destruction the
// jthread stops and joins before they go.
InProcessTransport::InProcessTransport(std::unique_ptr<LocalBackend> backend, std::shared_ptr<Network> network)
    : backend_(std::move(backend)),
      network_(std::move(network)),
      thread_([this](std::stop_token stop) { Serve(stop); }) {}

InProcessTransport::~InProcessTransport() = default;

void InProcessTransport::Post(BackendRequest request, BackendAnswer onAnswer) {
  if (network_ && !network_->IsReachable()) return unsent_.push_back(std::move(onAnswer));
  requests_.Put({std::move(request), std::move(onAnswer)});
}

void InProcessTransport::Poll() {
  // The list is emptied first, so a callback that posts again while offline fills a fresh list for
  // the next Poll.
  for (const BackendAnswer& onAnswer : std::exchange(unsent_, {})) onAnswer(Failure{"no connection"});
  for (const Exchange& exchange : answers_.TakeAll()) exchange.onAnswer(exchange.answer);
}

void InProcessTransport::Serve(std::stop_token stop) {
  while (!stop.stop_requested()) {
    for (Exchange& exchange : requests_.WaitAndTakeAll(stop)) {
      // A request whose answer nobody will hear is better not applied: the game sends it again at its next start.
      if (stop.stop_requested()) return;
      exchange.answer = backend_->Handle(exchange.request);
      answers_.Put(std::move(exchange));
    }
  }
}

}  // namespace orbitra
