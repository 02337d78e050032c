#pragma once

#include "backend/calls/CPlayFabBase.h"
#include "core/pages/CUIPage.h"

namespace orbitra {

/// Tells of a failed backend call.
class CNetworkErrorPopup final : public CUIPage {
 public:
  CPlayFabBase::CallType callType{};
};

}  // namespace orbitra
