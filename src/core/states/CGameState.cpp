/*
 * Ties app states to their pages and adds the extra work that two of them do on entry. A state
 * announces itself on creation and is joined to the machine by Init; from then on the machine
 * calls OnEnter and OnExit around each change. The loading and main menu states run the base hook
 * first, so their page is requested before a login or referral step starts.
 */
#include "core/states/CGameState.h"

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/Log.h"

namespace orbitra {

void CGameState::OnCreate() { CGameFSM::AddState(this); }

void CGameState::Init(CGameFSM& a_fsm, StateEvents a_event) {
  m_fsm = a_fsm;
  a_fsm.AddTransition(*this, a_event);
}

void CGameState::SetFSM(CGameFSM& a_fsm) { m_fsm = a_fsm; }

CGameFSM* CGameState::GetFSM() const { return m_fsm.Get(); }

void CGameState::OnEnter() { CUIManager::Instance().ShowPage(m_CurrentPageID); }

void CGameState::OnExit() { CUIManager::Instance().HidePage(m_CurrentPageID); }

// Uses the machine only when there is a parent, so Init or SetFSM must have run by then. Without a
// parent nothing changes and the result is null.
CGameState* CGameState::RevertBackToParent() const {
  if (HasParent()) m_fsm->TransitionTo(ParentState()->TransitionEvent());
  return ParentState();
}

void CLoadingState::OnEnter() {
  CGameState::OnEnter();
  // The age gate leads here only when the preferences of an offline player were lost. Nobody else would log them in.
  const StateEvents from = m_fsm->PreviousStateEvent();
  // TransitionTo records the state it leaves before it calls OnEnter, so `from` is the state just
  // left.
  if (from == StateEvents::SPLASHSCREEN_STATE || from == StateEvents::AGE_GETTING_STATE) GetLoginDetails();
}

void CMainMenuState::OnEnter() {
  CGameState::OnEnter();
  Log::Info(" main menu state : RE count : {}", m_fsm->m_playerData.m_RECount);
  Log::Info(" main menu state :inventory re count : {}", m_fsm->m_UserInventoryData.m_RECount);
  // Comes last because it may move the machine on to another state before it returns.
  OpenReferralReward();
}

bool CMainMenuState::OpenReferralReward() {
  CGameFSM& fsm = CGameFSM::Instance();
  const int rewarded = fsm.m_playerData.m_RECount;
  const int joined = fsm.m_UserInventoryData.m_RECount;
  if (rewarded >= joined || fsm.CurrentStateEvent() != StateEvents::MAINMENU_STATE) return false;
  // The page can only be left by claiming, which needs a connection.
  if (!Utility::IsInternetAvailable(true)) return false;

  // Joined exceeds rewarded here, so a single joined friend means no reward yet. With 3 joined, 0
  // rewarded gives EarnProp_Page_Friend_Join and 1 rewarded gives EarnCoin_Page.
  const EUIPageId page = joined == 1     ? EUIPageId::EarnProp_Page
                         : rewarded == 0 ? EUIPageId::EarnProp_Page_Friend_Join
                                         : EUIPageId::EarnCoin_Page;
  if (page != EUIPageId::EarnCoin_Page &&
      fsm.m_APPController->userDataHnadler->CheckPropBuy(GameConstants::referPropId)) {
    return false;
  }
  Log::Info("{}", page == EUIPageId::EarnProp_Page   ? "Show Prop Page  EarnProp_Page111"
                  : page == EUIPageId::EarnCoin_Page ? "Show Prop Page EarnCoin_Page333"
                                                     : "Show Prop Page EarnProp_Page_Friend_Join222");
  FirebaseManager::instance->LogEvent(FirebaseEvents::CHALLENGE_FRIENDS_EVENT, FirebaseEvents::FRIEND_PARAMETER,
                                      FirebaseEvents::CHALLENGE_FRIENDS_JOIN);
  fsm.ChangeToReferAndEarnState(page);
  return true;
}

}  // namespace orbitra
