/*
 * Reduces web answers to a body or a failure, fails all requests in runs without a web, and
 * encodes text for URLs. `Get` wraps the caller's callback and leaves the sending to the virtual
 * `Send`.
 */
#include "platform/services/Http.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

namespace orbitra {

void Http::Get(std::string url, Callback<const Result<std::string>&> onAnswer) {
  const auto relay = [onAnswer = std::move(onAnswer)](const Result<HttpResponse>& response) {
    if (!response) return onAnswer(Failure{response.Error()});
    // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and fails.
    if (response->status / 100 != 2) return onAnswer(Failure{fmt::format("HTTP {}", response->status)});
    onAnswer(response->body);
  };
  Send({.url = std::move(url)}, {&relays_, relay});
}

void UnreachableHttp::Send(HttpRequest, Callback<const Result<HttpResponse>&> onAnswer) {
  waiting_.push_back(std::move(onAnswer));
}

void UnreachableHttp::Poll() {
  // The list is emptied before the first callback runs, so a request sent from a callback waits
  // for the next `Poll` and cannot disturb this loop.
  for (const auto& onAnswer : std::exchange(waiting_, {})) onAnswer(Failure{"the web is out of reach"});
}

std::string EscapeUrlPart(std::string_view text, std::string_view alsoPlain) {
  std::string escaped;
  for (const unsigned char letter : text) {
    const bool isPlain = std::isalnum(letter) != 0 || letter == '-' || letter == '_' || letter == '~' ||
                         alsoPlain.find(static_cast<char>(letter)) != std::string_view::npos;
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9".
    escaped += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
  }
  return escaped;
}

std::string UnescapeQueryValue(std::string_view text) {
  constexpr std::size_t kEscapeLength = 3;
  constexpr int kHexadecimal = 16;
  std::string plain;
  while (!text.empty()) {
    unsigned char byte = text.front() == '+' ? ' ' : text.front();
    // Both digits are checked before conversion, so "%4" and "%zz" stay as they are. "a%2Bb+c"
    // gives "a+b c", as a decoded "+" is not looked at again.
    const bool isEscape = byte == '%' && text.size() >= kEscapeLength &&
                          std::isxdigit(static_cast<unsigned char>(text[1])) != 0 &&
                          std::isxdigit(static_cast<unsigned char>(text[2])) != 0;
    if (isEscape) std::from_chars(text.data() + 1, text.data() + kEscapeLength, byte, kHexadecimal);
    plain += static_cast<char>(byte);
    text.remove_prefix(isEscape ? kEscapeLength : 1);
  }
  return plain;
}

}  // namespace orbitra
