#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/scene/Callback.h"

namespace orbitra {

struct HttpRequest {
  std::string url;
  /// Makes the request a POST.
  std::optional<std::string> body;
  /// Whole lines, as in "Accept: image/png".
  std::vector<std::string> headers;
  std::size_t maxAnswerSize = std::size_t{2} << 20;
  double timeoutSeconds = 10;
};

struct HttpResponse {
  int status = 0;
  std::string body;
};

/// Web requests that never hold up a frame. Each gets exactly one answer, from a later `Poll`.
class Http {
 public:
  virtual ~Http() = default;

  /// Fails when no whole answer came within the request's limits; any status is an answer.
  virtual void Send(HttpRequest request, Callback<const Result<HttpResponse>&> onAnswer) = 0;
  /// Delivers the answers that have arrived. Called once a frame.
  virtual void Poll() = 0;

  /// The body at `url`, within the default limits; a status other than 2xx is a failure.
  void Get(std::string url, Callback<const Result<std::string>&> onAnswer);

 private:
  CallbackOwner relays_;
};

/// The web of a run that must stay on this machine: every request fails.
class UnreachableHttp final : public Http {
 public:
  void Send(HttpRequest request, Callback<const Result<HttpResponse>&> onAnswer) override;
  void Poll() override;

 private:
  std::vector<Callback<const Result<HttpResponse>&>> waiting_;
};

/// Percent-encodes all but letters, digits and "-_~", so that the text stays one path segment or query value.
std::string EscapeUrlPart(std::string_view text, std::string_view alsoPlain = "");
/// The reverse, with "+" as a blank. A "%" that begins no escape stays.
std::string UnescapeQueryValue(std::string_view text);

}  // namespace orbitra
