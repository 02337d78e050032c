/*
 * Plays the daily bonus through the menu and its page, with a scripted clock that the tests move
 * by hours. Each test starts on the menu with no coins, so coin checks can name plain totals.
 * ClaimToday makes one claim and hands back its worth, while ComeBackAfter moves the clock and
 * restarts; in turn they walk through the schedule. Where a test needs another schedule or time
 * source, it writes into the running game's state.
 */
#include "drive/Screen.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/ui/Widget.h"
#include "store/PageFixture.h"
#include "store/rewards/DailyBonusHandler.h"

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
    // Needs the menu in front and a bonus that is due, and leaves the menu in front again. The
    // claim closes the page, so it is opened a second time to see that the day is spent.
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
    // The trace also advances the day, so without this line the checks below would stay on day 0.
    SCOPED_TRACE(++day);
    EXPECT_EQ(ClaimToday(), coins);
    EXPECT_EQ(Store().CheckPropBuy(kBonusCannon), day >= 7);
    // The last cell reads Day 7 until the streak passes it: day 3 gives max(3, 7) = 7, day 9 gives
    // 9.
    EXPECT_EQ(TextOn(EUIPageId::UIDailyBonus, "Panel/LastDay/TxtDay"), fmt::format("Day {}", std::max(day, 7)));
    // 23 hours are still the same day; the 2 below make it 25, so the next claim is due and the
    // streak holds.
    ComeBackAfter(23);
    Play("tap BtnDailyBonus");
    EXPECT_FALSE(drive::CanTap("BtnClaim")) << "a restart within the day";
    ComeBackAfter(2);
  }
  // With the 25 hours of the last round this makes 49 since the ninth claim, so the streak breaks
  // and day 1 pays again.
  ComeBackAfter(24);
  EXPECT_EQ(ClaimToday(), 25);
  ComeBackAfter(0);
  // The nine claims come to 1055, and the 25 of the new streak makes 1080.
  Play("expect server.coins 1080");
  EXPECT_TRUE(OnServer().CheckPropBuy(kBonusCannon));
}

TEST_F(DailyBonusPage, TheCountdownBringsTheNextDayWithoutARestart) {
  EXPECT_FALSE(Countdown().GetObject().IsShown());
  ClaimToday();
  // This leaves 65 seconds, of which one is gone when the label is read. The wait of 66 then
  // carries the countdown past zero.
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
  // Index 0 is day 1, the one claimed below. Its 25 coins come after the video, not at the tap.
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

TEST_F(DailyBonusPage, EachKindOfDayShowsWhatItPaysAndOnlyCoinDaysBringTheCoinsFlyingIn) {
  using enum DailyBonusRewardType;
  constexpr int kOwned = 6;
  constexpr int kNotOwned = 2;
  struct Case {
    DailyBonusData day;
    const char* coinsShown;  // empty when the cell shows no coins
    bool showsCannon;
    int coinsPaid;
    bool flyIn;
  };
  const Case cases[] = {
      {{Coin, 25, 0, 1}, "25", false, 25, true},  // closing its video early pays all the same
      {{None, 10, 0}, "", false, 0, false},          {{Combo, 50, kNotOwned}, "50", true, 50, false},
      {{Combo, 50, kOwned}, "50", false, 50, false}, {{Cannon, 70, kOwned}, "70", false, 70, true},
      {{Cannon, 70, 3}, "", true, 0, false},
  };
  // Owning cannon 6 turns its Combo and Cannon days into plain coin cells of 50 and 70; cannons 2
  // and 3 are still to be won.
  Fsm().GrantCannon(kOwned);
  std::vector<DailyBonusData>& schedule = Fsm().m_AllDailyBonusData.dailyBonusDatas;
  schedule.clear();
  for (const Case& test : cases) schedule.push_back(test.day);
  schedule.push_back({Coin, 300});
  // With six days reached, the loop can claim each case in one session, without moving the clock.
  GameConstants::nConsecutive = std::ssize(cases);
  const auto& audio = dynamic_cast<const SilentAudioDevice&>(*Services::Get().audio);

  for (int index = 0; index < std::ssize(cases); ++index) {
    const Case& test = cases[index];
    SCOPED_TRACE(index);
    Play("tap BtnDailyBonus\nwait 0.5");
    const Object& cell =
        PageObject(EUIPageId::UIDailyBonus).At(fmt::format("Panel/Days/Viewport/Content/Day{}", index + 1));
    EXPECT_EQ(cell.At<Text>("TxtDay").GetText(), fmt::format("Day {}", index + 1));
    EXPECT_EQ(cell.At("Reward/Coins").IsShown() ? cell.At<Text>("Reward/Coins/TxtCoin").GetText() : "",
              test.coinsShown);
    EXPECT_EQ(cell.At("Reward/Cannon").IsShown(), test.showsCannon);

    const int coins = Store().GetTotalCoin();
    const int chimes = audio.TimesPlayed("extra_point");
    Play(fmt::format("tap Day{}\ntap BtnClaim", index + 1));
    if (test.day.RV_On_Off == 1) Play("wait 1\nexpect ad video\ntap BtnCloseAd\nwait 1");
    Play("wait 2\nexpect pages UIMenu");
    EXPECT_EQ(Store().GetTotalCoin() - coins, test.coinsPaid);
    // The chime stands for the coins flying in; a Combo day pays its 50 without it.
    EXPECT_EQ(audio.TimesPlayed("extra_point") > chimes, test.flyIn);
    if (test.showsCannon) {
      EXPECT_TRUE(Store().CheckPropBuy(test.day.cannonType));
    }
  }

  // A claimed coin day fades its picture more than its texts.
  Play("tap BtnDailyBonus\nwait 0.5");
  const Object& claimed = PageObject(EUIPageId::UIDailyBonus).At("Panel/Days/Viewport/Content/Day1");
  EXPECT_TRUE(claimed.At("ImgClaim").IsShown());
  EXPECT_FLOAT_EQ(claimed.At<Widget>("Reward/Coins/ImgCoin").Alpha(), 0.7f);
  for (const char* text : {"Reward/Coins/TxtCoin", "TxtDay"}) EXPECT_FLOAT_EQ(claimed.At<Widget>(text).Alpha(), 0.85f);
}

TEST_F(DailyBonusPage, WithoutATimeOfTheLastClaimTheCountdownIsLeftAsItIs) {
  ClaimToday();
  Play("wait 2");
  ASSERT_TRUE(Countdown().GetObject().IsShown());
  const std::string shown = Countdown().GetText();
  Fsm().m_playerData.lastClaimTime.clear();
  DailyBonusHandler::OnClaimEvent.Raise();
  Play("wait 2");
  EXPECT_TRUE(Countdown().GetObject().IsShown());
  // The texts compare as strings, which follows time because the fields have a fixed width:
  // "23:59:55" sorts before "23:59:57".
  EXPECT_LT(Countdown().GetText(), shown) << "the countdown that ran goes on";
}

}  // namespace
}  // namespace orbitra
