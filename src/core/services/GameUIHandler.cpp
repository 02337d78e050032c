/*
 * Runs one loading panel that takes several forms. GameUIHandler tells its listeners that the
 * loader shows or hides and then passes the call to LoadingUIHandler, where ShowForm sets the
 * panel's children. A video loader counts up to its time-out and then turns into the retry form,
 * while a simple loader with a close button gives up after a fixed time. The two clocks,
 * percentageRoutine and hideTimer_, share the panel, so a change of form has to stop the one that
 * no longer belongs.
 */
#include "core/services/GameUIHandler.h"

#include "core/data/GameConstants.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orbitra {

void LoadingUIHandler::OnCreate() {
  loadingPanel = GetObject().At("LoadingPanel");
  bg = loadingPanel->Require<Image>();
  // Both colours start as the panel's own, so the video and simple loaders look alike until one of
  // the two is changed.
  baseColor = COLOR_LIGHT = bg->GetColor();
  imgSpinner = loadingPanel->At("ImgSpinner");
  imgCenter = loadingPanel->At("ImgCenter");
  btnRetry = loadingPanel->At<Button>("BtnRetry");
  btnBack = loadingPanel->At<Button>("BtnBack");
  btnClose = loadingPanel->At<Button>("BtnClose");
  textStatus = loadingPanel->At<Text>("TextStatus");
  textPercentage = imgCenter->At<Text>("TextPercentage");
  textCenter = imgCenter->At<Text>("TextCenter");
  loadingPanel->SetActive(false);

  Listen(btnRetry->onClick, &LoadingUIHandler::OnClickRetry);
  Listen(btnBack->onClick, &LoadingUIHandler::OnClickBack);
  // Close and Back share a handler, which tells them apart by m_bCloseBtnEnable.
  Listen(btnClose->onClick, &LoadingUIHandler::OnClickBack);
}

void LoadingUIHandler::OnFrame(float /*frameSeconds*/) {
  if (!Engine::Get().input.WasKeyPressed(Key::Back) || !IsShowingLoader()) return;
  // The Back key works only where the form itself offers a way out: the retry form or a simple
  // loader with a close button. Otherwise the player gets a toast and the panel stays.
  if (IsRetryOn() || m_bCloseBtnEnable) {
    OnClickBack();
  } else {
    ShowToast("Back key is not allow here");
  }
}

bool LoadingUIHandler::IsRetryOn() const { return btnRetry->GetObject().IsShown(); }

// Sets every child on each call, so nothing is left over from the form before. The panel itself is
// not shown here; callers do that.
void LoadingUIHandler::ShowForm(Form form) {
  const bool isForVideo = form == Form::Loading || form == Form::Retry;
  m_bCloseBtnEnable = form == Form::SimpleWithClose;
  imgSpinner->SetActive(form != Form::Retry);
  imgCenter->SetActive(isForVideo);
  textPercentage->SetActive(form == Form::Loading);
  textCenter->SetActive(form == Form::Retry);
  btnRetry->SetActive(form == Form::Retry);
  btnBack->SetActive(form == Form::Retry);
  btnClose->SetActive(m_bCloseBtnEnable);
  textStatus->SetActive(isForVideo);
  textStatus->SetText(form == Form::Retry ? "Video Failed!" : "Loading video...");

  // The clock of a form that is gone must not change or close the one that took its place.
  if (form != Form::SimpleWithClose) hideTimer_.Stop();
  if (form != Form::Loading) percentageRoutine.Stop();
}

void LoadingUIHandler::ToggleLoadingPanel(bool value) {
  Log::Info("ToggleLoadingPanel set active :  {}", value ? "True" : "False");
  loadingPanel->SetActive(value);
}

void LoadingUIHandler::ShowLoader(float timeOut, RetryEvent retryCallback) {
  bg->SetColor(baseColor);
  Log::Info("<color=yellow>Show Loader</color>");
  onRetryEvent = std::move(retryCallback);
  ToggleLoadingPanel(true);
  ShowForm(Form::Loading);
  // ShowForm leaves the count running for the Loading form, so an earlier one must be stopped
  // here. Otherwise two counts would write to the same text and the older would bring up the retry
  // form too soon.
  percentageRoutine.Stop();
  percentageRoutine = StartRoutine(CountToTimeOut(timeOut));
}

