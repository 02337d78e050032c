#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// The main menu.
class UIMenu final : public CUIPage {
 public:
  void OnClickBtnPlay() {}
  void OnClickBtnLeaderboard() {}
};

}  // namespace orbitra
