#pragma once

#include <functional>
#include <string>

#include "platform/services/BackendRecords.h"
#include "platform/services/BackendTransport.h"

namespace orbitra {

using BackendFailure = Callback<const BackendError&>;

/// The backend's operations, typed. Each request ends in one of its two callbacks, in a later frame, and is never
/// retried. An answer that cannot be read whole is a failure. The session ticket lives here, in memory only.
///
///     client.Send(GetTimeRequest{}, {this, &Calendar::OnTime}, {this, &Calendar::OnFailure});
class BackendClient {
 public:
  BackendClient(BackendTransport& transport, std::string titleId);

  void SetTitleId(std::string titleId) { titleId_ = std::move(titleId); }

  /// True from a successful login until the backend refuses its ticket.
  bool IsClientLoggedIn() const { return !ticket_.empty(); }
  void ForgetAllCredentials() { ticket_.clear(); }

  void Login(LoginRequest request, Callback<const LoginResult&> onSuccess, BackendFailure onFailure);

  /// A script that ends in an error is a failure, named as the script named it.
  void ExecuteCloudScript(const ExecuteCloudScriptRequest& request, Callback<const ExecuteCloudScriptResult&> onSuccess,
                          BackendFailure onFailure);

  template <class Request>
  void Send(const Request& request, Callback<const typename Request::Result&> onSuccess, BackendFailure onFailure) {
    const auto deliver = [onSuccess = std::move(onSuccess)](const Json& data) -> Status {
      const auto result = FromJsonValue<typename Request::Result>(data);
      if (!result) return Failure{result.Error()};
      onSuccess(*result);
      return kOk;
    };
    Post({Request::kOperation, ToJson(request), ticket_}, deliver, std::move(onFailure));
  }

  /// The failure that stands for an answer that makes no sense.
  static BackendError Unreadable(std::string reason);

 private:
  /// Reads the "data" of a successful answer and hands it on, or says why it cannot be read.
  using Delivery = std::function<Status(const Json& data)>;

  void Post(BackendRequest request, Delivery deliver, BackendFailure onFailure);

  BackendTransport& transport_;
  std::string titleId_;
  std::string ticket_;
  CallbackOwner relays_;
};

}  // namespace orbitra
