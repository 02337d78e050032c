#pragma once

#include <map>
#include <optional>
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
#include "platform/base/Clock.h"
#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"
#include "platform/services/BackendRecords.h"

namespace orbitra {

class AppController;
class CAssetBundleManager;
class CGameDataManager;
class CGameState;
class CLocalNotification;
class CUIManager;
class PlayerSync;
struct CUserInventoryResponse;
struct OffLineData;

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
  /// The canvas of the pages that outlive the scenes.
  Ref<Object> CommonCanvas;
  Ref<CAssetBundleManager> m_AsetBundleManager;
  Ref<CLocalNotification> m_LocalNotification;
  /// Shown only in a debug build.
  std::vector<Ref<Object>> m_DebugObjects;

  // ---- The loaded content and the player's record: core/states/Content.cpp

  /// Loads every category from its stored copy or its built-in text.
  void SetOfflineTitleData();
  /// Removes the stored copies of the categories that are no longer downloaded.
  void DeleteLTDFiles();
  /// Reads the item catalogue from its stored copy or the built-in text, once in the life of the installation
  /// removing a copy that an older version left.
  void GetCatlogFileLocally();
  void LoadFTUEStatus();
  void setMenuMapLevelList();
  void setBrandImages();
  /// Selects cannon 0 when the catalogue lacks the selected one.
  void CheckCurrentPropIdInAllCannonData();
  /// Makes every catalogue cannon's model ahead of its first showing, hidden, in each place that shows cannons and
  /// that the scene of the moment has: the menu's store, and the game's rig. The models come from the scene's own
  /// templates, by cannon id: there are no object bundles, and only one of the two scenes is ever loaded at a time.
  void CreateCannonOnBothArea() const;
  /// Hears the cipher's texts while the machine is enabled, and logs those of the menu map and the cannons.
  void ParseData(const std::string& text, DataCategories category) const;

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
  GetCatalogItemsResult m_CatlogItemData;
  /// The menu map, split into its level nodes and its two sceneries.
  std::vector<CMapData> menuMapLevelList;
  std::vector<CMapData> waterNatureList;
  std::vector<CMapData> desertNatureList;

  /// Removes the stored content once in the life of the installation.
  bool m_DisableServerData = false;
  std::vector<CannonPictures> myGameCannonList;
  std::vector<CBrandImageData> m_BrandImageData;
  Ref<CGameDataManager> m_GameDataManager;

  // ---- Choosing how to log in: backend/login/StartUp.cpp

  static bool HasLoggedInBefore();
  /// Enters the login state on a fresh install, and the loading state otherwise.
  void CheckLoginState();
  /// Logs in if there is a connection, and in any case arms the fallback.
  void OnGuestClick(bool isNewUser);
  /// Arms one more fallback: unless the data has loaded by then, the game moves on after eight seconds with what it
  /// has. The first armed fires first.
  void AwaitServerResponse();
  void OnFacebookLoginClick();
  void OnFBLoginSuccess();
  void createFBLogin();
  /// The offline starts of a new player and of a known one.
  void CreateOfflineLogin();
  void SetOfflineAlreadyLogin();
  /// Raises `OnAllPlayfabDataLoaded` after the pause of an offline start.
  void WaitAndLoadScene();

  /// The data of the latest login is in. An offline start never sets it.
  bool m_bAllDataLoaded = false;

  // ---- The player's record and the content, after a login: backend/login/PlayerRecord.cpp, TitleData.cpp

  /// Only an account's first login of a run fills the record; from then on the sync keeps it.
  void OnLoginSuccess(const LoginResult& result);
  /// A whole record has been acknowledged: a new player's defaults.
  void OnSetPlayerDataSuccess();
  void OnGetPlayerDataSuccessForNewUser(const GetUserDataResult& result);
  void SetFbtoGuestPlayerData();

  /// The balances last received: "CO", and "RE", the friends who have joined.
  struct CUserInventoryData {
    int m_Coins = 0;
    int m_RECount = 0;
  };

  /// On the "Stagging" backend, plays the levels that it serves.
  bool m_IsLoadLevelDataFromPlayFab = false;
  CUserInventoryData m_UserInventoryData;
  std::string myPlayfabID;
  /// A secret: never to be logged or stored.
  std::string mySessionTicket;
  std::string LastLoginTime;
  CPlayerData m_fbPlayerData;
  /// The names of the built-in avatars, by picture id.
  std::vector<std::string> m_ProfilePicPhotos;

