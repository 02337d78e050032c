/*
 * Wires the buttons of the app's notices and fills in their texts. The base Init binds the close
 * button, and the update and maintenance pages call it first, then bind a button of their own and
 * put the server's words into the instruction text. The offline page derives from CUIPage directly
 * and binds its one button itself.
 */
#include "screens/system/Notices.h"

#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/links/RedirectManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Widgets.h"

namespace orbitra {

void NoticePage::Init() { Listen(GetObject().At<Button>("Panel/BG/BtnClose").onClick, &NoticePage::OnClickBtnClose); }

void NoticePage::OnClickBtnClose() {
  PlayClickSound();
  m_UIManager().HidePage(m_pageID);
}

void NoticePage::UpdateInstruction(const std::string& text) const {
  GetObject().At<Text>("Panel/BG/TxtInstruction").SetText(text);
}

void CForceUpdatePage::Init() {
  NoticePage::Init();
  Listen(GetObject().At<Button>("Panel/BG/BtnUpdate").onClick, &CForceUpdatePage::OnClickBtnUpdate);
  CheckForceUpdate();
  UpdateInstruction(m_GameFSM().m_ServerConfigData.updateGame.UpdateData);
}

void CForceUpdatePage::OnBackKey() {
  if (m_GameFSM().m_ServerConfigData.updateGame.ForceUpdate_On_Off != 0) return ShowToast(kBackKeyRefusal);
  NoticePage::OnBackKey();
}

// Sets the close button both ways, so its earlier state does not matter: a flag of 1 hides it, 0
// shows it.
void CForceUpdatePage::CheckForceUpdate() const {
  Log::Info("--CheckForceUpdate---");
  const bool isForced = m_GameFSM().m_ServerConfigData.updateGame.ForceUpdate_On_Off == 1;
  if (isForced) m_GameFSM().DeleteLTDFiles();
  GetObject().At("Panel/BG/BtnClose").SetActive(!isForced);
}

// The page stays up on both paths, so the player can press the button again after a failed check
// or on coming back from the store.
void CForceUpdatePage::OnClickBtnUpdate() {
  PlayClickSound();
  if (Utility::CheckInternet(true)) {
    RedirectManager::GotoStore();
  } else {
    Log::Info("No Internet.");
  }
}

void UIUnderMaintenance::Init() {
  NoticePage::Init();
  Listen(GetObject().At<Button>("Panel/BG/BtnOk").onClick, &UIUnderMaintenance::OnClickBtnClose);
  UpdateInstruction(m_GameFSM().m_ServerConfigData.generalSettings.Maintenance_data);
}

// The handler captures nothing and drops the result of the check, so it leaves the page as it is.
void COfflineInstructionPage::Init() {
  Listen(GetObject().At<Button>("Panel/BtnYes").onClick, [] { Utility::CheckInternet(true); });
}

}  // namespace orbitra
