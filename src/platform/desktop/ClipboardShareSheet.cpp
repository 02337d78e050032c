/*
 * Answers a share request before Share returns, building one notice from the text copied and the
 * file named.
 */
#include "platform/desktop/ClipboardShareSheet.h"

#include "platform/services/Shell.h"

namespace orbitra {

void ClipboardShareSheet::Share(const Request& request, Callback<const Result<Outcome>&> onResult) {
  Outcome outcome;
  if (!request.text.empty()) {
    // A failed copy ends the request, and the picture goes unmentioned.
    if (const Status copied = shell_->CopyText(request.text); !copied) return onResult(Failure{copied.Error()});
    outcome = {.selectedApp = "clipboard", .notice = "Copied to the clipboard!"};
  }
  if (!request.file.empty()) {
    // The file is only named here, not written. With text as well, its line follows the
    // clipboard's.
    outcome.notice += (outcome.notice.empty() ? "Picture saved as " : "\nPicture saved as ") + request.file.string();
  }
  // A request with neither text nor file leaves no notice and counts as not shared.
  outcome.result = outcome.notice.empty() ? ShareResult::NotShared : ShareResult::Shared;
  onResult(outcome);
}

}  // namespace orbitra
