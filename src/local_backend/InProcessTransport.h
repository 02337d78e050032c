#pragma once

#include <memory>
#include <thread>

#include "platform/base/Mailbox.h"
#include "platform/services/BackendTransport.h"

namespace orbitra {

class LocalBackend;

/// The road to the local backend in the game's own process. Requests are handled in order, off the frame's thread.
class InProcessTransport final : public BackendTransport {
 public:
  explicit InProcessTransport(std::unique_ptr<LocalBackend> backend);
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
  Mailbox<Exchange> requests_;
  Mailbox<Exchange> answers_;
  std::jthread thread_;
};

}  // namespace orbitra
