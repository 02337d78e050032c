/*
 * Runs the game against a simulated backend and checks the menu scene: the level map, its camera,
 * scenery and cannons, the popups, and the back key. A test loads an account, changes the server's
 * settings or static flags while the first menu frame is still pending, and then lets script lines
 * or plain waits drive the frames. Changes made later than that miss the decisions taken at the
 * start of the menu, such as which popup has its turn or whether the menu is passed over. Most
 * state is reached through the state machine, the page manager and the static game constants, so
 * the order of the writes and the waits matters. Times in the scripts sit just before or just
 * after the moment under test.
 */
#include <fmt/core.h>

#include <algorithm>

#include "backend/GameFixture.h"
#include "core/services/AudioManager.h"
#include "core/services/GameUIHandler.h"
#include "platform/base/EnumName.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/balls/Cannon.h"
#include "screens/menu/CMapItem.h"
#include "screens/menu/CMenuMapManager.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/Themes.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIPopupsHandler.h"
#include "store/PageFixture.h"
#include "store/catalogue/CannonsStore.h"
#include "store/catalogue/UIStore.h"

namespace orbitra {
namespace {

class Menu : public testing::Test, public Game {
 protected:
  // Hands out a mutable reference into the loaded configuration. A test that restarts the game
  // writes its settings again afterwards, as the loops over cases do.
  static GeneralSettings& Server() { return Fsm().m_ServerConfigData.generalSettings; }
  static const CMapItem& Node() { return *UIMenu::Find()->SelectedNode(); }
  // Reads the number back from the label that the player sees, not from the menu's own state. A
  // label that is not a number makes std::stoi throw.
  static int ShownLevel() { return std::stoi(Node().m_LevelNumber->GetText()); }

  /// Stops with the scene loaded and its first frame still to come, so that what the server said can be changed.
  void LoadMenuAs(const std::string& holdings) {
    Play("account " + holdings);
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    // With an empty queue no popup can cover the map or take the taps. Tests about popups fill the
    // queue again after this call.
    Server().PopupPriorities.clear();
  }

  /// As the game scene leaves things after a win that has raised the reached level.
  void ComeBackFromWinning(int level) {
    // The account is loaded with the level after the one won, and currLevel agrees with it.
    // ComeBackFromWinning(1) therefore gives a player who has reached level 2 and has just won
    // level 1.
    LoadMenuAs(fmt::format("level={}", level + 1));
    GameConstants::isMenuLoaded = GameConstants::isWin = GameConstants::isForceFullyMainMenu = true;
    GameConstants::m_IsPrevGamePlayScene = true;
    GameConstants::currLevel = level + 1;
  }

  // Levels count from 1 and the records from 0, so level 20 reads record 19. The camera's place is
  // stored relative to the node, hence the sum of the two positions, while its rotation is
  // compared as it stands. A failed ASSERT leaves only this helper, and the calling test runs on.
  void ExpectCameraAt(int level) {
    const CMapData& record = Fsm().menuMapLevelList.at(level - 1);
    ASSERT_EQ(ShownLevel(), level);
    ASSERT_LT(glm::distance(Camera::Main()->GetObject().Position(), record.m_pos + record.m_camPos), 0.01f) << level;
    ASSERT_LT(glm::distance(Camera::Main()->GetObject().Euler(), record.m_camRot), 0.01f) << level;
  }

