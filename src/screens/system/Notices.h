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

/// Says that the game is closed for maintenance, in the server's words. "BtnOk" closes it as the close button does.
class UIUnderMaintenance final : public NoticePage {
  void Init() override;
};

/// Says that the player's account is blocked; there is nothing to do but close it.
class UIAccountBlock final : public NoticePage {};

/// Tells an offline player that progress waits for the connection. "BtnYes" checks it again, and a failure says so.
class COfflineInstructionPage final : public CUIPage {
  void Init() override;
};

}  // namespace orbitra
