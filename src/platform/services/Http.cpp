#include "platform/services/Http.h"

#include <fmt/core.h>

#include <cctype>

namespace orbitra {

void Http::Get(std::string url, Callback<const Result<std::string>&> onAnswer) {
  const auto relay = [onAnswer = std::move(onAnswer)](const Result<HttpResponse>& response) {
    if (!response) return onAnswer(Failure{response.Error()});
    if (response->status / 100 != 2) return onAnswer(Failure{fmt::format("HTTP {}", response->status)});
    onAnswer(response->body);
  };
  Send({.url = std::move(url)}, {&relays_, relay});
}

void UnreachableHttp::Send(HttpRequest, Callback<const Result<HttpResponse>&> onAnswer) {
  waiting_.push_back(std::move(onAnswer));
}

void UnreachableHttp::Poll() {
  for (const auto& onAnswer : std::exchange(waiting_, {})) onAnswer(Failure{"the web is out of reach"});
}

std::string EscapeUrlPart(std::string_view text) {
  std::string escaped;
  for (const unsigned char letter : text) {
    const bool isPlain = std::isalnum(letter) != 0 || letter == '-' || letter == '_' || letter == '~';
    escaped += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
  }
  return escaped;
}

}  // namespace orbitra
