#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace orbitra {

class Button;
class Image;
class Text;

/// The overlay that blocks the screen while something is awaited. The full loader waits for a video, counts to a
/// time-out and then offers a retry. The simple loader is a spinner; given a close button, it also gives up by itself.
class LoadingUIHandler final : public Component {
 public:
  using RetryEvent = Callback<>;

  void ShowLoader(float timeOut, RetryEvent retryCallback);
  void HideLoader();
  /// With a close button, `str` is told to the player when the wait is given up.
  void ShowSimpleLoader(bool a_bCloseBtn, std::string str);
  void HideSimpleLoader();
  void StopLoader(bool showRetry);
  /// The video has not come: the retry and back buttons.
  void ShowRetry();

  bool IsShowingLoader() const { return loadingPanel->IsShown(); }
  bool IsShowingLoaderwithClosedBtn() const { return IsShowingLoader() && m_bCloseBtnEnable; }
  /// Whether the loader with a close button that shows is the one that tells `message` when it gives up.
  bool IsShowingLoaderwithClosedBtn(std::string_view message) const {
    return IsShowingLoaderwithClosedBtn() && giveUpMessage_ == message;
  }
  bool IsRetryOn() const;

  /// The panel's colour in the full loader and in the simple one. Both start as the layout's own.
  Color baseColor;
  Color COLOR_LIGHT;

 private:
  enum class Form { Loading, Retry, Simple, SimpleWithClose };

  void OnCreate() override;
  void OnFrame(float frameSeconds) override;

  void ShowForm(Form form);
  void ToggleLoadingPanel(bool value);
  void OnClickRetry();
  void OnClickBack();
  Routine CountToTimeOut(float timeOut);
  Routine GiveUpLater(std::string message);

  RetryEvent onRetryEvent;
  Ref<Object> loadingPanel;
  Ref<Image> bg;
  Ref<Object> imgSpinner;
  Ref<Object> imgCenter;
  Ref<Button> btnRetry;
  Ref<Button> btnBack;
  Ref<Button> btnClose;
  Ref<Text> textStatus;
  Ref<Text> textPercentage;
  Ref<Text> textCenter;
  RoutineHandle percentageRoutine;
  RoutineHandle hideTimer_;
  /// What the running `hideTimer_` will tell.
  std::string giveUpMessage_;
  bool m_bCloseBtnEnable = false;
};

/// How the rest of the app reaches the overlay.
class GameUIHandler final : public Component {
 public:
  static inline Ref<GameUIHandler> instance;
  /// True when an overlay is about to show, false when it is about to hide.
  static inline Event<bool> OnLoaderShowHide;

  void ShowLoading(float timer, LoadingUIHandler::RetryEvent retryCallback);
  void HideLoading();
  void ShowSimpleLoading(bool a_bClosedBtn, std::string toastMesg);
  void HideSimpleLoading();

  bool IsShowingLoader() const { return loadingUI->IsShowingLoader(); }
  bool IsShowingLoaderwithCloseBtn() const { return loadingUI->IsShowingLoaderwithClosedBtn(); }
  /// Tells the waits apart by what each says when it is given up.
  bool IsShowingLoaderwithCloseBtn(std::string_view message) const {
    return loadingUI->IsShowingLoaderwithClosedBtn(message);
  }
  bool IsRetryOn() const { return loadingUI->IsRetryOn(); }

  Ref<LoadingUIHandler> loadingUI;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace orbitra
