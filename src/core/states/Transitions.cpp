/*
 * Runs the state machine: it maps each event to one state, moves between states and passes frame
 * updates on to them. States announce themselves through AddState, setupStates then registers
 * them, and only after that can TransitionTo find a state by its event. Each transition also feeds
 * m_listOfCurrentGameState, a back history in which an empty list stands for the main menu. It is
 * separate from m_previousState, which holds just the last state left.
 */
#include <algorithm>
#include <stdexcept>

#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/states/CGameFSM.h"
#include "core/states/CGameState.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace orbitra {

// Static, so a state can announce itself before a machine exists.
void CGameFSM::AddState(CGameState* a_state) {
  if (a_state != nullptr) m_lstGameStates.emplace_back(a_state);
}

CGameState* CGameFSM::GetStateByStateEvents(StateEvents a_stateEvent) {
  for (const Ref<CGameState>& state : ListOfGameState()) {
    if (state->TransitionEvent() == a_stateEvent) return state.Get();
  }
  return nullptr;
}

void CGameFSM::setupStates() {
  for (const Ref<CGameState>& state : ListOfGameState()) InitialiseState(*state, state->TransitionEvent());
}

void CGameFSM::InitialiseState(CGameState& a_state, StateEvents a_event) { a_state.Init(*this, a_event); }

void CGameFSM::AddTransition(CGameState& a_state, StateEvents a_stateEvent) {
  a_state.m_stateEvent = a_stateEvent;
  // When the event is already taken, emplace keeps the first state, and the second one ends in the
  // exception instead of being dropped unnoticed.
  if (!m_DictGameStates.emplace(a_stateEvent, a_state).second) {
    throw std::logic_error(fmt::format("the start scene has two states for {}", EnumName(a_stateEvent)));
  }
}

StateEvents CGameFSM::CurrentStateEvent() const {
  return m_currentState ? m_currentState->TransitionEvent() : StateEvents::NONE_STATE;
}

StateEvents CGameFSM::PreviousStateEvent() const {
  return PreviousState() != nullptr ? PreviousState()->TransitionEvent() : StateEvents::NONE_STATE;
}

void CGameFSM::TransitionTo(StateEvents a_stateEvent) {
  const auto registered = DictOfGameState().find(a_stateEvent);
  // An event without a registered state is ignored: the current state stays and gets no OnExit.
  if (registered != DictOfGameState().end()) TransitionTo(*registered->second);
}

// The order matters because the hooks read these members. CLoadingState::OnEnter asks for the
// previous state, and CMainMenuState::OnEnter may start a nested transition to the referral page,
// which needs the main menu to be current and the history to be updated already. Anything placed
// after OnEnter would run once that nested transition is over.
void CGameFSM::TransitionTo(CGameState& a_state) {
  if (m_currentState) {
    m_previousState = m_currentState;
    m_currentState->OnExit();
  }
  m_currentState = a_state;
  AddStatesForbackKeyHandling(a_state.m_stateEvent);
  a_state.OnEnter();
}

void CGameFSM::ChangeToSettingState() {
  Log::Info("ChangeToSettingState Called");
  TransitionTo(StateEvents::SETTING_STATE);
}

void CGameFSM::ChangeToNetworkErrorState() {
  Log::Info("==========ChangeToNetworkErrorState=========");
  TransitionTo(StateEvents::NETWORK_ERROR);
}

void CGameFSM::ChangeToReferAndEarnState(EUIPageId a_PageId) {
  CGameState& state = *GetStateByStateEvents(StateEvents::REFER_AND_EARN_STATE);
  // Leaving the state hides the page that it names then, so a page that is up now would never be hidden.
  if (m_currentState == &state) m_UIManager->HidePage(state.m_CurrentPageID);
  // When the state is current and page A gives way to page B, A is hidden above, OnExit then hides
  // B, and OnEnter shows B.
  state.m_CurrentPageID = a_PageId;
  TransitionTo(state);
}

// Works as a stack. Entering settings and then the store gives a list of two with the store last;
// entering the store again adds nothing, and the main menu empties the list.
void CGameFSM::AddStatesForbackKeyHandling(StateEvents a_event) {
  if (a_event == StateEvents::MAINMENU_STATE) {
    m_listOfCurrentGameState.clear();
  } else if (a_event == GetLastStatesForbackKeyHandling()) {
    Log::Info("Already Added At last Index");
  } else {
    m_listOfCurrentGameState.push_back(a_event);
  }
}

