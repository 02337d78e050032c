#pragma once

#include <memory>
#include <vector>

#include "platform/services/Http.h"

namespace orbitra {

/// `Http` on libcurl, with the transfers on a thread that starts at the first request, which also loads the library.
/// Certificates are checked; a GET follows a few redirections, to https only. Ending this abandons the transfers under
/// way.
class CurlHttp final : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  void Send(HttpRequest request, Callback<const Result<HttpResponse>&> onAnswer) override;
  void Poll() override;

 private:
  class Transfers;
  std::unique_ptr<Transfers> transfers_;
  /// Answered at the next `Poll`, when the library cannot be loaded.
  std::vector<Callback<const Result<HttpResponse>&>> unsent_;
};

}  // namespace orbitra
