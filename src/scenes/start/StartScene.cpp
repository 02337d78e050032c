/*
 * Assembles the start scene under one root object: services first, then the lasting pages and the
 * states, then the state machine, and last the parts that need it finished. A builder returns a
 * reference when a later step needs what it made, so `BuildStartScene` hands on the hub, the
 * canvas and the state machine. The settings mostly reach the game through `BuildStateMachine`,
 * which copies them into the machine's fields.
 */
#include <fmt/core.h>

#include "app/Settings.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/LevelManager.h"
#include "core/pages/CUIManager.h"
#include "core/records/AllLevelData.h"
#include "core/records/CMapData.h"
#include "core/services/AppController.h"
#include "core/services/DebugAids.h"
#include "core/services/DeviceChecks.h"
#include "core/services/GameUIHandler.h"
#include "core/services/TimeManagement.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "core/states/CGameState.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/EnumName.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Canvas.h"
#include "play/levels/ScoreHandler.h"
#include "scenes/Pages.h"
#include "scenes/SceneAudio.h"
#include "scenes/Scenes.h"
#include "scenes/art/Pieces.h"
#include "scenes/game/GamePages.h"
#include "scenes/start/Engagement.h"
#include "scenes/start/StartScene.h"
#include "screens/menu/UIPopupsHandler.h"
#include "screens/system/CBackKeyHandler.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/social/CHighestScorePage.h"

