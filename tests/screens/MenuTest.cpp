#include <fmt/core.h>

#include "backend/GameFixture.h"
#include "core/services/AudioManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "play/balls/Cannon.h"
#include "screens/menu/CMapItem.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIPopupsHandler.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {
namespace {

class Menu : public testing::Test, public Game {
 protected:
  static GeneralSettings& Server() { return Fsm().m_ServerConfigData.generalSettings; }
  static const CMapItem& Node() { return *UIMenu::Find()->SelectedNode(); }
  static int ShownLevel() { return std::stoi(Node().m_LevelNumber->GetText()); }

  /// Stops with the scene loaded and its first frame still to come, so that what the server said can be changed.
  void LoadMenuAs(const std::string& holdings) {
    Play("account " + holdings);
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    Server().PopupPriorities.clear();
  }

  /// As the game scene leaves things after a win that has raised the reached level.
  void ComeBackFromWinning(int level) {
    LoadMenuAs(fmt::format("level={}", level + 1));
    GameConstants::isMenuLoaded = GameConstants::isWin = GameConstants::isForceFullyMainMenu = true;
    GameConstants::m_IsPrevGamePlayScene = true;
    GameConstants::currLevel = level + 1;
  }

  void ExpectCameraAt(int level) {
    const CMapData& record = Fsm().menuMapLevelList.at(level - 1);
    ASSERT_EQ(ShownLevel(), level);
    ASSERT_LT(glm::distance(Camera::Main()->GetObject().Position(), record.m_pos + record.m_camPos), 0.01f) << level;
  }

  void TapAt(Vec3 place) { driver.Tap(Camera::Main()->ToScreen(place)); }
};

TEST_F(Menu, SwipingShowsEveryLevelInTurnAndStopsAtBothEnds) {
  constexpr int kReached = 2;
  LoadMenuAs("level=2");
  Play("to menu\nswipe up\nswipe up\nwait 1.1");
  const int count = static_cast<int>(Fsm().menuMapLevelList.size());
  ASSERT_EQ(count, 51);

  const auto expectLevel = [&](int level) {
    ExpectCameraAt(level);
    EXPECT_EQ(Node().flag->IsShown(), level < kReached) << level;
    EXPECT_EQ(Node().towerColor->IsShown(), level == kReached) << level;
    EXPECT_EQ(Node().ComingSoon->IsShown(), level == count) << level;
    EXPECT_EQ(AudioManager::instance().CurrentMusicType(),
              level <= 25 ? MusicType::MENU_WATER : MusicType::MENU_DESERT);
  };
  for (int level = 1; level <= count; ++level) {
    expectLevel(level);
    Play("swipe down\nwait 1.1");
  }
  for (int level = count; level >= 1; --level) {
    expectLevel(level);
    Play("swipe up\nwait 1.1");
  }
  expectLevel(1);
}

TEST_F(Menu, PlayStartsTheSelectedLevelButNeverOneThatIsNotReached) {
  LoadMenuAs("level=2");
  Play("to menu\nswipe down\nswipe down\ntap BtnPlay\nuntil page UIGame\nexpect level 2");
  Play("restart\nto menu");
  TapAt(Node().GetObject().Position() + kUp * 0.5f);
  Play("until page UIGame\nexpect level 2\nrestart\nto menu\nswipe up\ntap BtnPlay\nuntil page UIGame\nexpect level 1");
}

TEST_F(Menu, AWinPastTheLastLevelLeadsToTheMapAndNotOutOfTheList) {
  LoadMenuAs("level=2");
  Fsm().m_AllLevelData.AllLevel.resize(1);
  Server().NextBtnMenuOrLevel = 1;
  GameConstants::isWin = true;
  GameConstants::currLevel = 2;
  Play("to menu\ntap BtnPlay\nexpect toast Coming Soon\nexpect scene Menu");
}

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
  std::ranges::sort(stops, {}, &CCannonItem::UnlockByLevel);
  ASSERT_FALSE(stops.empty());
  for (const CCannonItem& cannon : stops) {
    EXPECT_FALSE(UIMenu::Find()->TakesInput());
    driver.Wait(4.05f);
    ExpectCameraAt(cannon.UnlockByLevel);
    EXPECT_TRUE(Node().m_CannonObj && Node().m_CannonObj->ID == cannon.ID && Node().m_CannonObj->IsRunning());
  }
  Play("to menu");
  ExpectCameraAt(2);
  EXPECT_EQ(UtilityPlayerPrefs::UnlockLevelAnimation.Get(), 1);
}

