#pragma once

#include <string>
#include <vector>

#include "core/pages/EUIPageId.h"
#include "core/states/StateEvents.h"
#include "platform/scene/Component.h"

namespace orbitra {

class CGameFSM;

/// A state of a state machine, which calls its hooks.
class CState : public Component {
 public:
  virtual std::string ToString() const { return "State"; }
  virtual void OnEnter() {}
  virtual void GameUpdate(float /*a_fDeltaTime*/) {}
  virtual void LateGameUpdate(float /*a_fDeltaTime*/) {}
  virtual void OnExit() {}
};

/// A state of the app: it shows its page when it is entered and hides it when it is left. It announces itself to the
/// state machine when it is created.
class CGameState : public CState {
 public:
  CGameState(StateEvents event, EUIPageId page) : m_stateEvent(event), m_CurrentPageID(page) {}

  /// Joins the machine as the state for `a_event`.
  void Init(CGameFSM& a_fsm, StateEvents a_event);
  void OnEnter() override;
  void OnExit() override;

  void SetFSM(CGameFSM& a_fsm);
  CGameFSM* GetFSM() const;

  /// The event for which the state is registered.
  StateEvents TransitionEvent() const { return m_stateEvent; }
  CGameState* ParentState() const { return m_parentState.Get(); }
  bool HasParent() const { return ParentState() != nullptr; }
  /// Enters the parent state, if there is one, and returns it.
  CGameState* RevertBackToParent() const;

  StateEvents m_stateEvent;
  EUIPageId m_CurrentPageID;
  Ref<CGameState> m_parentState;

 protected:
  Ref<CGameFSM> m_fsm;

 private:
  void OnCreate() override;
};

/// A state that is nothing but its page.
template <StateEvents kEvent, EUIPageId kPage>
class CPageState final : public CGameState {
 public:
  CPageState() : CGameState(kEvent, kPage) {}
};

using CSplashState = CPageState<StateEvents::SPLASHSCREEN_STATE, EUIPageId::SPLASH_SCREEN_PAGE>;
using CLoginState = CPageState<StateEvents::LOGIN_STATE, EUIPageId::LOGIN_PAGE>;
using CLeaderboardState = CPageState<StateEvents::LEADERBOARD_STATE, EUIPageId::UILeaderboard>;
using CSettingState = CPageState<StateEvents::SETTING_STATE, EUIPageId::UISettings>;
using CProfileState = CPageState<StateEvents::PROFILE_STATE, EUIPageId::EDIT_PROFILE>;
using CPowerUpState = CPageState<StateEvents::POWERUP_STATE, EUIPageId::POWERUP_PAGE>;
using CChestState = CPageState<StateEvents::CHEST_STATE, EUIPageId::None>;
using CShootingBallGameState = CPageState<StateEvents::GAME_STATE, EUIPageId::UIGame>;
using CStoreState = CPageState<StateEvents::STORE_STATE, EUIPageId::UIStore>;
using CGameOverState = CPageState<StateEvents::GAME_OVER_STATE, EUIPageId::UIGameOver>;
using CChestOpenState = CPageState<StateEvents::CHEST_OPEN_STATE, EUIPageId::CHEST_OPEN_PAGE>;
using CFTUEState = CPageState<StateEvents::FTUE_STATE, EUIPageId::FTUE_PAGE>;
using OfflineInstuctionState = CPageState<StateEvents::OFFLINE_POPUP_STATE, EUIPageId::OFFLINE_INSTRUCTION_PAGE>;
using CNetworkErrorState = CPageState<StateEvents::NETWORK_ERROR, EUIPageId::NETWORK_ERROR_POPUP>;
using CHighScoreState = CPageState<StateEvents::HIGH_SCORE, EUIPageId::HIGHEST_SCORE_PAGE>;
using CForceUpdateState = CPageState<StateEvents::FORCE_UPDATE_STATE, EUIPageId::FORCEUPDATE_PAGE>;
using CPauseGameState = CPageState<StateEvents::PAUSE_STATE, EUIPageId::UIPause>;
using CPrivacyPolicyState = CPageState<StateEvents::PRIVACY_POLICY_STATE, EUIPageId::PRIVACY_POLICY_PAGE>;
using CGameWinState = CPageState<StateEvents::GAME_WIN_STATE, EUIPageId::UIWinGame>;
using AgeGettingState = CPageState<StateEvents::AGE_GETTING_STATE, EUIPageId::UIAgeGetting>;
/// Its page is chosen at each entry, by `CGameFSM::ChangeToReferAndEarnState`.
using CReferAndEarnState = CPageState<StateEvents::REFER_AND_EARN_STATE, EUIPageId::None>;

/// Entered without a choice on the login page, it also chooses how to log in.
class CLoadingState final : public CGameState {
 public:
  CLoadingState() : CGameState(StateEvents::LOADING_STATE, EUIPageId::LOADING_PAGE) {}

  void OnEnter() override;
  void GetLoginDetails();
};

/// Passes on to a reward page when a friend has joined since the last reward.
class CMainMenuState final : public CGameState {
 public:
  CMainMenuState() : CGameState(StateEvents::MAINMENU_STATE, EUIPageId::UIMenu) {}

  void OnEnter() override;

  /// Leaves the main menu for the reward page that is due, if one is and it could be claimed now.
  static bool OpenReferralReward();

  /// The popups that keep swipes from the map.
  std::vector<EUIPageId> MainMenuPopup;
};

}  // namespace orbitra
