#include "core/services/ToastManager.h"

#include "core/services/AppController.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

void ToastManager::OnCreate() {}

void ToastManager::ShowToastMessage(std::string message) {
  Log::Info("Showing Toast message");
  message_ = std::move(message);
  ActivateToastMessageCoroutine.Stop();
  ActivateToastMessageCoroutine = StartRoutine(ShowThenHide());
}

Routine ToastManager::ShowThenHide() {
  co_await Seconds{kShowSeconds};
  message_.clear();
}

void ShowToast(std::string message) { AppController::Instance().toastManager->ShowToastMessage(std::move(message)); }

}  // namespace orbitra