  // ---- Moving on once the data is in: backend/login/MovingOn.cpp

  void OnAllServerDataLoaded();
  void OnGetTimeSuccess(UnixTime serverTime);
  bool IsReferralPending() const;
  /// Redeems a new player's invitation, unless that is under way already, and then moves on.
  void CheckForAnyReferral();
  void OnRedeemReferralCodeCallbackSuccess(const ExecuteCloudScriptResult& result);
  /// With the backend's error, when it gave one.
  void OnRedeemReferralCodeCallbackFailure(const std::optional<BackendError>& error = std::nullopt);
  void OnRedeemReferralRewardCallbackSuccess(const ExecuteCloudScriptResult& result);
  /// Leads from the login or loading page to the menu, or into play. It acts once a start, and only while the player is
  /// waiting on one of those pages: a late answer never takes them out of what they are doing.
  void CheckForNextScene();
  static void LoadMenuScene();
  /// At the level that the player has reached.
  void LoadGameScene();

  // ---- Coins, power-ups and a level's gains: backend/sync/Currency.cpp
  //
  // These and the writes below are the same online and offline. The change counts in `UserDataHnadler`'s totals and is
  // on disk when they return; `PlayerSync` takes it to the backend. Never change the player's record in their place.

  /// `addOrSub` is `GameConstants::s_AddVCKey` to add; anything else subtracts. Only coins count.
  void UpdateCurrency(int amount, CurrencyType kind, std::string_view addOrSub);
  void AddOrSubUserVirtualCurrency(const std::string& currency, int amount, std::string_view addOrSub);
  /// Hands over everything in the in-game record, videos and score too, and starts a fresh one.
  void SendInGameDataToServer();
  /// For a video that the in-game record does not hold.
  void AddPlayerRVCount(RVType kind, int count);
  /// Needs the backend, which takes the price; without it nothing is bought.
  void purchaseItem(const std::string& catalogVersion, const std::string& itemId, const std::string& currency,
                    int price);
  /// What a purchase's answer tells of it: the request that was sent.
  using PurchaseSucessData = PurchaseItemRequest;
  void PurchaseItemSuccess(const PurchaseSucessData& request);
  void PurchaseItemFailure();
  /// The power-ups that a purchase of the item gives, whose price the backend has taken.
  void GrantPurchasedItem(const std::string& itemId);
  void UpdatePowerupAfterUserUsed(PowerUpType type, int amount);
  void SentOfflineDataToServer();
  /// The replay at each start of the menu scene.
  void SyncOfflineData();

  Ref<PlayerSync> m_Sync;

  // ---- The answers to the backlog, in digits or in plain numbers ("UpdateOfflineData"):
  // backend/sync/OfflineDataLane.cpp

  /// The backend has applied what was sent: that, and only that, leaves the offline store; the balances that it
  /// reports, and the progress, go into the player's record.
  void UpdateUserOfflineDataSuccess(const OffLineData& sent, const CUserInventoryResponse& reply);
  /// What was sent waits for the next sync. A carry-over that failed ends here too.
  void UpdateUserOfflineDataFailure(const BackendError& error);

  // ---- Cannons, flags and the profile: backend/sync/Writes.cpp

  /// Equips a cannon.
  void setPlayerProps(const CCannonItem& cannon);
  void GrantCannon(int cannonId);
  /// Those of them that are not owned yet, with one push for all.
  void GrantCannons(const std::vector<int>& cannonIds);
  /// One more rewarded video towards a cannon.
  void CountCannonVideo(int cannonId);
  void setTutorialFlag(int flag);
  void setSessionCounter(int sessions);
  /// Coins given without a request of their own: they wait in the offline store, like any other gain, for the next
  /// sync. The player's record holds only what the backend has acknowledged.
  void setPlayerCoins(int coins);
  /// These two store the value that the caller has just put in the player's record.
  void UpdateREFlag();
  void UpdateRECount();
  void SetDailyBonusClaimStatus();
  void OnSetPlayerDataSuccess(CPlayerData::DataType type);
  void OnSetPlayerDataFailure(CPlayerData::DataType type);
  void SavePlayerData(int pictureId, const std::string& name);
  /// Forgets the player: the record, the offline store, the preferences and every file of the environment.
  void ResetAllLocalData();
  bool IsShowRvPopup() const;

  // ---- Best scores: backend/sync/Statistics.cpp