Routine LoadingUIHandler::CountToTimeOut(float timeOut) {
  constexpr float kStepSeconds = 1;
  constexpr float kWholePercent = 100;
  // With a time-out of 8 the text goes 0, 12, 25, 37, 50, 62, 75, 87, and the retry form comes at
  // 8 seconds. A time-out of 2.5 gives 0, 40, 80 and ends at 3, as the steps are whole seconds.
  // Zero or less skips the loop, so there is no division by zero.
  for (float elapsed = 0; elapsed < timeOut; elapsed += kStepSeconds) {
    textPercentage->SetNumber(static_cast<int>(elapsed * kWholePercent / timeOut));
    co_await Seconds{kStepSeconds};
  }
  // StopLoader stops percentageRoutine, which is the routine running this line, and must still go
  // on to show the retry form.
  StopLoader(true);
}

void LoadingUIHandler::StopLoader(bool showRetry) {
  if (percentageRoutine.WasStarted()) {
    percentageRoutine.Stop();
    Log::Info("<color=yellow>percentageRoutine stopped</color>");
  }
  if (showRetry) ShowRetry();
}

void LoadingUIHandler::ShowRetry() { ShowForm(Form::Retry); }

void LoadingUIHandler::HideLoader() {
  HideSimpleLoader();
  StopLoader(false);
}

void LoadingUIHandler::ShowSimpleLoader(bool a_bCloseBtn, std::string str) {
  Log::Info("<color=yellow>Show Simple Loader   </color>{}", str);
  bg->SetColor(COLOR_LIGHT);
  ToggleLoadingPanel(true);
  ShowForm(a_bCloseBtn ? Form::SimpleWithClose : Form::Simple);
  // A clock that is already running is kept, so repeated calls cannot put off the moment of giving
  // up, and the message of the first call stands.
  if (a_bCloseBtn && !hideTimer_.IsRunning()) {
    giveUpMessage_ = str;
    hideTimer_ = StartRoutine(GiveUpLater(std::move(str)));
  }
}

// The message is taken by value because the routine reads it long after the caller's string may be
// gone.
Routine LoadingUIHandler::GiveUpLater(std::string message) {
  co_await Seconds{GameConstants::LoadingHideTimer};
  Log::Info("----messge  :  {}", message);
  if (!message.empty()) ShowToast(message);
  // Cleared before OnClickBack, which would otherwise add the no-internet toast to the message
  // just shown. An empty message therefore closes the panel without a word.
  m_bCloseBtnEnable = false;
  OnClickBack();
}

void LoadingUIHandler::HideSimpleLoader() {
  Log::Info("<color=yellow>Hide Loader</color>");
  ToggleLoadingPanel(false);
  // What was awaited has come, so there is no failure left to tell.
  hideTimer_.Stop();
}

void LoadingUIHandler::OnClickRetry() {
  if (Utility::IsInternetAvailable(true)) {
    // The panel keeps its retry form here; it is up to the callback to show the loader again or
    // hide it. The callback stays stored for another try.
    onRetryEvent();
  } else {
    ShowToast(GameConstants::noInternetMesg);
  }
}

void LoadingUIHandler::OnClickBack() {
  // Leaving by a button does not pass through GameUIHandler's hide methods, so the listeners are
  // told here.
  GameUIHandler::OnLoaderShowHide.Raise(false);
  if (m_bCloseBtnEnable) ShowToast(GameConstants::noInternetMesg);
  ToggleLoadingPanel(false);
}

void GameUIHandler::ShowLoading(float timer, LoadingUIHandler::RetryEvent retryCallback) {
  OnLoaderShowHide.Raise(true);
  loadingUI->ShowLoader(timer, std::move(retryCallback));
}

void GameUIHandler::HideLoading() {
  OnLoaderShowHide.Raise(false);
  loadingUI->HideLoader();
}

void GameUIHandler::ShowSimpleLoading(bool a_bClosedBtn, std::string toastMesg) {
  OnLoaderShowHide.Raise(true);
  loadingUI->ShowSimpleLoader(a_bClosedBtn, std::move(toastMesg));
}

// Unlike HideLoading, this does not stop the percentage count, so a loader opened with ShowLoading
// has to be closed with HideLoading.
void GameUIHandler::HideSimpleLoading() {
  OnLoaderShowHide.Raise(false);
  loadingUI->HideSimpleLoader();
}

}  // namespace orbitra
