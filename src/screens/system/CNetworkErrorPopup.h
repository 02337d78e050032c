#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

enum class BackendCallType;

/// Tells of a failed backend call.
class CNetworkErrorPopup final : public CUIPage {
 public:
  BackendCallType callType{};
};

}  // namespace orbitra
