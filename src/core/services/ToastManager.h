#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace orbitra {

class Text;

/// The message strip. A new message replaces the one showing and gets its own two seconds.
class ToastManager final : public Component {
 public:
  void ShowToastMessage(std::string message);
  /// Empty while no message is showing.
  std::string Message() const;

 private:
  void OnCreate() override;
  Routine ShowThenHide(std::string message);

  Ref<Text> txtMessage;
  Ref<Object> toastMessage;
  RoutineHandle ActivateToastMessageCoroutine;
};

/// Shows a message on the app's one strip.
void ShowToast(std::string message);

}  // namespace orbitra
