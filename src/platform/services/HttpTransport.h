#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/services/BackendTransport.h"

namespace orbitra {

class Http;

/// The road to a backend elsewhere: `POST <base>/Client/<operation>`, with the ticket in "X-Authorization".
class HttpTransport final : public BackendTransport {
 public:
  /// Tickets travel in the clear on plain http, so that is allowed only to this machine.
  static Status CheckUrl(std::string_view baseUrl);
  /// The backend runs on this machine, so it needs no network to be reached.
  static bool IsOnThisMachine(std::string_view baseUrl);

  /// `baseUrl` has passed `CheckUrl`.
  HttpTransport(std::shared_ptr<Http> http, std::string baseUrl);

  void Post(BackendRequest request, BackendAnswer onAnswer) override;
  void Poll() override;

 private:
  std::shared_ptr<Http> http_;
  std::string baseUrl_;
  CallbackOwner relays_;
};

}  // namespace orbitra
