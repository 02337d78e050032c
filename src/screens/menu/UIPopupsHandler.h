#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

/// Offers at most one popup each time the menu's camera comes to rest. The popups take turns in the server's order: a
/// check starts after the one that was shown last, even in an earlier run.
class UIPopupsHandler final : public Component {
 public:
  static inline Ref<UIPopupsHandler> instance;

  void CheckPopupPriority();
  /// Whether to offer the rating dialog at the current level. The win page asks too.
  static bool IsShowRateusPopup();

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override { StopListening(); }

  static void SortPopups();
  static bool ShowNextDuePopup();

  /// The one rescan from the start of the list has been used.
  bool isCheckAgain = false;
};

}  // namespace orbitra