namespace orbitra {
namespace {

// The ids run from 0 to 11, and each one also yields the cannon's two picture names in
// `BuildStateMachine`.
constexpr int kBuiltInCannons = 12;
constexpr int kCommonCanvasOrder = 100;

// Hangs the services below the hub's own object, not below `root`, and stores each in the hub as
// soon as it is made. `BuildStartScene` reads `audioManager` from the result, and
// `BuildEngagement` needs `firebaseManager`, so both must be filled in here.
AppController& BuildHub(Object& root) {
  auto& hub = AddService<AppController>(root);
  Object& services = hub.GetObject();
  hub.firebaseManager = AddService<FirebaseManager>(services);
  hub.toastManager = BuildLayout(services, "pages/Toast").Add<ToastManager>();
  hub.audioManager = AddService<AudioManager>(services);
  hub.levelManager = AddService<LevelManager>(services);
  hub.scoreHandler = AddService<ScoreHandler>(services);
  hub.userDataHnadler = AddService<UserDataHnadler>(services);
  return hub;
}

// These components share a single "Device" child, unlike the services made by `AddService`, which
// get a child each.
void BuildDeviceServices(Object& root, const Settings& settings) {
  Object& device = root.AddChild("Device");
  device.Add<TimeManagement>();
  device.Add<CNetworkManager>();
  device.Add<CUserPermissionsManager>();
  // Without an address of its own the probe asks the backend, the one server that the game talks to anyway. With the
  // backend inside the process too there is nothing to ask: any page elsewhere would tell a third party of each start.
  device.Add<InternetAvailabity>(!settings.probeUrl.empty() ? settings.probeUrl : settings.backend.url);
}

// The overlay's picture is laid out below the handler's own object, and the handler gets its
// `loadingUI` at once, so no later step has to connect the two.
void BuildLoadingOverlay(Object& root) {
  auto& overlay = AddService<GameUIHandler>(root);
  overlay.loadingUI = BuildLayout(overlay.GetObject(), "pages/LoadingOverlay").Add<LoadingUIHandler>();
}

/// The pages that outlive the scenes, drawn over the scenes' own.
Object& BuildCommonCanvas(Object& root) {
  Object& canvas = root.AddChild("CommonCanvas");
  canvas.Add<Canvas>(kCommonCanvasOrder);
  AddStartUpPages(canvas);
  BuildLastingGamePages(canvas);
  AddPage<CHighestScorePage>(canvas, "pages/HighestScore", EUIPageId::HIGHEST_SCORE_PAGE);
  return canvas;
}

// All states sit on one object. `CMainMenuState` is added apart from the others because it needs
// its list of popup ids, which `AddEach` has no way to pass.
void BuildStates(Object& root) {
  Object& states = root.AddChild("States");
  AddEach<CSplashState, CLoadingState, CLoginState, CLeaderboardState, CSettingState, CProfileState, CPowerUpState,
          CChestState, CShootingBallGameState, CStoreState, CGameOverState, CChestOpenState, CFTUEState,
          OfflineInstuctionState, CNetworkErrorState, CHighScoreState, CForceUpdateState, CPauseGameState,
          CPrivacyPolicyState, CGameWinState, CReferAndEarnState, AgeGettingState>(states);

  using enum EUIPageId;
  states.Add<CMainMenuState>().MainMenuPopup = {
      UIExit,           UIRateUs,          EDIT_PROFILE,  FORCEUPDATE_PAGE, UIUnderMaintainance,
      ReferCoin_Page,   ReferProp_Page,    EarnCoin_Page, EarnProp_Page,    EarnProp_Page_Friend_Join,
      UIReferAndEarnFB, UIBuyPropUsingAds, UIUnlockProps, UIPropPath,       UIDailyBonus,
      UIAccountBlock,   LOADING_PAGE};
}

CGameFSM& BuildStateMachine(Object& root, const Settings& settings) {
  auto& fsm = AddService<CGameFSM>(root);
  // There is no fallback: `value()` insists on a match, so a connection type in the settings that
  // names no enumerator fails here, while the scene is being built.
  fsm.m_connectionType = EnumFromName<CGameFSM::ConnectionType>(settings.connectionType).value();
  fsm.DevID = settings.titleIds.dev;
  fsm.ProductionID = settings.titleIds.production;
  fsm.StaggingID = settings.titleIds.stagging;
  fsm.m_DebugBuild = settings.debug;
  fsm.m_PlayGameOffline = settings.playOffline;
  fsm.isNoInternet = settings.noInternet;
  fsm.m_DisableServerData = settings.removeStoredContentOnce;
  fsm.m_GameDataManager = AddService<CGameDataManager>(root);
  fsm.m_AsetBundleManager = root.AddChild("CAssetBundleManager").Add<CAssetBundleManager>(Assets::Root() / "Android");
  fsm.m_AsetBundleManager->m_bLoadFromAssetbundle = settings.thumbnailBundles;
  fsm.m_BrandImageData = {{"Orbitra", "brand/orbitra"}};
  for (int id = 0; id < kBuiltInCannons; ++id) {
    fsm.myGameCannonList.push_back({id, CannonThumbnailName(id), CannonNamePictureName(id)});
  }
  return fsm;
}

}  // namespace

// The order of the calls matters: the audio needs the hub, the page manager needs the filled
// canvas, and the last three steps need the state machine.
void BuildStartScene(Object& root, const Settings& settings) {
  // The largest of the content that the state machine loads at its first frame is read meanwhile.
  Assets::Prefetch<AllLevelData>("content/LevelData.json");
  Assets::Prefetch<CGameEnvirnments>("content/GameMapData.json");
  Assets::Prefetch<CMenuMapData>("content/MenuMapData.json");
  // The state machine comes after the services, so that its first frame finds every one of them started.
  AppController& hub = BuildHub(root);
  root.Add<LoadingSceneAudio>(*hub.audioManager, BuildSceneAudio(root, AudioOwner::Start));
  BuildDeviceServices(root, settings);
  BuildLoadingOverlay(root);
  Object& canvas = BuildCommonCanvas(root);
  // The pages are gathered from the canvas, so `BuildCommonCanvas` has to have added them before
  // this line.
  AddService<CUIManager>(root).m_UIPages = PagesOn(canvas);
  BuildStates(root);
  AddService<CBackKeyHandler>(root);
  AddService<UIPopupsHandler>(root);

  CGameFSM& fsm = BuildStateMachine(root, settings);
  fsm.CommonCanvas = canvas;
  // The backend's objects go under the services hub that the state machine refers to, so this must
  // be set before `BuildBackendLink`, which is given only the machine and the settings.
  fsm.m_APPController = hub;
  BuildBackendLink(fsm, settings);
  BuildEngagement(hub, fsm, settings);
  // The frame rate display is built whatever `settings.debug` says. Its object joins
  // `m_DebugObjects`, so the state machine can reach it together with any other debug objects.
  fsm.m_DebugObjects.emplace_back(BuildLayout(root, "pages/FrameRate").At("TxtFPS").Add<DisplayFBS>().GetObject());
}

}  // namespace orbitra
