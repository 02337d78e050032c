/*
 * Carries backend requests over HTTP as JSON posts and passes back the bodies. `CheckUrl` and
 * `IsOnThisMachine` judge a base address by its scheme and host, and the constructor does not call
 * them. Answers arrive through the shared `Http`, so `Poll` also delivers those of its other
 * users.
 */
#include "platform/services/HttpTransport.h"

#include <fmt/core.h>

#include "platform/services/Http.h"

namespace orbitra {
namespace {

// Generous: giving up on a request that the backend goes on to apply would count its coins twice.
constexpr double kTimeoutSeconds = 60;
constexpr std::size_t kMaxAnswerSize = std::size_t{16} << 20;

bool IsLoopback(std::string_view hostAndPort) {
  for (const std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
    if (!hostAndPort.starts_with(host)) continue;
    const std::string_view port = hostAndPort.substr(host.size());
    // Only a port may follow the host: "localhost:8080" passes, but "localhost.example" leaves
    // ".example" and fails.
    return port.empty() || (port[0] == ':' && port.find_first_not_of("0123456789", 1) == std::string_view::npos);
  }
  return false;
}

constexpr std::string_view kSecure = "https://";
constexpr std::string_view kPlain = "http://";

// Without a slash, `find` gives npos and the whole rest counts as the host.
bool HasLoopbackHost(std::string_view rest) { return IsLoopback(rest.substr(0, rest.find('/'))); }

}  // namespace

Status HttpTransport::CheckUrl(std::string_view baseUrl) {
  if (baseUrl.starts_with(kSecure) && baseUrl.size() > kSecure.size()) return kOk;
  if (baseUrl.starts_with(kPlain) && HasLoopbackHost(baseUrl.substr(kPlain.size()))) return kOk;
  return Failure{"the backend's address must start with https://, or with http:// on this machine"};
}

// Unlike `CheckUrl`, this asks for a loopback host under https too.
bool HttpTransport::IsOnThisMachine(std::string_view baseUrl) {
  for (const std::string_view scheme : {kSecure, kPlain}) {
    if (baseUrl.starts_with(scheme)) return HasLoopbackHost(baseUrl.substr(scheme.size()));
  }
  return false;
}

HttpTransport::HttpTransport(std::shared_ptr<Http> http, std::string baseUrl)
    : http_(std::move(http)), baseUrl_(std::move(baseUrl)) {
  // `Post` puts its own slash after the base, so one at the end would be doubled.
  if (baseUrl_.ends_with('/')) baseUrl_.pop_back();
}

void HttpTransport::Post(BackendRequest request, BackendAnswer onAnswer) {
  HttpRequest post{.url = fmt::format("{}/Client/{}", baseUrl_, request.operation),
                   .body = std::move(request.body),
                   .headers = {"Content-Type: application/json", "Expect:"},
                   .maxAnswerSize = kMaxAnswerSize,
                   .timeoutSeconds = kTimeoutSeconds};
  if (!request.ticket.empty()) post.headers.push_back("X-Authorization: " + request.ticket);
  const auto relay = [onAnswer = std::move(onAnswer)](const Result<HttpResponse>& response) {
    if (!response) return onAnswer(Failure{response.Error()});
    // The status is not looked at, unlike in `Http::Get`: a refusal's body holds the error code
    // that `BackendClient` reads.
    onAnswer(response->body);
  };
  http_->Send(std::move(post), {&relays_, relay});
}

void HttpTransport::Poll() { http_->Poll(); }

}  // namespace orbitra
