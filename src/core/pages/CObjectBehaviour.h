#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace orbitra {

/// What the state machine and the page manager call on the behaviours they drive.
class IGameUpdater {
 public:
  virtual void GameUpdate(float a_fDeltaTime) = 0;
  virtual void DoStart() = 0;
  virtual void DoStop() = 0;

 protected:
  ~IGameUpdater() = default;
};

/// A component that its owner updates, in place of the frame loop. Updates reach its hooks only between `DoStart` and
/// `DoStop`; at any other time they reach idle callbacks, which log and drop them.
class CObjectBehaviour : public Component, public IGameUpdater {
 public:
  enum class GameBehaviourState { Idle, Initializing, Updating, Deinitializing };
  /// What one of the three updates calls on this behaviour.
  using UpdateFunction = void (CObjectBehaviour::*)(float a_fDeltaTime);

  void GameUpdate(float a_fDeltaTime) final;
  void LateGameUpdate(float a_fDeltaTime);
  void FixGameUpdate(float a_fDeltaTime);
  /// Starts an idle behaviour that is valid. One that is not idle falls back to idle, without `OnStop`.
  void DoStart() final;
  void DoStop() final;
  virtual bool IsValid() { return true; }

  /// Both write to the developer log at its ordinary level.
  void Log(std::string_view a_message) const;
  void LogWarning(std::string_view a_warning) const;

 protected:
  virtual void OnGameUpdate(float /*a_fDeltaTime*/) {}
  virtual void OnLateGameUpdate(float /*a_fDeltaTime*/) {}
  virtual void OnFixGameUpdate(float /*a_fDeltaTime*/) {}
  virtual void OnStart() {}
  virtual void OnStop() {}
  virtual void OnEnablePage() {}
  virtual void OnDisablePage() {}

 private:
  void DoNotUpdateBehaviour(float a_fDeltaTime);
  void DoNotLateUpdateBehaviour(float a_fDeltaTime);
  void DoNotFixUpdateBehaviour(float a_fDeltaTime);
  void LogIdleUpdate() const;
  void BindIdleCallbacks();

  GameBehaviourState m_eStateInternal = GameBehaviourState::Idle;
  UpdateFunction m_dgUpdateFunction = &CObjectBehaviour::DoNotUpdateBehaviour;
  UpdateFunction m_dgLateUpdateFunction = &CObjectBehaviour::DoNotLateUpdateBehaviour;
  UpdateFunction m_dgFixUpdateFunction = &CObjectBehaviour::DoNotFixUpdateBehaviour;
};

/// A behaviour with a switch of its own, which hears each change of it once.
class CManagerBase : public CObjectBehaviour {
 public:
  bool ManagerEnabled() const { return m_bEnabled; }
  void SetManagerEnabled(bool enabled);

 protected:
  virtual void OnManagerEnabled() {}
  virtual void OnManagerDisabled() {}

 private:
  bool m_bEnabled = false;
};

namespace Kestrova {

/// A manager that only the state machine may start.
class CBaseGameManager : public CManagerBase {
 public:
  bool IsValid() override { return m_bGenuineStart; }

  bool m_bGenuineStart = false;
};

}  // namespace Kestrova

/// Lets its object outlive the scene it was made in.
class CDontDestroyOnLoad final : public Component {
  void OnFirstFrame() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace orbitra