  void TapAt(Vec3 place) { driver.Tap(Camera::Main()->ToScreen(place)); }
};

// The map opens at level 2, so the first of the two swipes up reaches level 1 and the second meets
// the end. The 1.1 s after a swipe let the camera settle before it is measured.
TEST_F(Menu, SwipingShowsEveryLevelInTurnAndStopsAtBothEnds) {
  constexpr int kReached = 2;
  LoadMenuAs("level=2");
  Play("to menu\nswipe up\nswipe up\nwait 1.1");
  const int count = static_cast<int>(Fsm().menuMapLevelList.size());
  ASSERT_EQ(count, 51);

  // Level 1 is passed and has the flag, level 2 is the current one and has the coloured tower, and
  // the later ones have neither. Only level 51, the last in the list, carries the coming soon
  // sign.
  const auto expectLevel = [&](int level) {
    ExpectCameraAt(level);
    EXPECT_EQ(Node().flag->IsShown(), level < kReached) << level;
    EXPECT_EQ(Node().towerColor->IsShown(), level == kReached) << level;
    EXPECT_EQ(Node().ComingSoon->IsShown(), level == count) << level;
    EXPECT_EQ(AudioManager::instance().CurrentMusicType(),
              level <= 25 ? MusicType::MENU_WATER : MusicType::MENU_DESERT);
    // The ring of a level to come is half white, half grey; the current level's has the play colours.
    const Object& ring = *Node().ring;
    // The level test stands in the loop condition, so a passed level has none of its segments
    // compared. The half is found by integer division: a ring of 6 segments would be white for 0
    // to 2 and grey for 3 to 5.
    for (int segment = 0; level >= kReached && segment < ring.ChildCount(); ++segment) {
      const MaterialPtr& expected = level == kReached                 ? MenuManager::instance->colorMaterial.at(segment)
                                    : segment < ring.ChildCount() / 2 ? Node().matWhite
                                                                      : Node().matGray;
      EXPECT_EQ(ring.Child(segment).Require<MeshRenderer>().GetMaterial(), expected) << level << " " << segment;
    }
  };
  // The last pass swipes down from level 51, where nothing follows. The way back starts by
  // expecting 51 again, which is the check that the map stopped there.
  for (int level = 1; level <= count; ++level) {
    expectLevel(level);
    Play("swipe down\nwait 1.1");
  }
  for (int level = count; level >= 1; --level) {
    expectLevel(level);
    Play("swipe up\nwait 1.1");
  }
  // The loop before ended with a swipe up from level 1, so this checks the other end.
  expectLevel(1);
}

TEST_F(Menu, AnOddPoolFillsEveryNodeOfItsWindowAndReachesEveryLevel) {
  constexpr int kPool = 7;
  LoadMenuAs("level=2");
  Play("to menu");
  UIMenu& menu = *UIMenu::Find();
  // Cuts the pool down to seven nodes. A node is hidden before it leaves the list, since the
  // checks below look only at those still in it.
  while (std::ssize(menu.m_menuObject) > kPool) {
    menu.m_menuObject.back()->SetActive(false);
    menu.m_menuObject.pop_back();
  }
  const auto levelsShown = [&] {
    std::vector<int> levels;
    for (const Ref<CMapItem>& node : menu.m_menuObject) {
      // A hidden node is listed as 0, so a gap in the window shows up in the comparison instead of
      // passing with an old label.
      levels.push_back(node->GetObject().IsShown() ? std::stoi(node->m_LevelNumber->GetText()) : 0);
    }
    return levels;
  };
  GameConstants::currLevel = 20;
  menu.setInitialCameraMove(false);
  Play("wait 1.1");
  // Seven nodes around level 20 leave three on either side, 17 to 19 and 21 to 23. The order
  // counts too: the pool must run in the order of the levels.
  EXPECT_THAT(levelsShown(), testing::ElementsAre(17, 18, 19, 20, 21, 22, 23));
  ExpectCameraAt(20);

  const int count = static_cast<int>(Fsm().menuMapLevelList.size());
  // From 20 to 51 takes 31 swipes. Only the end is checked on the way up, while the way back
  // checks the camera at each of the 50 steps.
  for (int level = 20; level < count; ++level) Play("swipe down\nwait 1.1");
  ExpectCameraAt(count);
  for (int level = count; level > 1; --level) {
    Play("swipe up\nwait 1.1");
    ExpectCameraAt(level - 1);
  }
}

TEST_F(Menu, PlayStartsTheSelectedLevelButNeverOneThatIsNotReached) {
  LoadMenuAs("level=2");
  // Two swipes down from level 2 select level 4, which is not reached, and yet Play must start
  // level 2.
  Play("to menu\nswipe down\nswipe down\ntap BtnPlay\nuntil page UIGame\nexpect level 2");
  Play("restart\nto menu");
  // Tapping the node of the current level starts it just as the button does. The point lies half a
  // unit above the node's origin.
  TapAt(Node().GetObject().Position() + kUp * 0.5f);
  // After the tap has been checked, one swipe up selects level 1. It lies below the reached level,
  // so here Play starts the selected level itself.
  Play("until page UIGame\nexpect level 2\nrestart\nto menu\nswipe up\ntap BtnPlay\nuntil page UIGame\nexpect level 1");
}

TEST_F(Menu, TheTutorialAndLoadingPagesJoinTheMenusCanvasAndLeaveItWithTheMenu) {
  // The canvas of a page is taken to be its object's direct parent, so a page put deeper into the
  // hierarchy would fail the comparisons.
  const auto canvasOf = [](EUIPageId id) { return CUIManager::Instance().GetPageByID(id)->GetObject().Parent(); };
  LoadMenuAs("level=2");
  Play("to menu");
  for (const EUIPageId id : {EUIPageId::FTUE_PAGE, EUIPageId::LOADING_PAGE}) {
    EXPECT_EQ(canvasOf(id), MenuManager::instance->uIManager_OverLey.Get()) << EnumName(id);
  }
  // Play hands them back before the scene goes, and the next menu takes them again.
  Play("tap BtnPlay\nwait 0.05");
  for (const EUIPageId id : {EUIPageId::FTUE_PAGE, EUIPageId::LOADING_PAGE}) {
    EXPECT_EQ(canvasOf(id), Fsm().CommonCanvas.Get()) << EnumName(id);
  }
  Play("until page UIGame\nto menu");
  // A second visit makes a new menu with a canvas of its own. The pointer is therefore read again
  // from the manager and not kept from the first visit.
  EXPECT_EQ(canvasOf(EUIPageId::LOADING_PAGE), MenuManager::instance->uIManager_OverLey.Get());
}

TEST_F(Menu, TheBoardBringsTheMapBackToTheLevelItWasOpenedFrom) {
  const auto expectOnLevel = [&](int level) {
    ExpectCameraAt(level);
    EXPECT_EQ(TextOn(EUIPageId::UIMenu, "BottomBar/BtnPlay/Level/TxtLevel"), std::to_string(level));
  };
  // Winning level 4 raises the reached level to 5, and the 3 s give the map time to move on to it.
  Play("account level=4\nto menu\ntap BtnPlay\nplay level\ntap BtnHome\nto menu\nwait 3");
  expectOnLevel(5);
  // The reached level has no board yet, so the board is the one of the level just won.
  Play("tap BtnLeaderboard\nuntil page UILeaderboard\nwait 1");
  EXPECT_EQ(TextOn(EUIPageId::UILeaderboard, "LevelPanel/BG/LevelNo"), "4");
  Play("back\nuntil page UIMenu\nwait 2");
  expectOnLevel(5);

  // One swipe up selects level 4, which is already won. Coming back must show 4, not the reached
  // level 5, so the map cannot simply return to the player's progress.
  Play("swipe up\nwait 1.1\ntap BtnLeaderboard\nuntil page UILeaderboard\nback\nuntil page UIMenu\nwait 2");
  expectOnLevel(4);
}

TEST_F(Menu, AWinPastTheLastLevelLeadsToTheMapAndNotOutOfTheList) {
  LoadMenuAs("level=2");
  // One level is left in the list while the current one is 2. With NextBtnMenuOrLevel at 1 a win
  // would go straight on to the next level, which would read past the end, so the menu has to come
  // up and Play answers with the toast.
  Fsm().m_AllLevelData.AllLevel.resize(1);
  Server().NextBtnMenuOrLevel = 1;
  GameConstants::isWin = true;
  GameConstants::currLevel = 2;
  Play("to menu\ntap BtnPlay\nexpect toast Coming Soon\nexpect scene Menu");
}

// Waits are chained to the running animation, so an added or lengthened wait shifts all the later
// checks. After 2.5 s the flag stands on level 1 but the tower of level 2 is still without colour;
// at 4.5 s the camera has arrived and the tower is coloured.
TEST_F(Menu, TheLevelUpIsFollowedOnceByATourOfTheCannonsToCome) {
  ComeBackFromWinning(1);
  Fsm().m_ALLGameData.PropAnimLevelNo = 2;
  driver.Wait(2.5f);
  EXPECT_TRUE(UIMenu::Find()->m_menuObject[0]->flag->IsShown());
  EXPECT_FALSE(Node().towerColor->IsShown());
  driver.Wait(2);
  ExpectCameraAt(2);
  EXPECT_TRUE(Node().towerColor->IsShown());

  std::vector<CCannonItem> stops = MenuManager::instance->cannonsStore->m_ListUnlockPropsByLevel;
  // The tour goes by unlocking level, whatever the order of the catalogue, so the expected stops
  // are sorted on that member. The projection does this without a comparison function.
  std::ranges::sort(stops, {}, &CCannonItem::UnlockByLevel);
  ASSERT_FALSE(stops.empty());
  // Lists the cannons that can be seen, in the order of the pool. Nodes without a cannon and those
  // with a hidden one are both left out.
  const auto cannonsInView = [] {
    std::vector<int> shown;
    for (const Ref<CMapItem>& node : UIMenu::Find()->m_menuObject) {
      if (node->m_CannonObj && node->m_CannonObj->GetObject().IsShown()) shown.push_back(node->m_CannonObj->ID);
    }
    return shown;
  };
  for (const CCannonItem& cannon : stops) {
    // A leg is given 4.05 s in two parts. At 3 s the camera is still under way and no cannon may
    // show; at the end it stands at the stop with that stop's cannon alone in view. Input stays
    // shut off, or a swipe could pull the map away from the tour.
    EXPECT_FALSE(UIMenu::Find()->TakesInput());
    // In flight every cannon waits hidden for its own stop, which grows it and none of the others.
    driver.Wait(3);
    EXPECT_THAT(cannonsInView(), testing::IsEmpty()) << "on the way to level " << cannon.UnlockByLevel;
    driver.Wait(1.05f);
    ExpectCameraAt(cannon.UnlockByLevel);
    EXPECT_TRUE(Node().m_CannonObj && Node().m_CannonObj->ID == cannon.ID && Node().m_CannonObj->IsRunning());
    EXPECT_THAT(cannonsInView(), testing::ElementsAre(cannon.ID));
  }
  Play("to menu");
  ExpectCameraAt(2);
  // The stored 1 marks the tour as done and outlasts the scene. By then the map is back at level
  // 2, and the first cannon to come stands on it as usual.
  EXPECT_EQ(UtilityPlayerPrefs::UnlockLevelAnimation.Get(), 1);
  EXPECT_THAT(cannonsInView(), testing::Contains(stops.front().ID));
}

TEST_F(Menu, ACannonStaysOnItsLevelWhenTheMapIsLaidOutAgainAndGoesOnceItIsOwned) {
  LoadMenuAs("level=9");
  const CCannonItem& cannon = Fsm().m_AllCannonData.cannonItemList.at(5);
  ASSERT_EQ(cannon.UnlockByLevel, 10);
  // Looks a node up by its label, because the pooled nodes take on other levels as the map moves.
  // Hidden nodes are searched as well. Returning a reference leaves no room for a null, so a level
  // without a node ends the test with an exception.
  const auto nodeOf = [](int level) -> CMapItem& {
    for (const Ref<CMapItem>& node : UIMenu::Find()->m_menuObject) {
      if (node->m_LevelNumber->GetText() == std::to_string(level)) return *node;
    }
    throw std::logic_error(fmt::format("no node for level {}", level));
  };
  // Level 10 stands further along the pool near the start of the map. Laid out again around level 9, its node comes
  // before the one that held the cannon, which must not take the cannon back when it is given its own level.
  Play("to menu");
  // Six swipes lead from level 9 to level 3.
  for (int level = 9; level > 3; --level) Play("swipe up\nwait 1.1");
  ASSERT_EQ(ShownLevel(), 3);
  // The event stands for freshly arrived player data, on which the menu lays the map out around
  // the reached level again.
  CGameFSM::OnAllPlayfabDataLoaded.Raise();
  Play("wait 1.1");
  ExpectCameraAt(9);
  // Holds a reference of its own, so that the model can still be asked whether it shows after the
  // node has let go of it.
  const Ref<Cannon> model = nodeOf(10).m_CannonObj;
  ASSERT_TRUE(model && model->ID == cannon.ID);
  EXPECT_EQ(model->GetObject().Parent(), &nodeOf(10).GetObject());
  EXPECT_TRUE(model->GetObject().IsShown());

  // Owned, the cannon leaves the map, and nothing of it stays in view.
  Fsm().GrantCannon(cannon.ID);
  CGameFSM::OnAllPlayfabDataLoaded.Raise();
  Play("wait 1.1");
  EXPECT_FALSE(nodeOf(10).m_CannonObj);
  EXPECT_FALSE(model->GetObject().IsShown());
}

TEST_F(Menu, TheSceneryIsPlacedAgainOnlyWhenTheNatureChanges) {
  LoadMenuAs("level=2");
  Play("to menu");
  CMenuMapManager& scenery = *MenuManager::instance->m_MenuMapManager;
  const CMapData& rock = Fsm().desertNatureList.at(0);
  const auto piece = std::ranges::find(scenery.m_AllNature, rock.m_type, [](const auto& item) { return item->m_type; });
  ASSERT_NE(piece, scenery.m_AllNature.end());
  // The loop runs on after a match, so the last record of this type and set decides. A piece can
  // be placed more than once, and it ends where the last of its records puts it.
  Vec3 desertPlace;
  for (const CMapData& record : Fsm().desertNatureList) {
    if (record.m_type == rock.m_type && record.m_nature_no == rock.m_nature_no) desertPlace = record.m_pos;
  }

  // The steps build on one another, because the outcome depends on the nature that the step before
  // left behind. Their order must stay as it is.
  struct Step {
    NatureType nature;
    int set;
    bool isPlaced;
  };
  const int otherSet = rock.m_nature_no + 1;
  // The map stands on water at level 2. Only another nature lays the scenery out, and then only its set's records.
  for (const auto& [nature, set, isPlaced] : {Step{NatureType::Water, rock.m_nature_no, false},
                                              {NatureType::Desert, otherSet, false},
                                              {NatureType::Desert, rock.m_nature_no, false},
                                              {NatureType::None, 0, false},
                                              {NatureType::Desert, rock.m_nature_no, true},
                                              {NatureType::Desert, rock.m_nature_no, false}}) {
    // Puts the piece where no layout would, so that placing it is seen as a move. In the second
    // step the nature changes to desert but the set is another one, so the piece stays aside. In
    // the third the set fits but the nature is no longer new. Only after None does desert with the
    // right set bring it back.
    constexpr Vec3 kAside{0, -50, 0};
    (*piece)->GetObject().SetLocalPosition(kAside);
    scenery.SetEnviornment(nature, set);
    EXPECT_EQ((*piece)->GetObject().LocalPosition(), isPlaced ? desertPlace : kAside)
        << EnumName(nature) << " set " << set;
  }
}

TEST_F(Menu, ACannonStandingOnTheMapOpensTheStoreOnIt) {
  LoadMenuAs("level=2");
  const CCannonItem& cannon = Fsm().m_AllCannonData.cannonItemList.at(1);
  Play("to menu");
  // Starts at level 2 and swipes once for each level up to the cannon's, so a cannon for level 4
  // takes two swipes.
  for (int step = 2; step < cannon.UnlockByLevel; ++step) Play("swipe down\nwait 1.1");
  ASSERT_TRUE(Node().m_CannonObj);
  ASSERT_EQ(Node().m_CannonObj->ID, cannon.ID);
  // The place is kept from before the settings open, so both taps below go to the same point. Only
  // the popup makes the difference between them.
  const Vec3 cannonPlace = Node().m_CannonObj->GetObject().Position();

  // Not while a popup has the menu.
  Fsm().ChangeToSettingState();
  Play("wait 1");
  TapAt(cannonPlace);
  Play("wait 0.5\nexpect state SETTING_STATE\nback\nwait 1");
  TapAt(cannonPlace);
  Play("wait 1\nexpect state STORE_STATE");
  EXPECT_EQ(CUIManager::Instance().GetPage<UIStore>(EUIPageId::UIStore)->selectedPropId, cannon.ID);
}

TEST_F(Menu, TheBrandsTakeTurnsForTheirOwnTimesAndADisabledOneNeverShows) {
  LoadMenuAs("");
  Play("to menu");
  const Image& picture = UIMenu::Find()->GetObject().At<Image>("Top/Branding");
  const Sprite first = picture.GetSprite();
  CAllBrandingData& branding = Fsm().m_AllBrandingData;
  // The refresh rate serves as the time of a brand that has none of its own. The coin has 5 s, the
  // star falls back on 8 s, and the heart leaves its switch at the default, which counts as
  // disabled.
  branding = {.refreshRate = 8, .allowBranding = true};
  branding.m_lstOfBranding = {
      {.androidlink = "https://example.com/0",
       .brandImage = "icons/coin",
       .disableSpriteAndroid = false,
       .holdtime = 5},
      {.androidlink = "https://example.com/1", .brandImage = "icons/star", .disableSpriteAndroid = false},
      {.brandImage = "icons/heart", .holdtime = 1}};

  // When the picture changes, and to which.
  const std::pair<float, const char*> turns[] = {{5, "icons/star"}, {13, "icons/coin"}, {18, "icons/star"}};
  // The changes come at 5, at 5 + 8 = 13 and at 13 + 5 = 18 s. Until the first of them the picture
  // from before the new list stays up.
  Sprite shown = first;
  float elapsed = 0;
  for (const auto& [at, next] : turns) {
    // Looks 0.1 s before and 0.1 s after a change. The waits are taken from the time already
    // spent: 4.9 s first, then 12.9 - 5.1 = 7.8 s, then 17.9 - 13.1 = 4.8 s.
    Play(fmt::format("wait {}", at - 0.1f - elapsed));
    EXPECT_EQ(picture.GetSprite().Id(), shown.Id()) << "before " << at;
    Play("wait 0.2");
    elapsed = at + 0.1f;
    shown = Sprite::Named(next);
    EXPECT_EQ(picture.GetSprite().Id(), shown.Id()) << "after " << at;
  }
  // At 18.1 s the star is up, so the tap must open the star's link and not that of the first
  // entry.
  Play("tap Top/Branding\nexpect opened https://example.com/1");

  branding.allowBranding = false;
  Play("wait 0.1");
  EXPECT_FALSE(picture.GetObject().IsShown());
}

TEST_F(Menu, TheSkyFadesToAThemeAndEndsOnItsExactColours) {
  LoadMenuAs("");
  Play("to menu");
  const Atmosphere before = Atmosphere::Get();
  MenuManager::instance->menuEnvirnment->Require<ThemeManager>().SetSkyBoxColor(2, true);
  Play("wait 0.5");
  // Half way the tint is neither the old nor the new one, which rules out a sudden switch. At 1.1
  // s it is compared exactly, so a fade that stops just short of its target fails.
  EXPECT_NE(Atmosphere::Get().skyTint, before.skyTint);
  EXPECT_NE(Atmosphere::Get().skyTint, Color::Hex(0x4A2963));
  Play("wait 0.6");
  EXPECT_EQ(Atmosphere::Get().skyTint, Color::Hex(0x4A2963));
  EXPECT_FLOAT_EQ(Atmosphere::Get().skyExposure, 1.69f);
}

TEST_F(Menu, WithNoCannonsToComeTheTourEndsWhereItBegins) {
  ComeBackFromWinning(1);
  Fsm().m_ALLGameData.PropAnimLevelNo = 2;
  // No cannon counts as still to come with an unlocking level of 0, so the tour has no stops. It
  // must still store that it is done and give the input back, or the menu would stay shut.
  for (CCannonItem& cannon : Fsm().m_AllCannonData.cannonItemList) cannon.UnlockByLevel = 0;
  driver.Wait(4.5f);
  ExpectCameraAt(2);
  EXPECT_TRUE(UIMenu::Find()->TakesInput());
  EXPECT_EQ(UtilityPlayerPrefs::UnlockLevelAnimation.Get(), 1);
}

TEST_F(Menu, ThePopupsTakeTurnsAcrossRuns) {
  // Plays one run of the game and names the popup it showed. The restart clears what is held in
  // memory, while the stored place in the queue carries over, and this is what lets the turns go
  // round.
  const auto nextPopup = [this]() -> std::string {
    driver.Restart();
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    // Zero thresholds and a divisor of 1 hold no popup back because of the player's level.
    Server().Popup_LevelNo = Server().RVProp_LevelNo = 0;
    Server().Rateus_Devide_By_LevelNo = 1;
    Server().PopupPriorities = {{"CannonPopup"}, {"RVCannonPopup"}, {"DailyBonus"}, {"RateUs"}};
    GameConstants::m_IsPrevGamePlayScene = true;
    driver.Wait(2);
    if (GameConstants::m_IsShownRateUsPopup) {
      // Once rated, the dialog is passed over, and the turn goes back to the start of the list.
      Play("tap BtnSubmit\nexpect toast Thanks for Rating.");
      return "rating";
    }
    return GameConstants::m_IsShownRVPropPopup ? "videos"
           : GameConstants::m_IsShownDailyBonusPopup || CUIManager::Instance().IsPageOn(EUIPageId::UIDailyBonus)
               ? "bonus"
               : "";
  };
  Play("account level=2");
  // There is no cannon to announce, so the first turn passes on to the videos, then come the bonus
  // and the rating. The next round gives videos and bonus again. The sixth run passes over the
  // rating, which has been given, and starts again at the videos.
  for (const char* expected : {"videos", "bonus", "rating", "videos", "bonus", "videos"}) {
    EXPECT_EQ(nextPopup(), expected);
  }
}

TEST_F(Menu, APopupNameThatIsNotKnownEndsTheTurnUntilTheOneRescanFromTheStart) {
  // The stored number is the index in the queue of the popup shown last, and -1 stands for none.
  constexpr IntPreference lastShown{"lastTimeShowPopup", -1};
  struct Case {
    std::vector<PopupPriority> queue;
    bool isRatingDue;
    EUIPageId shown;
    int stored;
  };
  // The search starts behind index 0. With the rating due, it stops at the unknown name, starts
  // over once and finds RateUs at 0. With the rating given, the second search passes over RateUs,
  // meets the unknown name again and leaves -1.
  const std::vector<PopupPriority> withUnknown = {{"RateUs"}, {"rateus"}, {"DailyBonus"}};
  Play("account level=2");
  for (const auto& [queue, isRatingDue, shown, stored] :
       {Case{{{"RateUs"}, {"DailyBonus"}}, true, EUIPageId::UIDailyBonus, 1},
        // The bonus after the unknown name is never tried, even with nothing shown.
        Case{withUnknown, true, EUIPageId::UIRateUs, 0}, Case{withUnknown, false, EUIPageId::None, -1}}) {
    driver.Restart();
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    Server().Popup_LevelNo = 0;
    Server().Rateus_Devide_By_LevelNo = 1;
    Server().PopupPriorities = queue;
    // 0 leaves the rating open and 1 marks it as given, so this switch decides whether RateUs is
    // passed over.
    UtilityPlayerPrefs::RateupPopup.Set(isRatingDue ? 0 : 1);
    GameConstants::isShowDailyBonus = true;
    lastShown.Set(0);
    driver.Wait(2);

    for (const EUIPageId popup : {EUIPageId::UIRateUs, EUIPageId::UIDailyBonus}) {
      EXPECT_EQ(CUIManager::Instance().IsPageOn(popup), popup == shown) << EnumName(popup) << " with " << stored;
    }
    EXPECT_EQ(lastShown.Get(), stored);
  }
}

TEST_F(Menu, TheCannonOfALevelJustReachedIsGrantedAndAnnounced) {
  ComeBackFromWinning(1);
  // Changes the catalogue's last cannon in place so that it belongs to level 2, the level just
  // reached. This must happen before the first menu frame, which looks for cannons to grant.
  CCannonItem& cannon = Fsm().m_AllCannonData.cannonItemList.back();
  cannon.UnlockByLevel = 2;
  Fsm().m_ALLGameData.PropAnimLevelNo = Server().Popup_LevelNo = 0;
  Server().PopupPriorities = {{"CannonPopup"}};
  driver.Wait(4.5f);
  EXPECT_TRUE(GameConstants::m_IsShownUnLockPropPopup);
  Play(fmt::format("expect server.owned {}", cannon.ID));
}

TEST_F(Menu, AnUpdateCanBePutOffUnlessItIsForced) {
  for (const int isForced : {0, 1}) {
    // The second round restarts with the same account, since only the setting differs. The forced
    // update stays on screen for the checks after the loop.
    isForced ? driver.Restart() : Play("account");
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    Fsm().m_ServerConfigData.updateGame = {.ForceUpdate_On_Off = isForced, .UpdateVC = 1000};
    Play("wait 0.6\nexpect pages UIMenu,FORCEUPDATE_PAGE\ntap BtnUpdate\nback");
    EXPECT_EQ(CUIManager::Instance().IsPageOn(EUIPageId::FORCEUPDATE_PAGE), isForced);
  }
  Play("expect toast Back Key is not allow");
  // Run reports whether the script line could be carried out. With a forced update there is no
  // close button to tap, and the page keeps the taps from Play.
  EXPECT_FALSE(script.Run("tap BtnClose"));
  EXPECT_FALSE(script.Run("tap BtnPlay"));
}

TEST_F(Menu, MaintenanceIsToldAtTheStartAndKeepsThePlayerFromPlaying) {
  LoadMenuAs("");
  Server().Maintenance_On_Off = 1;
  // Confirming the notice closes it, but Play brings it up again instead of a level.
  Play("wait 0.6\ntap BtnOk\ntap BtnPlay\nwait 1\nexpect pages UIMenu,UIUnderMaintainance");
}

TEST_F(Menu, AnAccountIsReportedDeletedOnlyWhenTheBackendHasDeletedIt) {
  LoadMenuAs("level=2 coins=500");
  // Opens the dialog from the settings, as a player would find it, and answers Yes. It serves both
  // the failing and the working backend.
  const auto confirm = [this] {
    Fsm().ChangeToSettingState();
    CUIManager::Instance().ShowPage(EUIPageId::UIDeleteAccount);
    Play("wait 0.6\ntap BtnYes");
  };
  Play("to menu\nbackend failing");
  confirm();
  // The 30.5 s outlast the wait for an answer. The account must be untouched after that, so that
  // the second attempt starts from the same 500 coins.
  Play("wait 30.5\nexpect toast Something Went Wrong!\nexpect coins 500\nbackend ok");

  confirm();
  Play("until state SPLASHSCREEN_STATE\nexpect toast Account Deleted Successfully!\nuntil state AGE_GETTING_STATE");
  // The new account starts over with 100 coins and level 1 on the client and on the server.
  // Left-over progress would show in one of these numbers.
  Play("to menu\nexpect coins 100\nexpect server.coins 100\nexpect server.reached 1");
  ExpectCameraAt(1);
}

TEST_F(Menu, AnAccountWhoseDeletionIsRefusedIsNotReportedDeleted) {
  LoadMenuAs("level=2 coins=500");
  // The delay keeps the request pending long enough to be refused by hand before the backend can
  // answer it.
  Play("to menu\nbackend delay 1");
  Fsm().ChangeToSettingState();
  CUIManager::Instance().ShowPage(EUIPageId::UIDeleteAccount);
  Play("wait 0.6\ntap BtnYes");
  bool isRefused = false;
  driver.WaitUntil(
      [&] {
        for (SimulatedTransport::Exchange& exchange : Pending()) {
          // Passes over exchanges that have their answer already and those that are not about the
          // deletion, so only the open deletion is refused.
          if (exchange.answer || !Mentions(exchange, "DeletePlayer")) continue;
          SimulatedTransport::Refuse(exchange);
          isRefused = true;
        }
        return isRefused;
      },
      "the deletion");
  // A refusal does not end the wait at once: 2 s later both pages are still up and nothing has
  // been reported.
  Play("wait 2\nexpect state SETTING_STATE\nexpect pages UISettings,UIDeleteAccount");
  // The wait ends 30 s after Yes.
  Play("wait 27.5\nexpect toast Something Went Wrong!\nexpect state SETTING_STATE\nexpect pages UISettings");
}

TEST_F(Menu, TheMenuIsPassedOverAfterARetryAndAfterAWinWhenTheServerSaysSo) {
  struct Case {
    bool isRetry;
    bool isHome;
    int nextOrMenu;
    int playedLevel;  // 0: the menu shows
  };
  // A retry goes straight to level 2 even with the home flag set. After a win the server's 1 leads
  // on to level 3, unless the home flag asks for the menu. With the server's 0 the menu shows.
  const Case cases[] = {{true, true, 0, 2}, {false, false, 1, 3}, {false, true, 1, 0}, {false, false, 0, 0}};
  Play("account level=3");
  for (const auto& [isRetry, isHome, nextOrMenu, playedLevel] : cases) {
    SCOPED_TRACE(fmt::format("retry {} home {} next {}", isRetry, isHome, nextOrMenu));
    driver.Restart();
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    Server().PopupPriorities.clear();
    Server().NextBtnMenuOrLevel = nextOrMenu;
    GameConstants::isRetryGame = isRetry;
    GameConstants::isWin = !isRetry;
    GameConstants::isForceFullyMainMenu = isHome;
    GameConstants::currLevel = isRetry ? 2 : 3;
    // What the level before left behind, and which the level to come must not keep.
    GameConstants::natureType = NatureType::Desert;
    if (playedLevel == 0) {
      Play("until page UIMenu\nexpect scene Menu\nexpect state MAINMENU_STATE");
      // Showing the menu uses up the home flag. When the menu is passed over, the flag keeps its
      // value, as the last check of this test states.
      EXPECT_FALSE(GameConstants::isForceFullyMainMenu);
      continue;
    }
    Play(fmt::format("until page UIGame\nexpect level {}", playedLevel));
    // The desert set above must give way to the nature in the record of the level played, or the
    // level would appear in the wrong surroundings.
    EXPECT_EQ(GameConstants::natureType, Fsm().menuMapLevelList.at(playedLevel - 1).m_nature);
    EXPECT_FALSE(GameConstants::isRetryGame);
    EXPECT_EQ(GameConstants::isForceFullyMainMenu, isHome);
  }
}

TEST_F(Menu, AMascotPageCutsTheIntroShortAndIdlesAfterItsOwnLength) {
  LoadMenuAs("level=2");
  Play("to menu");
  // The two waits below end at 1.2 and 1.4 s, on either side of the moment when the intro gives
  // way.
  CUIManager::Instance().ShowPage(EUIPageId::UIRateUs);
  const auto& mascot = CUIManager::Instance().GetPageByID(EUIPageId::UIRateUs)->GetObject().At<Animator>("Mascot");
  // The page's intro is over after 1.333 s, before the clip itself would hand over to the loop.
  driver.Wait(1.2f);
  EXPECT_EQ(mascot.CurrentClip(), "Intro");
  driver.Wait(0.2f);
  EXPECT_EQ(mascot.CurrentClip(), "Loop");
}

TEST_F(Menu, TheBackKeyClosesTheFirstShownPopupOfTheMenuAndOnlyThat) {
  using enum EUIPageId;
  // Nine popups are opened in the reverse of the key's order, so the one opened last is the first
  // to close.
  LoadMenuAs("level=2");
  Play("to menu");
  const CUIManager& pages = CUIManager::Instance();
  // In the order in which the key looks for them.
  const std::vector<EUIPageId> popups = {UIExit,   FORCEUPDATE_PAGE,  ReferCoin_Page, ReferProp_Page, UIReferAndEarnFB,
                                         UIRateUs, UIBuyPropUsingAds, UIPropPath,     UIUnlockProps};
  GameConstants::currLevel = Fsm().m_AllCannonData.cannonItemList.at(1).UnlockByLevel;  // one to announce
  // Iterators, not std::views::reverse, which clang's tooling cannot read in libstdc++ 12.
  std::for_each(popups.rbegin(), popups.rend(), [&](EUIPageId page) { pages.ShowPage(page); });
  Play("wait 1");
  // Checks the whole list after each press, so closing too many is noticed as well as closing the
  // wrong one. When closed is 2, the first three are gone and the other six still stand.
  for (std::size_t closed = 0; closed < popups.size(); ++closed) {
    Play("back\nwait 0.6");
    for (std::size_t index = 0; index < popups.size(); ++index) {
      EXPECT_EQ(pages.IsPageOn(popups[index]), index > closed) << EnumName(popups[index]) << " after back " << closed;
    }
  }
  Play("expect state MAINMENU_STATE\nexpect pages UIMenu");

  // The earn pages close as by their close button, which takes what is due. (The profile editor's is tested with it.)
  for (const EUIPageId page : {EarnCoin_Page, EarnProp_Page}) {
    pages.ShowPage(page);
    Play("wait 1\nback\nwait 0.6\nexpect pages UIMenu");
  }
  pages.ShowPage(LOADING_PAGE);
  Play("wait 0.2\nback\nwait 0.2\nexpect toast Back Key is not allow");
  EXPECT_TRUE(pages.IsPageOn(LOADING_PAGE));
  // The key cannot close this page, so the test takes it away itself before it goes on.
  pages.HidePage(LOADING_PAGE);

  // The overlay answers the key itself.
  GameUIHandler::instance->ShowSimpleLoading(false, "");
  Play("back\nwait 0.6\nexpect pages UIMenu");
  GameUIHandler::instance->HideSimpleLoading();
}

TEST_F(Menu, TheBackKeyLeavesTheOtherMenuStatesForTheOneBefore) {
  LoadMenuAs("level=2");
  Play("to menu");
  Fsm().ChangeToLeaderboardState();
  Play("wait 1\nback\nwait 0.6\nexpect state MAINMENU_STATE");

  Play("tap BtnGarage\nwait 1");
  CUIManager::Instance().ShowPage(EUIPageId::ReferProp_Page);
  // The first press closes the popup over the store and leaves the state alone. Only the second
  // leaves the store.
  Play("wait 1\nback\nwait 0.6\nexpect state STORE_STATE\nexpect pages UIStore\nback\nwait 1\nexpect pages UIMenu");
  // The menu's surroundings have to be active again after the store, or the map would come back
  // without them.
  EXPECT_TRUE(MenuManager::instance->menuEnvirnment->IsActive());

  Fsm().ChangeToReferAndEarnState(EUIPageId::EarnProp_Page_Friend_Join);
  Play("wait 1\nexpect state REFER_AND_EARN_STATE\nback\nwait 0.6\nexpect state MAINMENU_STATE\nexpect pages UIMenu");
}

TEST_F(Menu, TheBackKeyAsksBeforeQuitting) {
  LoadMenuAs("");
  // The second press takes the question back instead of answering it. Only Yes in the dialog
  // quits.
  Play("to menu\nback\nexpect pages UIMenu,UIExit\nback\nexpect pages UIMenu\ntap BtnExit\nwait 0.6\ntap BtnYes");
  EXPECT_TRUE(Engine::Get().HasQuit());
}

}  // namespace
}  // namespace orbitra