StateEvents CGameFSM::GetLastStatesForbackKeyHandling() const {
  return m_listOfCurrentGameState.empty() ? StateEvents::NONE_STATE : m_listOfCurrentGameState.back();
}

void CGameFSM::RemoveStatesForbackKeyHandling(StateEvents a_event) {
  if (m_listOfCurrentGameState.empty() || m_listOfCurrentGameState.back() != a_event) return;
  // With settings and store in the list, this leaves settings last. The transition to settings
  // then finds its event there already and does not add it twice.
  m_listOfCurrentGameState.pop_back();
  ChangeTOPerviousState();
}

// Does not shorten the list itself, so the state being left must be popped before the call.
void CGameFSM::ChangeTOPerviousState() {
  TransitionTo(m_listOfCurrentGameState.empty() ? StateEvents::MAINMENU_STATE : m_listOfCurrentGameState.back());
}

void CGameFSM::ChangeToPreviousState(StateEvents a_event) {
  if (a_event == GetLastStatesForbackKeyHandling()) {
    RemoveStatesForbackKeyHandling(a_event);
  } else {
    ChangeToMainMenuState();
  }
}

// Goes by m_previousState and not by the back history, so two calls in a row lead back to the
// starting state.
void CGameFSM::ChangeToPreviousState() {
  if (m_previousState) TransitionTo(*m_previousState);
}

// Shows or hides the page without a transition, so no state hook runs and the history is
// unchanged.
void CGameFSM::CheckFTUEState(bool isShow) const {
  isShow ? m_UIManager->ShowPage(EUIPageId::FTUE_PAGE) : m_UIManager->HidePage(EUIPageId::FTUE_PAGE);
}

bool CGameFSM::ISAnyPageActiveOnMainMenu() const {
  const auto* mainMenu = dynamic_cast<const CMainMenuState*>(CurrentState());
  return mainMenu != nullptr &&
         std::ranges::any_of(mainMenu->MainMenuPopup, [this](EUIPageId page) { return m_UIManager->IsPageOn(page); });
}

bool CGameFSM::IsCurrentSceneIsMenu() { return Engine::Get().ActiveScene().Name() == GameConstants::s_MenuScene; }

// A repeated nature leaves the music alone unless forced. Every nature but Water gets MENU_DESERT.
void CGameFSM::PlayMusic(NatureType _envirnmentType, bool isForcePlay) {
  if (_envirnmentType == GameConstants::natureType && !isForcePlay) return;
  GameConstants::natureType = _envirnmentType;
  AudioManager::instance().PlayMusic(_envirnmentType == NatureType::Water ? MusicType::MENU_WATER
                                                                          : MusicType::MENU_DESERT);
}

bool CGameFSM::HasStateToUpdate() const {
  if (!m_currentState) Log::Info("No current State! for FSM '{}'", GetObject().Name());
  return static_cast<bool>(m_currentState);
}

void CGameFSM::GameUpdate(float a_fDeltaTime) {
  if (HasStateToUpdate()) m_currentState->GameUpdate(a_fDeltaTime);
  // The UI manager is updated even when there is no current state. The test covers the time before
  // Init sets it.
  if (m_UIManager) m_UIManager->GameUpdate(a_fDeltaTime);
}

void CGameFSM::LateGameUpdate(float a_fDeltaTime) {
  if (HasStateToUpdate()) m_currentState->LateGameUpdate(a_fDeltaTime);
  if (m_UIManager) m_UIManager->LateGameUpdate(a_fDeltaTime);
}

void CGameFSM::FixGameUpdate(float a_fDeltaTime) {
  if (m_UIManager) m_UIManager->FixGameUpdate(a_fDeltaTime);
}

// PauseGame holds back this and the two other update paths, but not transitions.
void CGameFSM::OnFrame(float frameSeconds) {
  if (!PauseGame()) GameUpdate(frameSeconds);
}

void CGameFSM::OnLateFrame(float frameSeconds) {
  if (!PauseGame()) LateGameUpdate(frameSeconds);
}

void CGameFSM::OnFixedStep(float stepSeconds) {
  if (!PauseGame()) FixGameUpdate(stepSeconds);
}

}  // namespace orbitra
