/*
 * Keeps posted requests in a queue and answers them from `Poll`, so no callback runs inside
 * `Post`. `Poll` hands each one that is due to `Deliver`, which gets an answer through `Apply` if
 * none is set yet and then calls back.
 */
#include "local_backend/SimulatedTransport.h"

#include "local_backend/Refusal.h"

namespace orbitra {

void SimulatedTransport::Post(BackendRequest request, BackendAnswer onAnswer) {
  Exchange& exchange = pending_.emplace_back(Exchange{std::move(request), std::move(onAnswer), clock_.Now()});
  if (IsConnected()) {
    exchange.due += delaySeconds;
  } else {
    // The failure is fixed now but delivered later: `due` stays at the time of posting, and a
    // connection regained before then does not change the answer.
    exchange.answer = Failure{"no connection"};
  }
}

void SimulatedTransport::Poll() {
  std::erase_if(pending_, [](const Exchange& exchange) { return !exchange.onAnswer; });
  if (isManual) return;
  // What the callbacks post waits for the next frame.
  for (std::size_t index = 0, left = pending_.size(); left > 0; --left) {
    if (pending_[index].due <= clock_.Now()) {
      Deliver(index);
    } else {
      // Only a skipped exchange moves the index, because `Deliver` erases its entry and the next
      // one slides into its place.
      ++index;
    }
  }
}

void SimulatedTransport::Apply(Exchange& exchange) {
  if (!IsConnected()) {
    exchange.answer = Failure{"no connection"};
  } else if (isRefusing) {
    Refuse(exchange);
  } else {
    exchange.answer = server_(exchange.request);
  }
}

void SimulatedTransport::Refuse(Exchange& exchange) {
  exchange.answer = local_backend::Refusal("try again later", BackendErrorCode::kServiceUnavailable).Answer();
}

void SimulatedTransport::Deliver(std::size_t index) {
  // Taken out of the queue before the callback runs, so a callback that posts or delivers cannot
  // meet this exchange again.
  Exchange exchange = std::move(pending_[index]);
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
  if (!exchange.answer) Apply(exchange);
  exchange.onAnswer(*exchange.answer);
}

}  // namespace orbitra
