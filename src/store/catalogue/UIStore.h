#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// The cannon store.
class UIStore final : public CUIPage {
 public:
  /// Enters the store state with that cannon on show.
  static void OpenOn(int cannonId);

  int selectedPropId = 0;
};

}  // namespace orbitra
