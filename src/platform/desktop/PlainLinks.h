#pragma once

#include <optional>

#include "platform/services/DynamicLinks.h"

namespace orbitra {

/// Links with no shortening service behind them: one goes out as it is, and one comes in from the command line.
class PlainLinks final : public DynamicLinks {
 public:
  void Receive(std::string url) { received_ = std::move(url); }

  void Shorten(const Components& components, Callback<const Result<ShortLink>&> onAnswer) override {
    onAnswer(ShortLink{.url = components.link});
  }
  void ForgetReceivedLink() override { received_.reset(); }
  void Poll() override {
    if (received_ && onLinkReceived.HasListeners()) onLinkReceived.Raise(*std::exchange(received_, std::nullopt));
  }

 private:
  std::optional<std::string> received_;
};

}  // namespace orbitra
