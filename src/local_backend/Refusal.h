#pragma once

#include <stdexcept>
#include <string>

#include "platform/services/BackendRecords.h"

namespace orbitra::local_backend {

/// Thrown to turn a request down. Whatever the request had changed is undone.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& message, int errorCode = BackendErrorCode::kInvalidParams)
      : std::runtime_error(message), errorCode_(errorCode) {}

  /// The failure as it goes on the wire.
  std::string Answer() const;

 private:
  int errorCode_;
};

template <class T>
T OrRefuse(Result<T> result) {
  if (!result) throw Refusal(result.Error());
  return std::move(*result);
}

}  // namespace orbitra::local_backend