  /// Of the statistic "G_L" and a level's number, uploaded or not; 0 for none.
  int GetLevelScore(std::string_view name) const;
  /// Whether the player is on that level's board.
  bool IsLevelScoreAvalible(int level) const;
  /// Keeps the larger value.
  void AddScoreToPlayerStatisticsData(const StatisticValue& entry);
  void UpdatePlaerStatistic(const std::string& name, int score);
  void GetPlayerStats();
  void GetAllLeaderboard();

  std::vector<StatisticValue> m_PlayerStatisticsData;

  // ---- What other pages ask of the menu scene: screens/menu/MenuRequests.cpp

  /// Brings the showcase into view first.
  void ChangeToStoreState();
  static void SetSelectedPropImageOnMainMenu();
  /// Refreshes the menu after the profile was edited; its picture too when `a_PicID` is not the stored one.
  static void LoadMainMenuLevels(int a_PicID);

  // ---- The choice of avatar: store/social/CEditProfilePage.cpp

  /// Nothing is stored before the profile is saved.
  void OnAnotherPicSelected(int a_id);

  // ---- The session log: engage/analytics/SessionLog.cpp

  /// Needs a completed login.
  void SetGameStartedEvent(const std::string& a_loginType) const;

  // ---- States and the back history: core/states/Transitions.cpp

  static void AddState(CGameState* a_state);
  /// Every state, in the order of their creation.
  static const std::vector<Ref<CGameState>>& ListOfGameState() { return m_lstGameStates; }
  static CGameState* GetStateByStateEvents(StateEvents a_stateEvent);
  /// The registered states.
  const std::map<StateEvents, Ref<CGameState>>& DictOfGameState() const { return m_DictGameStates; }
  /// Joins a state to the machine as the state for `a_event`.
  void InitialiseState(CGameState& a_state, StateEvents a_event);
  /// A second state for one event is a fault of the scene and ends the launch.
  void AddTransition(CGameState& a_state, StateEvents a_stateEvent);

  CGameState* CurrentState() const { return m_currentState.Get(); }
  /// The state that was current before the current one.
  CGameState* PreviousState() const { return m_previousState.Get(); }
  /// The current state as a state of its own class; none when there is none, or when it is of another class.
  template <class T>
  T* GetCurrentState() const {
    return dynamic_cast<T*>(m_currentState.Get());
  }
  /// The registered state of an event as a state of its own class; none when there is none, or another class.
  template <class T>
  T* GetState(StateEvents a_stateEvent) const {
    const auto state = m_DictGameStates.find(a_stateEvent);
    return state != m_DictGameStates.end() ? dynamic_cast<T*>(state->second.Get()) : nullptr;
  }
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
  bool PauseGame() const { return m_bPauseGame; }
  bool m_bPauseGame = false;
  /// The player's data and the configuration are ready, online or offline. It can be raised more than once a start.
  static inline Event<> OnAllPlayfabDataLoaded;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFixedStep(float stepSeconds) override;
  void OnFrame(float frameSeconds) override;
  void OnLateFrame(float frameSeconds) override;
  void OnAppQuit() override;

  void WaitServerResponse();
  Routine waitForSomeTime(float a_time);

  void SetPlayerDefaultData();
  void SetServerPlayerdataAndGetUserInventoryData(const UserDataMap& userData);
  /// Brings back into a freshly built record what the backend has not heard of and what cannot count twice.
  void MergeUnsentProgress();
  void OnGetUserInventorySuccess(const Balances& balances);
  void CheckLevelForTutorial();
  void CheckAndUpdateProfilePicId();
  void CheckDailyBonus();
  void SetOfflinePlayerData();
  void SetLTDPlayerData();
  void SetOfflineUserInventory();
  /// Downloads the content whose version differs, then goes on to `OnAllServerDataLoaded`.
  void GetAndSetTitleData(const TextMap& titleData);

  void CheckReferralGame();
  void RedeemFriendCode();
  void EndRedemption();

  void UpdateUserPowerUpData(const CPowerUpItem& item, int amount);
  /// Puts the change into the store and returns it; none for an item that is no power-up.
  std::optional<OffLineData> RecordPowerUp(const CPowerUpItem& item, int amount);
  const CPowerUpItem* PowerUpOnSale(const std::string& itemId) const;
  void setPlayerProps(int cannonId);
  void setPlayerPropData();
  void setRVData();
  const StatisticValue* FindStatistic(std::string_view name) const;

  Balances m_UserVirtualCurrency;
  bool hasPlayerRecord_ = false;
  bool hasLeftStartUp_ = false;
  bool isCheckReferralGameCalled = false;
  bool isRedeeming_ = false;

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
