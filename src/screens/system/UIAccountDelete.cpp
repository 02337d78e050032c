/*
 * Carries out the deletion as a chain of requests and answers. A click on Yes shows the loading
 * overlay, sends the unlink request and starts a timer; UnlinkCallBack sends the second request,
 * and DeletePlayerResponse closes the page and restarts the game. isShowToast carries the
 * successful unlink over to that last step.
 */
#include "screens/system/UIAccountDelete.h"

#include "backend/calls/PlayfabHandler.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/GameUIHandler.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/ui/Button.h"

namespace orbitra {
namespace {

// Counted from the click on Yes, so it spans both requests rather than each one.
constexpr float kPatienceSeconds = 30;
constexpr const char* kFailureMessage = "Something Went Wrong!";

}  // namespace

void UIAccountDelete::Init() {
  Listen(GetObject().At<Button>("Panel/BG/BtnYes").onClick, &UIAccountDelete::OnClickExitYes);
  Listen(GetObject().At<Button>("Panel/BG/BtnNo").onClick, &UIAccountDelete::OnClickExitNo);
}

void UIAccountDelete::OnClickExitYes() {
  // Nothing has been started at this point, so the page stays open for another try.
  if (!Utility::IsInternetAvailable(true)) return ShowToast("Internet is not available");
  GameUIHandler::instance->ShowSimpleLoading(false, "");
  AppController::Instance().playfabHandler->UnlinkAccount();
  StartRoutine(GiveUpLater());
}

void UIAccountDelete::OnClickExitNo() { m_UIManager().HidePage(m_pageID); }

Routine UIAccountDelete::GiveUpLater() {
  co_await Seconds{kPatienceSeconds};
  GameUIHandler::instance->HideSimpleLoading();
  ShowToast(kFailureMessage);
  OnClickExitNo();
}

// A refused unlink ends here, with the local data untouched and no deletion requested. The flag is
// set before DeletePlayer is called, so that the answer finds it.
void UIAccountDelete::UnlinkCallBack(bool response) {
  if (!response) return ShowToast(kFailureMessage);
  isShowToast = true;
  m_GameFSM().ResetAllLocalData();
  AppController::Instance().playfabHandler->DeletePlayer();
}

void UIAccountDelete::DeletePlayerResponse() {
  GameUIHandler::instance->HideSimpleLoading();
  // Reads and clears the flag in one step, so one unlink gives at most one success message.
  if (std::exchange(isShowToast, false)) ShowToast("Account Deleted Successfully!");
  OnClickExitNo();
  GameConstants::currLevel = 1;
  m_GameFSM().ChangeToSplashScreenState();
}

}  // namespace orbitra
