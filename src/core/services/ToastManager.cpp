/*
 * Shows one message at a time on a strip that stays inactive otherwise. `ShowToastMessage` starts
 * a routine that sets the text, activates the strip, waits and hides it again, while `ShowToast`
 * reaches the app's manager from anywhere.
 */
#include "core/services/ToastManager.h"

#include "core/services/AppController.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"

namespace orbitra {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

void ToastManager::OnCreate() {
  toastMessage = GetObject().At("ImgBG");
  txtMessage = toastMessage->At<Text>("TxtMessage");
  toastMessage->SetActive(false);
}

void ToastManager::ShowToastMessage(std::string message) {
  Log::Info("Showing Toast message");
  // Without this stop, a message shown 1.5 seconds after another would be hidden by the older
  // routine half a second later.
  ActivateToastMessageCoroutine.Stop();
  ActivateToastMessageCoroutine = StartRoutine(ShowThenHide(std::move(message)));
}

std::string ToastManager::Message() const { return toastMessage->IsActive() ? txtMessage->GetText() : ""; }

Routine ToastManager::ShowThenHide(std::string message) {
  txtMessage->SetText(std::move(message));
  toastMessage->SetActive(true);
  co_await Seconds{kShowSeconds};
  toastMessage->SetActive(false);
}

void ShowToast(std::string message) { AppController::Instance().toastManager->ShowToastMessage(std::move(message)); }

}  // namespace orbitra
