#include "core/pages/CObjectBehaviour.h"

#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra {

void CObjectBehaviour::GameUpdate(float a_fDeltaTime) {
  if (AcceptsUpdate()) OnGameUpdate(a_fDeltaTime);
}

void CObjectBehaviour::LateGameUpdate(float a_fDeltaTime) {
  if (AcceptsUpdate()) OnLateGameUpdate(a_fDeltaTime);
}

void CObjectBehaviour::FixGameUpdate(float a_fDeltaTime) {
  if (AcceptsUpdate()) OnFixGameUpdate(a_fDeltaTime);
}

bool CObjectBehaviour::AcceptsUpdate() const {
  if (m_eStateInternal == GameBehaviourState::Updating) return true;
  Log::Info("ObjectBehaviour: '{}' is : {} hence wont update", Description(), EnumName(m_eStateInternal));
  return false;
}

void CObjectBehaviour::DoStart() {
  if (m_eStateInternal != GameBehaviourState::Idle) {
    m_eStateInternal = GameBehaviourState::Idle;
  } else if (IsValid()) {
    m_eStateInternal = GameBehaviourState::Initializing;
    OnStart();
    m_eStateInternal = GameBehaviourState::Updating;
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
  m_eStateInternal = GameBehaviourState::Idle;
}

void CObjectBehaviour::Log(std::string_view a_message) const { Log::Info("{}", a_message); }

void CObjectBehaviour::LogWarning(std::string_view a_warning) const { Log::Info("{}", a_warning); }

void CManagerBase::SetManagerEnabled(bool enabled) {
  if (enabled == m_bEnabled) return;
  m_bEnabled = enabled;
  enabled ? OnManagerEnabled() : OnManagerDisabled();
}

}  // namespace orbitra
