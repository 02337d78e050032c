#include "local_backend/InProcessTransport.h"

#include "local_backend/LocalBackend.h"

namespace orbitra {

InProcessTransport::InProcessTransport(std::unique_ptr<LocalBackend> backend)
    : backend_(std::move(backend)), thread_([this](std::stop_token stop) { Serve(stop); }) {}

InProcessTransport::~InProcessTransport() = default;

void InProcessTransport::Post(BackendRequest request, BackendAnswer onAnswer) {
  requests_.Put({std::move(request), std::move(onAnswer)});
}

void InProcessTransport::Poll() {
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
