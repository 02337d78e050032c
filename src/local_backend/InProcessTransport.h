#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "platform/base/Mailbox.h"
#include "platform/services/BackendTransport.h"

namespace orbitra {

class LocalBackend;
class Network;

/// The road to the local backend in the game's own process. Requests are handled in order, off the frame's thread.
/// The backend stands for a hosted one, so while `network` cannot be reached no request gets through.
class InProcessTransport final : public BackendTransport {
 public:
  explicit InProcessTransport(std::unique_ptr<LocalBackend> backend, std::shared_ptr<Network> network = nullptr);
  ~InProcessTransport() override;

  void Post(BackendRequest request, BackendAnswer onAnswer) override;
  void Poll() override;

 private:
  struct Exchange {
    BackendRequest request;
    BackendAnswer onAnswer;
    std::string answer;
  };

  void Serve(std::stop_token stop);

  std::unique_ptr<LocalBackend> backend_;
  std::shared_ptr<Network> network_;
  /// Turned away on this thread; their answers wait for the next `Poll`.
  std::vector<BackendAnswer> unsent_;
  Mailbox<Exchange> requests_;
  Mailbox<Exchange> answers_;
  std::jthread thread_;
};

}  // namespace orbitra
