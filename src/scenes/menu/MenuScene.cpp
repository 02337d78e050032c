/*
 * Assembles the menu scene under one root and wires its parts by handing references from one to
 * the next. `BuildMenuScene` makes the manager with its camera and cannon store, then the map,
 * then the canvas with its pages. That order matters: the store pages read the store and the
 * camera from the manager, the main menu is given the map's nodes, and the list of pages is taken
 * once the pages are on the canvas.
 */
#include "backend/social/ProfileImage.h"
#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/PageEffects.h"
#include "scenes/Pages.h"
#include "scenes/SceneAudio.h"
#include "scenes/Scenes.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Pieces.h"
#include "scenes/game/CannonTemplate.h"
#include "scenes/menu/LevelMap.h"
#include "scenes/menu/SocialPages.h"
#include "scenes/menu/StorePages.h"
#include "screens/menu/CMenuMapManager.h"
#include "screens/menu/CSwipeManager.h"
#include "screens/menu/CoinAnimation.h"
#include "screens/menu/Decorations.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/Themes.h"
#include "screens/menu/UIMenu.h"
#include "screens/system/CNetworkErrorPopup.h"
#include "screens/system/Notices.h"
#include "screens/system/UIAccountDelete.h"
#include "screens/system/UIExit.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {
namespace {

constexpr float kFieldOfView = 42;

// The paths name objects inside the page's layout, so an object renamed or moved there must be
// changed here too.
UIMenu& AddMainMenu(Object& canvas) {
  auto& menu = AddPage<UIMenu>(canvas, "pages/Menu", EUIPageId::UIMenu);
  Object& page = menu.GetObject();
  menu.profileImage = page.At("Top/Profile").Add<ProfileImage>();
  page.At("Top/Profile").Add<RedDotController>(page.At("Top/Profile/RedDot"));
  menu.coinAnimationParent = AddCoinFlyIn(page, page.At("Top/Coins/Icon"));
  AddDailyBonusTimer(page.At("BottomBar/LeftSideBtns/BtnDailyBonus"));
  return menu;
}

void AddSystemPages(Object& canvas) {
  AddPage<UIAccountDelete>(canvas, "pages/System#AccountDelete", EUIPageId::UIDeleteAccount);
  AddPage<UIAccountBlock>(canvas, "pages/System#AccountBlock", EUIPageId::UIAccountBlock);
  AddPage<COfflineInstructionPage>(canvas, "pages/System#Offline", EUIPageId::OFFLINE_INSTRUCTION_PAGE);
  AddPage<CNetworkErrorPopup>(canvas, "pages/System#NetworkError", EUIPageId::NETWORK_ERROR_POPUP);
  AddPage<UIUnderMaintenance>(canvas, "pages/System#Maintenance", EUIPageId::UIUnderMaintainance);
  AddPage<CForceUpdatePage>(canvas, "pages/System#ForceUpdate", EUIPageId::FORCEUPDATE_PAGE);
  const Object& exit = AddPage<UIExit>(canvas, "pages/System#Exit", EUIPageId::UIExit).GetObject();
  // The exit page holds two panels, one with ads and one without, and each gets its own component.
  for (const char* layout : {"WithAds", "NoAd"}) exit.At(layout).Add<ExitPanel>();
}

// The showcase object made here is only an anchor. `AddStorePages` later moves it in front of the
// store's camera, so it has to exist by then.
CannonsStore& AddCannonStore(Object& root) {
  auto& store = root.AddChild("CannonStore").Add<CannonsStore>();
  store.m_ParentCannons = store.GetObject().AddChild("Showcase");
  // Templates are added in the order of their ids from 0, so a cannon's id is also its index in
  // the list.
  for (int id = 0; id < kCannonCount; ++id) store.cannonTemplates.push_back(CannonTemplate(id));
  return store;
}

}  // namespace

void BuildMenuScene(Object& root, const Settings& /*settings*/) {
  Object& top = root.AddChild("MenuManager");
  auto& manager = top.Add<MenuManager>();
  manager.clips = BuildSceneAudio(top, AudioOwner::Menu);
  manager.colorMaterial = Palette::PlayColors();
  // The order follows the index passed to `GetColorDesertRock`: 0 for water, 1 for desert.
  manager.desertRockMat = {MakeMaterial("WaterRock", ThemeUtility::GetColorDesertRock(0)),
                           MakeMaterial("DesertRock", ThemeUtility::GetColorDesertRock(1))};
  manager.menuCamera = top.AddChild("MainCamera").Add<Camera>();
  manager.menuCamera->fieldOfView = kFieldOfView;
  // The menu puts the camera at a node's anchor and turns it only in flight, so it comes in with the anchors' look.
  if (const std::vector<CMapData>& levels = CGameFSM::Instance().menuMapLevelList; !levels.empty()) {
    manager.menuCamera->GetObject().SetEuler(levels.front().m_camRot);
  }
  manager.cannonsStore = AddCannonStore(top);

  Object& map = top.AddChild("MenuEnvirnment");
  manager.menuEnvirnment = map;
  manager.m_MenuMapManager = map.Add<CMenuMapManager>();
  manager.m_MenuMapManager->m_AllNature = BuildMapScenery(map);
  map.Add<RendererSettingsHandler>();
  map.Add<ThemeManager>();

  Object& canvas = top.AddChild("UIManager_Overley");
  canvas.Add<Canvas>();
  manager.uIManager_OverLey = canvas;
  UIMenu& menu = AddMainMenu(canvas);
  // The nodes are children of the map, in the world, and not of the menu page, which only holds
  // references to them.
  menu.m_menuObject = BuildMapNodes(map);
  menu.m_camera = manager.menuCamera->GetObject();
  menu.m_MenuManpManager = manager.m_MenuMapManager;
  auto& swipes = top.Add<CSwipeManager>();
  // Needs `cannonsStore` and `menuCamera` of the manager, both set above.
  AddStorePages(canvas, manager, swipes);
  AddSocialPages(canvas);
  AddSystemPages(canvas);
  // The manager and the canvas loader get the same list. It is gathered after the last page has
  // been added; a page added below this line would not be in it.
  manager.m_ScenePages = canvas.Add<CanvasLoader>().m_ScenePages = PagesOn(canvas);

  // Only the vertical swipes go to the main menu. The offer page takes the horizontal ones, in
  // `AddStorePages`.
  swipes.OnSwipeUp.Add(&menu, &UIMenu::OnSwipeUp);
  swipes.OnSwipeDown.Add(&menu, &UIMenu::OnSwipeDown);
}

}  // namespace orbitra
