#include "drive/Screen.h"
#include "store/PageFixture.h"

namespace orbitra {
namespace {

constexpr int kHour = 3600;
constexpr int kBonusCannon = 8;

class DailyBonusPage : public testing::Test, protected Game {
 protected:
  DailyBonusPage() { Play("account level=3 coins=0\nto menu"); }

  void ComeBackAfter(int hours) { Play(fmt::format("clock +{}\nrestart\nto menu", hours * kHour)); }

  /// Returns the coins that it paid.
  int ClaimToday() {
    const int before = Store().GetTotalCoin();
    Play("tap BtnDailyBonus\ntap BtnClaim\nexpect pages UIMenu\ntap BtnDailyBonus");
    EXPECT_FALSE(drive::CanTap("BtnClaim")) << "a second claim on one day";
    EXPECT_THAT(DayLabels(), testing::ElementsAre("Day 1", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6"));
    Play("tap LastDay");
    EXPECT_FALSE(drive::CanTap("BtnClaim"));
    Play("tap BtnClose");
    return Store().GetTotalCoin() - before;
  }

  /// Of the small cells, in the order in which they stand.
  static std::vector<std::string> DayLabels() {
    std::vector<std::string> labels;
    for (const Object* cell : PageObject(EUIPageId::UIDailyBonus).At("Panel/Days/Viewport/Content").Children()) {
      labels.push_back(cell->At<Text>("TxtDay").GetText());
    }
    return labels;
  }

  static const Text& Countdown() {
    return PageObject(EUIPageId::UIMenu).At<Text>("BottomBar/LeftSideBtns/BtnDailyBonus/Countdown/TxtTimer");
  }
};

TEST_F(DailyBonusPage, NineDaysAndABrokenStreakPayWhatTheScheduleSaysOnceADay) {
  int day = 0;
  for (const int coins : {25, 40, 60, 80, 100, 150, 0, 300, 300}) {
    SCOPED_TRACE(++day);
    EXPECT_EQ(ClaimToday(), coins);
    EXPECT_EQ(Store().CheckPropBuy(kBonusCannon), day >= 7);
    EXPECT_EQ(TextOn(EUIPageId::UIDailyBonus, "Panel/LastDay/TxtDay"), fmt::format("Day {}", std::max(day, 7)));
    ComeBackAfter(23);
    Play("tap BtnDailyBonus");
    EXPECT_FALSE(drive::CanTap("BtnClaim")) << "a restart within the day";
    ComeBackAfter(2);
  }
  ComeBackAfter(24);
  EXPECT_EQ(ClaimToday(), 25);
  ComeBackAfter(0);
  Play("expect server.coins 1080");
  EXPECT_TRUE(OnServer().CheckPropBuy(kBonusCannon));
}

TEST_F(DailyBonusPage, TheCountdownBringsTheNextDayWithoutARestart) {
  EXPECT_FALSE(Countdown().GetObject().IsShown());
  ClaimToday();
  Play(fmt::format("clock +{}\ntap BtnSetting\nback", 24 * kHour - 65));
  EXPECT_EQ(Countdown().GetText(), "00:01:04");
  Play("wait 66");
  EXPECT_FALSE(Countdown().GetObject().IsShown());
  EXPECT_EQ(ClaimToday(), 40);
}

TEST_F(DailyBonusPage, TheDevicesOwnClockBringsNoNextDay) {
  ClaimToday();
  GameConstants::isGetServerTime = false;
  Play(fmt::format("clock +{}\ntap BtnSetting\nback\nwait 2", 25 * kHour));
  EXPECT_EQ(GameConstants::nConsecutive, 1);
}

TEST_F(DailyBonusPage, NeedsAConnectionAndPlaysTheVideoOfADayThatAsksForOne) {
  Fsm().m_AllDailyBonusData.dailyBonusDatas[0].RV_On_Off = 1;
  Play(R"(tap BtnDailyBonus
          tap LastDay
          expect toast Reward is not Available
          network off
          tap BtnClaim
          expect toast No Internet Connection!
          network on
          tap BtnClaim
          expect ad video
          expect coins 0
          wait 6
          expect coins 25
          expect pages UIMenu)");
}

}  // namespace
}  // namespace orbitra
