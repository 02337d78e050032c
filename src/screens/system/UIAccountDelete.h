#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// Deletes the account.
class UIAccountDelete final : public CUIPage {
 public:
  void UnlinkCallBack(bool /*response*/) {}
  void DeletePlayerResponse() {}
};

}  // namespace orbitra
