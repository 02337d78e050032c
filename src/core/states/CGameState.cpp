#include "core/states/CGameState.h"

#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"

namespace orbitra {

void CGameState::OnCreate() { CGameFSM::AddState(this); }

void CGameState::Init(CGameFSM& a_fsm, StateEvents a_event) {
  m_fsm = a_fsm;
  a_fsm.AddTransition(*this, a_event);
}

void CGameState::OnEnter() { CUIManager::Instance().ShowPage(m_CurrentPageID); }

void CGameState::OnExit() { CUIManager::Instance().HidePage(m_CurrentPageID); }

CGameState* CGameState::RevertBackToParent() const {
  if (HasParent()) m_fsm->TransitionTo(m_parentState->m_stateEvent);
  return m_parentState.Get();
}

void CLoadingState::OnEnter() {
  CGameState::OnEnter();
  if (m_fsm->PreviousStateEvent() == StateEvents::SPLASHSCREEN_STATE) GetLoginDetails();
}

void CMainMenuState::OnEnter() { CGameState::OnEnter(); }

}  // namespace orbitra
