#include "core/pages/CUIPage.h"

#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"

namespace orbitra {

void CUIPage::showPage() {
  Init();
  Active = true;
  SetActive(true);
  OnEnablePage();
}

void CUIPage::HidePage() {
  DeInit();
  // Every page's `RemoveListerns`, in one place: what it attached with `Listen` comes off after its own `DeInit`.
  StopListening();
  Active = false;
  SetActive(false);
  OnDisablePage();
}

void CUIPage::OnBackKey() { m_UIManager().HidePage(m_pageID); }

CGameFSM& CUIPage::m_GameFSM() { return CGameFSM::Instance(); }

CUIManager& CUIPage::m_UIManager() { return CUIManager::Instance(); }

FirebaseManager& CUIPage::firebaseManager() { return *m_GameFSM().m_APPController->firebaseManager; }

}  // namespace orbitra