TEST_F(Menu, ThePopupsTakeTurnsAcrossRuns) {
  const auto nextPopup = [this] {
    driver.Restart();
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    Server().Popup_LevelNo = Server().RVProp_LevelNo = 0;
    Server().PopupPriorities = {{"CannonPopup"}, {"RVCannonPopup"}, {"DailyBonus"}};
    GameConstants::m_IsPrevGamePlayScene = true;
    driver.Wait(2);
    return GameConstants::m_IsShownRVPropPopup ? "videos"
           : GameConstants::m_IsShownDailyBonusPopup || CUIManager::Instance().IsPageOn(EUIPageId::UIDailyBonus)
               ? "bonus"
               : "";
  };
  Play("account level=2");
  for (const char* expected : {"videos", "bonus", "videos"}) EXPECT_STREQ(nextPopup(), expected);
}

TEST_F(Menu, TheCannonOfALevelJustReachedIsGrantedAndAnnounced) {
  ComeBackFromWinning(1);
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
    isForced ? driver.Restart() : Play("account");
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    Fsm().m_ServerConfigData.updateGame = {.ForceUpdate_On_Off = isForced, .UpdateVC = 1000};
    Play("wait 0.6\nexpect pages UIMenu,FORCEUPDATE_PAGE\ntap BtnUpdate\nback");
    EXPECT_EQ(CUIManager::Instance().IsPageOn(EUIPageId::FORCEUPDATE_PAGE), isForced);
  }
  Play("expect toast Back Key is not allow");
  EXPECT_FALSE(script.Run("tap BtnClose"));
  EXPECT_FALSE(script.Run("tap BtnPlay"));
}

TEST_F(Menu, MaintenanceIsToldAtTheStartAndKeepsThePlayerFromPlaying) {
  LoadMenuAs("");
  Server().Maintenance_On_Off = 1;
  Play("wait 0.6\ntap BtnOk\ntap BtnPlay\nwait 1\nexpect pages UIMenu,UIUnderMaintainance");
}

TEST_F(Menu, AnAccountIsReportedDeletedOnlyWhenTheBackendHasDeletedIt) {
  LoadMenuAs("level=2 coins=500");
  const auto confirm = [this] {
    Fsm().ChangeToSettingState();
    CUIManager::Instance().ShowPage(EUIPageId::UIDeleteAccount);
    Play("wait 0.6\ntap BtnYes");
  };
  Play("to menu\nbackend failing");
  confirm();
  Play("wait 30.5\nexpect toast Something Went Wrong!\nexpect coins 500\nbackend ok");

  confirm();
  Play("until state SPLASHSCREEN_STATE\nexpect toast Account Deleted Successfully!\nuntil state AGE_GETTING_STATE");
  Play("to menu\nexpect coins 100\nexpect server.coins 100\nexpect server.reached 1");
  ExpectCameraAt(1);
}

TEST_F(Menu, TheBackKeyAsksBeforeQuitting) {
  LoadMenuAs("");
  Play("to menu\nback\nexpect pages UIMenu,UIExit\nback\nexpect pages UIMenu\ntap BtnExit\nwait 0.6\ntap BtnYes");
  EXPECT_TRUE(Engine::Get().HasQuit());
}

}  // namespace
}  // namespace orbitra
