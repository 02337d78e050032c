#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// Deletes the account in two steps: the login identity is unlinked, which also wipes this device's data, and then the
/// backend deletes the player. The start-up road then begins again.
class UIAccountDelete final : public CUIPage {
 public:
  /// The backend's answers. It reports a deletion only when it has carried it out.
  void UnlinkCallBack(bool response);
  void DeletePlayerResponse();

 private:
  void Init() override;
  void OnClickExitYes();
  void OnClickExitNo();
  Routine GiveUpLater();

  bool isShowToast = false;
};

}  // namespace orbitra
