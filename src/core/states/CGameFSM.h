#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data/CPlayerData.h"
#include "core/pages/EUIPageId.h"
#include "core/records/AllLevelData.h"
#include "core/records/CAllBrandingData.h"
#include "core/records/CCannonItem.h"
#include "core/records/CGameData.h"
#include "core/records/CMapData.h"
#include "core/records/CPowerUpItem.h"
#include "core/records/FTUEStatus.h"
#include "core/records/ServerConfigData.h"
#include "core/records/VersionData.h"
#include "core/states/StateEvents.h"
#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace orbitra {

class AppController;
class CAssetBundleManager;
class CGameDataManager;
class CGameState;
class CLocalNotification;
class CUIManager;

/// The base of a state machine.
class CFSM : public Component {
 public:
  virtual void Init() {}
  virtual void GameUpdate(float /*a_fDeltaTime*/) {}
  virtual void LateGameUpdate(float /*a_fDeltaTime*/) {}
  virtual void FixGameUpdate(float /*a_fDeltaTime*/) {}
};

/// The app's state machine, and the root from which everything else is reached: it conducts the launch, holds the
/// loaded content and the player's record, and carries the login and the sync. Each section below names the file that
/// defines it.
class CGameFSM final : public CFSM {
 public:
  static CGameFSM& Instance() { return *S_FSM; }
  static inline Ref<CGameFSM> S_FSM;

  // ---- The launch: core/states/Launch.cpp

  enum class ConnectionType { Dev, Production, Stagging };

  void Init() override;
  /// The backend title of `m_connectionType`.
  const std::string& TitleId() const;

  ConnectionType m_connectionType = ConnectionType::Production;
  std::string DevID;
  std::string ProductionID;
  std::string StaggingID;
  bool m_DebugBuild = false;
  /// Offline play: the network counts as absent unless a check is forced.
  bool m_PlayGameOffline = false;
  /// No network at all.
  bool isNoInternet = false;
  int m_selectedPic = -1;

  Ref<AppController> m_APPController;
  Ref<CUIManager> m_UIManager;
  Ref<CAssetBundleManager> m_AsetBundleManager;
  Ref<CLocalNotification> m_LocalNotification;
  /// The parent of the pages that every scene uses.
  Ref<Object> CommonCanvas;
  /// Shown only in a debug build.
  std::vector<Ref<Object>> m_DebugObjects;

  // ---- The loaded content and the player's record: core/states/Content.cpp

  /// Loads every category from its stored copy or its built-in text.
  void SetOfflineTitleData();
  /// Removes the stored copies of the categories that are no longer downloaded.
  void DeleteLTDFiles();
  void LoadFTUEStatus();
  void setMenuMapLevelList();
  void setBrandImages();
  /// Selects cannon 0 when the catalogue lacks the selected one.
  void CheckCurrentPropIdInAllCannonData();

  CGameDataManager& GameDataManager() const { return *m_GameDataManager; }
  /// The impulse of the selected cannon's shots on this kind of level; 0 when the catalogue lacks that cannon.
  float GetBallSpeed() const;
  /// The names of a cannon's pictures, for `Sprite::Named`; empty for an unknown cannon.
  std::string GetThumbnailSprite(int id) const;
  std::string GetPropNameSprite(int id) const;

  /// A cannon that ships with the game.
  struct CannonPictures {
    int ID = 0;
    std::string m_Thumbnail;
    std::string m_PropNameSprite;
  };

  CPlayerData m_playerData;
  FTUEStatus fTUEStatus;
  CCannonItemStore m_AllCannonData;
  CPoweUpItemStore m_AllPowerUpData;
  AllLevelData m_AllLevelData;
  CGameData m_ALLGameData;
  CVersionData m_VersionData;
  ServerConfigData m_ServerConfigData;
  CAllBrandingData m_AllBrandingData;
  AllDailyBonusData m_AllDailyBonusData;
  CGameEnvirnments m_GameMapData;
  CMenuMapData m_MenuMapData;
  /// The menu map, split into its level nodes and its two sceneries.
  std::vector<CMapData> menuMapLevelList;
  std::vector<CMapData> waterNatureList;
  std::vector<CMapData> desertNatureList;

  /// Removes the stored content once in the life of the installation.
  bool m_DisableServerData = false;
  std::vector<CannonPictures> myGameCannonList;
  std::vector<CBrandImageData> m_BrandImageData;
  Ref<CGameDataManager> m_GameDataManager;

  // ---- States and the back history: core/states/Transitions.cpp

