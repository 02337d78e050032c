#pragma once

#include <optional>

#include "platform/services/DynamicLinks.h"

namespace orbitra {

/// Links with no shortening service behind them: one goes out as it is, and one comes in from the command line.
class PlainLinks final : public DynamicLinks {
 public:
  void Receive(std::string url) { received_ = std::move(url); }

  void Shorten(const Components& components, Callback<const ShortLinkAnswer&> onAnswer) override {
    using enum ShortLinkAnswer::Kind;
    if (answerKind == Completed) return onAnswer({.link = {.url = components.link}});
    onAnswer({.kind = answerKind, .error = answerKind == Faulted ? "there is no shortening service" : ""});
  }
  void ForgetReceivedLink() override { received_.reset(); }
  void Poll() override {
    if (received_ && onLinkReceived.HasListeners()) onLinkReceived.Raise(*std::exchange(received_, std::nullopt));
  }

  /// How every request to shorten a link ends; a cancelled or failed one stands in for a phone's.
  ShortLinkAnswer::Kind answerKind = ShortLinkAnswer::Kind::Completed;

 private:
  std::optional<std::string> received_;
};

}  // namespace orbitra
