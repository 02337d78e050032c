#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/Clock.h"
#include "platform/services/BackendTransport.h"
#include "platform/services/Device.h"

namespace orbitra {

/// The road to a backend for the scripted player and for tests: no threads, the same every time, and as bad as asked.
/// It may outlive the app, as a network does; the requests of an app that has ended are lost unapplied.
class SimulatedTransport final : public BackendTransport {
 public:
  using Server = std::function<Result<std::string>(const BackendRequest&)>;

  struct Exchange {
    BackendRequest request;
    BackendAnswer onAnswer;
    UnixTime due = 0;
    /// Empty while the request is still on its way there.
    std::optional<Result<std::string>> answer;
  };

  /// While `network` is off no request gets through.
  SimulatedTransport(Server server, const Clock& clock, Network* network = nullptr)
      : server_(std::move(server)), clock_(clock), network_(network) {}

  void Post(BackendRequest request, BackendAnswer onAnswer) override;
  /// Applies and answers the requests that are due, unless `isManual`.
  void Poll() override;

  /// Oldest first. A test may take them through `Apply` or `Refuse` and `Deliver` in any order, rewrite an answer, or
  /// erase an exchange to lose it.
  std::deque<Exchange>& Pending() { return pending_; }
  void Apply(Exchange& exchange);
  static void Refuse(Exchange& exchange);
  /// Applies the request first if nothing has happened to it yet.
  void Deliver(std::size_t index);

  /// The backend refuses every call before applying it.
  bool isRefusing = false;
  bool isManual = false;
  double delaySeconds = 0;

 private:
  bool IsConnected() const { return network_ == nullptr || network_->IsReachable(); }

  Server server_;
  const Clock& clock_;
  Network* network_;
  std::deque<Exchange> pending_;
};

}  // namespace orbitra
