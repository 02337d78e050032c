/*
 * Drives a behaviour through three member-function pointers, one for each kind of update, which
 * starting and stopping swap between the real hooks and the idle callbacks. The state decides
 * which transitions are accepted, and the pointers decide where an update lands, so the two have
 * to change together. The manager's switch is separate from both.
 */
#include "core/pages/CObjectBehaviour.h"

#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra {

void CObjectBehaviour::GameUpdate(float a_fDeltaTime) { (this->*m_dgUpdateFunction)(a_fDeltaTime); }

void CObjectBehaviour::LateGameUpdate(float a_fDeltaTime) { (this->*m_dgLateUpdateFunction)(a_fDeltaTime); }

void CObjectBehaviour::FixGameUpdate(float a_fDeltaTime) { (this->*m_dgFixUpdateFunction)(a_fDeltaTime); }

void CObjectBehaviour::DoNotUpdateBehaviour(float /*a_fDeltaTime*/) { LogIdleUpdate(); }

void CObjectBehaviour::DoNotLateUpdateBehaviour(float /*a_fDeltaTime*/) { LogIdleUpdate(); }

void CObjectBehaviour::DoNotFixUpdateBehaviour(float /*a_fDeltaTime*/) { LogIdleUpdate(); }

void CObjectBehaviour::LogIdleUpdate() const {
  Log::Info("ObjectBehaviour: '{}' is : {} hence wont update", Description(), EnumName(m_eStateInternal));
}

// All three are bound at once, so that no kind of update still reaches a hook after the others
// have gone idle.
void CObjectBehaviour::BindIdleCallbacks() {
  m_dgUpdateFunction = &CObjectBehaviour::DoNotUpdateBehaviour;
  m_dgLateUpdateFunction = &CObjectBehaviour::DoNotLateUpdateBehaviour;
  m_dgFixUpdateFunction = &CObjectBehaviour::DoNotFixUpdateBehaviour;
}

void CObjectBehaviour::DoStart() {
  if (m_eStateInternal != GameBehaviourState::Idle) {
    m_eStateInternal = GameBehaviourState::Idle;
    BindIdleCallbacks();
  } else if (IsValid()) {
    m_eStateInternal = GameBehaviourState::Initializing;
    // The pointers are still idle here: an update made from inside this hook is logged and
    // dropped, and a stop is refused because the state is not yet Updating.
    OnStart();
    m_eStateInternal = GameBehaviourState::Updating;
    // Through the pointers, the hooks are still those of the behaviour's own class.
    m_dgUpdateFunction = &CObjectBehaviour::OnGameUpdate;
    m_dgLateUpdateFunction = &CObjectBehaviour::OnLateGameUpdate;
    m_dgFixUpdateFunction = &CObjectBehaviour::OnFixGameUpdate;
  }
}

void CObjectBehaviour::DoStop() {
  if (m_eStateInternal != GameBehaviourState::Updating) {
    Log::Info("ObjectBehaviour: {} was in incorrect state while stopping: {}", Description(),
              EnumName(m_eStateInternal));
    return;
  }
  m_eStateInternal = GameBehaviourState::Deinitializing;
  OnStop();
  // Comes after the hook, so an update made while stopping still reaches the behaviour.
  BindIdleCallbacks();
  m_eStateInternal = GameBehaviourState::Idle;
}

void CObjectBehaviour::Log(std::string_view a_message) const { Log::Info("{}", a_message); }

void CObjectBehaviour::LogWarning(std::string_view a_warning) const { Log::Info("{}", a_warning); }

void CManagerBase::SetManagerEnabled(bool enabled) {
  if (enabled == m_bEnabled) return;
  // Stored before the hook runs, so the hook reads the new value and a repeated call from it ends
  // at the check above.
  m_bEnabled = enabled;
  enabled ? OnManagerEnabled() : OnManagerDisabled();
}

}  // namespace orbitra
