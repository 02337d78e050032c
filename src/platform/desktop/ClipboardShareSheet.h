#pragma once

#include <memory>

#include "platform/services/ShareSheet.h"

namespace orbitra {

class Shell;

/// Sharing on a desktop: the text goes to the clipboard, and the player is told so and where the picture lies.
class ClipboardShareSheet final : public ShareSheet {
 public:
  explicit ClipboardShareSheet(std::shared_ptr<Shell> shell) : shell_(std::move(shell)) {}

  void Share(const Request& request, Callback<const Result<Outcome>&> onResult) override;
  bool HasTarget(const std::string& /*package*/) const override { return false; }

 private:
  std::shared_ptr<Shell> shell_;
};

}  // namespace orbitra
