#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

struct BackendError;
struct LoginResult;

/// A guest login that stands alone, outside the start-up: it loads no data, and tries until it succeeds.
class APIGuestLogin final : public Component {
 public:
  void Login();

 private:
  /// Tries again in a few seconds; the try already waiting is dropped.
  void CheckForInternet();
  static void OnLoginSuccess(const LoginResult& result);
  void OnLoginError(const BackendError& error);
};

/// For finding out what is wrong with a connection: logs in at its start and writes the outcome to the log.
class internetError final : public Component {
  void OnFirstFrame() override;
};

}  // namespace orbitra
