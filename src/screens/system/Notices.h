#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// A page through which the app talks about itself, with a close button at "Panel/BG/BtnClose".
class NoticePage : public CUIPage {
 protected:
  void Init() override;
  void OnClickBtnClose();
  void UpdateInstruction(const std::string& text) const;
};

/// Asks for an update. A forced one cannot be closed.
class CForceUpdatePage final : public NoticePage {
  void Init() override;
  void OnBackKey() override;
  void CheckForceUpdate() const;
  void OnClickBtnUpdate();
};

class UIUnderMaintenance final : public NoticePage {
  void Init() override;
};

class UIAccountBlock final : public NoticePage {};

class COfflineInstructionPage final : public CUIPage {
  void Init() override;
};

}  // namespace orbitra