  static void AddState(CGameState* a_state);
  static CGameState* GetStateByStateEvents(StateEvents a_stateEvent);
  /// A second state for one event is a fault of the scene and ends the launch.
  void AddTransition(CGameState& a_state, StateEvents a_stateEvent);

  CGameState* CurrentState() const { return m_currentState.Get(); }
  /// `NONE_STATE` when there is none.
  StateEvents CurrentStateEvent() const;
  StateEvents PreviousStateEvent() const;

  /// Leaves the current state, even if it is the one asked for, and enters the new one.
  void TransitionTo(StateEvents a_stateEvent);
  void TransitionTo(CGameState& a_state);

  void ChangeToSplashScreenState() { TransitionTo(StateEvents::SPLASHSCREEN_STATE); }
  void ChangeToLoadingState() { TransitionTo(StateEvents::LOADING_STATE); }
  void ChangeToLoginState() { TransitionTo(StateEvents::LOGIN_STATE); }
  void ChangeToMainMenuState() { TransitionTo(StateEvents::MAINMENU_STATE); }
  void ChangeToLeaderboardState() { TransitionTo(StateEvents::LEADERBOARD_STATE); }
  void ChangeToSettingState();
  void ChangeToEditProfileState() { TransitionTo(StateEvents::PROFILE_STATE); }
  void ChangeToPowerUp() { TransitionTo(StateEvents::POWERUP_STATE); }
  void ChangeToGameState() { TransitionTo(StateEvents::GAME_STATE); }
  void ChangeStateToGameOverState() { TransitionTo(StateEvents::GAME_OVER_STATE); }
  void ChangeToOfflinePopup() { TransitionTo(StateEvents::OFFLINE_POPUP_STATE); }
  void ChangeToNetworkErrorState();
  void ChangeToHighScoreState() { TransitionTo(StateEvents::HIGH_SCORE); }
  void ChangeToForceUpdatePopup() { TransitionTo(StateEvents::FORCE_UPDATE_STATE); }
  void ChangeToGamePauseState() { TransitionTo(StateEvents::PAUSE_STATE); }
  void ChangeToPrivacyPolicyState() { TransitionTo(StateEvents::PRIVACY_POLICY_STATE); }
  void ChangeToGameWinState() { TransitionTo(StateEvents::GAME_WIN_STATE); }
  void ChangeToReferAndEarnState(EUIPageId a_PageId);
  void ChangeToAgeGettingState() { TransitionTo(StateEvents::AGE_GETTING_STATE); }

  /// The history holds the states entered since the main menu, without direct repeats.
  StateEvents GetLastStatesForbackKeyHandling() const;
  /// When `a_event` is the last entry: drops it and enters the one before.
  void RemoveStatesForbackKeyHandling(StateEvents a_event);
  /// Enters the last entry, or the main menu.
  void ChangeTOPerviousState();
  /// Goes back from `a_event` when that is the last entry, else to the main menu.
  void ChangeToPreviousState(StateEvents a_event);
  /// Enters the state that was current before this one, whatever the history says.
  void ChangeToPreviousState();

  /// Shows or hides the tutorial hints, without a change of state.
  void CheckFTUEState(bool isShow) const;
  bool ISAnyPageActiveOnMainMenu() const;
  static bool IsCurrentSceneIsMenu();
  /// Starts the menu music of a scenery, unless that is the current one and `isForcePlay` is false.
  static void PlayMusic(NatureType _envirnmentType, bool isForcePlay);

  void GameUpdate(float a_fDeltaTime) override;
  void LateGameUpdate(float a_fDeltaTime) override;
  void FixGameUpdate(float a_fDeltaTime) override;

  /// While set, neither the state nor any page is updated.
  bool m_bPauseGame = false;
  /// The player's data and the configuration are ready, online or offline. It can be raised more than once a start.
  static inline Event<> OnAllPlayfabDataLoaded;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFixedStep(float stepSeconds) override;
  void OnFrame(float frameSeconds) override;
  void OnLateFrame(float frameSeconds) override;
  void OnAppQuit() override;

  void setupStates();
  void AddStatesForbackKeyHandling(StateEvents a_event);
  bool HasStateToUpdate() const;

  static inline std::vector<Ref<CGameState>>& m_lstGameStates = PerRun<std::vector<Ref<CGameState>>>();
  std::map<StateEvents, Ref<CGameState>> m_DictGameStates;
  Ref<CGameState> m_currentState;
  Ref<CGameState> m_previousState;
  std::vector<StateEvents> m_listOfCurrentGameState;
};

}  // namespace orbitra
