#pragma once

#include <string>

#include "platform/base/Result.h"
#include "platform/scene/Callback.h"

namespace orbitra {

struct BackendRequest {
  /// As in "GetTime".
  std::string operation;
  /// A JSON object.
  std::string body;
  /// Empty for a login.
  std::string ticket;
};

/// The backend's JSON answer, or the reason why none came.
using BackendAnswer = Callback<const Result<std::string>&>;

/// The one seam between the game and its backend. Every request gets at most one answer, on the main thread, from a
/// `Poll` that begins after it was posted. Answers may come in any order. Nothing is ever sent twice.
class BackendTransport {
 public:
  virtual ~BackendTransport() = default;

  virtual void Post(BackendRequest request, BackendAnswer onAnswer) = 0;
  /// Delivers the answers that have arrived. Called once a frame.
  virtual void Poll() = 0;
};

}  // namespace orbitra
