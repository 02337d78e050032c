/*
 * Runs the whole game by script and checks when ads appear, what they pay and what is logged about
 * them. A test sets DriverOptions, builds a Game from them, moves it on with Play steps, then
 * reads the screen through HouseAds, the outcomes gathered by an Offer, or the journal file. Ad
 * rules are changed directly in the live server config between steps. The Game has to come first,
 * because the ad controller, AdMasterSettings and the scene that an Offer joins are reached
 * through global instances. InterstitialFollows closes the ad it finds and waits a second, and the
 * cooldown tests count on that second.
 */
#include <nlohmann/json.hpp>

#include "backend/GameFixture.h"
#include "core/services/GameUIHandler.h"
#include "engage/ads/AdController.h"
#include "engage/ads/AdMasterSettings.h"
#include "engage/ads/AdmobFormats.h"
#include "engage/ads/SecondNetworkAdHandler.h"
#include "engage/ads/ShowRewardedVideo.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/desktop/EventJournal.h"
#include "platform/desktop/HouseAdSdks.h"
#include "platform/desktop/HouseAds.h"
#include "platform/ui/Widgets.h"

namespace orbitra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

AdController& Ads() { return *AppController::Instance().adController; }
bool IsSoundPaused() { return Services::Get().audio->IsPaused(); }

// Blanks the interstitial id and both rewarded ids but leaves the banner ids alone, so banners are
// not affected by these options. The writes go through a reference into the options that are
// returned.
drive::DriverOptions FirstNetworkEmpty() {
  drive::DriverOptions options;
  AdmobIds& ids = options.settings.ads.admob;
  ids.interstitial = ids.rewardedRTB = ids.rewardedWF = "";
  return options;
}

/// Stands for a page that offers a video.
struct Offer {
  void Ask() {
    // The callback writes through this, while its owner is the video component in the scene. An
    // Offer must therefore stay where it is until the video it asked for has ended.
    video.ShowVideo({&video, [this](bool isEarned) { outcomes.push_back(isEarned); }});
  }

  // Joins the start scene as the Offer is constructed, so a started Game must already exist.
  ShowRewardedVideo& video = Engine::Get().StartScene().AddChild("Offer").Add<ShowRewardedVideo>();
  std::vector<bool> outcomes;
};

// One Offer asks four times in a row. That a second video comes up at all shows that the next one
// was loaded, and an outcome told twice or not at all would change the length of the list.
TEST(RewardedVideo, EitherNetworkGivesOneOutcomeForEachVideoAndLoadsTheNext) {
  for (const bool isFirstEmpty : {false, true}) {
    SCOPED_TRACE(isFirstEmpty);
    Game game(isFirstEmpty ? FirstNetworkEmpty() : drive::DriverOptions());
    game.StartAs();
    game.Play("wait 1");
    Offer offer;

    // Two ways to finish and two to leave early, in turn: waiting 5 seconds earns the reward,
    // while the close button and the back key do not. This gives true, false, true, false.
    for (const char* ending : {"wait 5", "tap BtnCloseAd", "wait 5", "back"}) {
      offer.Ask();
      // The second network's video opens about four seconds after it is asked for: the screen is
      // still free at 3.9 seconds and taken at 4.1.
      if (isFirstEmpty) game.Play("wait 3.9\nexpect ad\nwait 0.2");
      game.Play("expect ad video");
      EXPECT_TRUE(IsSoundPaused());
      // An expect with nothing after it asks for none, so both the ad and any toast must be gone
      // 1.5 seconds after the ending.
      game.Play(std::string(ending) + "\nwait 1.5\nexpect ad\nexpect toast");
      EXPECT_FALSE(IsSoundPaused());
      EXPECT_FALSE(GameUIHandler::instance->IsShowingLoader());
    }
    EXPECT_THAT(offer.outcomes, ElementsAre(true, false, true, false));
  }
}

// The overlay gives up between 20.9 and 21.1 seconds after the request. Failing is not an outcome:
// the offer stays open, and one true arrives only after the retry that finds a connection.
TEST(RewardedVideo, WithNoVideoTheOverlayFailsAndRetryWorksOnceThereIsAConnection) {
  Game game;
  game.Play("account\nnetwork off");
  game.Arrive(5);
  Offer offer;
  offer.Ask();
  game.Play("wait 20.9");
  // The reference is kept for both checks, since the same label is rewritten when the loading
  // fails.
  const auto& status = GameUIHandler::instance->loadingUI->GetObject().At<Text>("LoadingPanel/TextStatus");
  EXPECT_EQ(status.GetText(), "Loading video...");
  game.Play("wait 0.2");
  EXPECT_EQ(status.GetText(), "Video Failed!");

  game.Play("tap LoadingPanel/BtnRetry\nexpect toast No Internet Connection!");
  EXPECT_THAT(offer.outcomes, IsEmpty());
  // Again about four seconds until the video is up, then 6 seconds to let it run to its end.
  game.Play("network on\ntap LoadingPanel/BtnRetry\nwait 4.1\nexpect ad video\nwait 6");
  EXPECT_THAT(offer.outcomes, ElementsAre(true));
}

/// A listener of video outcomes that counts what it hears.
struct VideoListener : Trackable {
  void Hear(AdStatus status) { heard.push_back(status); }
  // Builds a new event at each call. Registering and removing thus pass two different objects, and
  // the removal has to match them by listener and method.
  VideoStatusEvent Event() { return {this, &VideoListener::Hear}; }

  std::vector<AdStatus> heard;
};

// The handler logs that it tells the outcome before the listeners hear of it. The test stops in
// that gap, removes the listener in one of the two runs, and lets the gap pass.
TEST(RewardedVideo, OfTheSecondNetworkReachesOnlyTheListenersLeftAfterItsWait) {
  for (const bool isRemovedDuringTheWait : {false, true}) {
    SCOPED_TRACE(isRemovedDuringTheWait);
    drive::DriverOptions options = FirstNetworkEmpty();
    options.settings.debug = true;
    Game game(options);
    game.StartAs();
    game.Play("wait 2");
    // The handler is called directly, not through the ad controller, so that the test's own
    // listener is the one registered for the video.
    auto& network = Ads().GetObject().At("SecondNetwork").Require<SecondNetworkAdHandler>();
    ASSERT_TRUE(network.IsAdAvailable(AdType::VIDEO));
    bool isTold = false;
    // The lambda writes to a local variable by reference, so the redirection has to be undone
    // before the scope ends.
    Log::Redirect([&](Log::Level, std::string_view line) {
      isTold = isTold || line.starts_with("SecondNetwork tells the video's outcome");
    });
    VideoListener listener;
    network.ShowRewardedVideo(listener.Event());
    game.driver.WaitUntil([&] { return isTold; }, "the video's end", 30);
    Log::Redirect({});
    EXPECT_THAT(listener.heard, IsEmpty()) << "heard before the wait is over";
    if (isRemovedDuringTheWait) network.UnRegisterCallBack(listener.Event());
    // A second is enough for the gap to pass. The listener that stayed has then heard REWARDED
    // once, and the removed one nothing.
    game.Play("wait 1");
    EXPECT_EQ(listener.heard,
              isRemovedDuringTheWait ? std::vector<AdStatus>{} : std::vector<AdStatus>{AdStatus::REWARDED});
  }
}

// Thirty seconds is far longer than the video. Had it gone on in the background, it would be over
// on the return, but it must still be on screen and need its remaining time.
TEST(RewardedVideo, AVideoDoesNotRunOnInTheBackground) {
  Game game;
  game.StartAs();
  game.Play("wait 1");
  Offer offer;
  offer.Ask();
  game.Play("background\nwait 30\nforeground\nexpect ad video\nwait 6");
  EXPECT_THAT(offer.outcomes, ElementsAre(true));
}

/// How many times analytics heard this event with one text.
int Logged(const Game& game, const std::string& event, const std::string& parameter, const std::string& value) {
  // Reads the journal from its beginning, so the count covers the game so far and not just the
  // last step. The file must exist, as the result is dereferenced unchecked.
  const std::string journal = *ReadFile(game.driver.options.dataFolder / EventJournal::kFileName);
  // Doubled braces stand for single ones, which gives for instance
  // "event":"rewarded_shown","values":{"rewarded_ad_shown":"coin_double"}. The text is matched
  // exactly, and its closing brace leaves out events that have further parameters.
  const std::string entry = fmt::format(R"("event":"{}","values":{{"{}":"{}"}})", event, parameter, value);
  int count = 0;
  for (std::size_t at = journal.find(entry); at != std::string::npos; at = journal.find(entry, at + 1)) ++count;
  return count;
}

// Takes the rewarded_shown event as the sign of a paid video, with the reward's name as its value.
int PaidVideos(const Game& game, const std::string& reward) {
  return Logged(game, "rewarded_shown", "rewarded_ad_shown", reward);
}

// The same button is pressed twice on the same page. The first video is closed early, so neither
// the balance nor the journal may change and the offer must still be open. The second runs to its
// end and pays once.
TEST(RewardedVideo, EachButtonPaysOnceForAFinishedVideoAndNothingForOneClosedEarly) {
  struct Case {
    // The route to the button may hold several script lines, as it is pasted into the script
    // whole. Unpaid and paid are the arguments of an expect step before and after the reward.
    const char *arrive, *button, *unpaid, *paid, *reward;
  };
  for (const Case& test : {Case{"play shots 1", "BtnKaboom", "kaboom 0", "kaboom 1", "powerup_kaboom"},
                           Case{"play shots 1", "BtnSlowRing", "slowtime 0", "slowtime 1", "powerup_slowtime"},
                           Case{"play stage", "BtnRVCoinDouble", "coins 0", "coins 30", "coin_double"},
                           Case{"play stage\ntap BtnNoThanks\nplay fail", "BtnContinueWithAd", "state GAME_OVER_STATE",
                                "state GAME_STATE", "continue_sublevel"}}) {
    SCOPED_TRACE(test.button);
    Game game;
    // The balances start at 0, so what is read afterwards is exactly the reward: kaboom 0 after
    // the early close, then kaboom 1. The last case checks the game's state instead of a balance.
    game.Play(fmt::format(R"(account level=3 coins=0 kaboom=0 slowtime=0
                             to menu
                             tap BtnPlay
                             {0}
                             tap {1}
                             wait 4
                             tap BtnCloseAd
                             wait 1
                             expect {2})",
                          test.arrive, test.button, test.unpaid));
    EXPECT_EQ(PaidVideos(game, test.reward), 0);
    game.Play(fmt::format("tap {}\nwait 10\nexpect {}", test.button, test.paid));
    EXPECT_EQ(PaidVideos(game, test.reward), 1);
  }
}

/// Presses the level-won page's Home button as far as ads go, and closes what it brings up.
bool InterstitialFollows(Game& game) {
  // Asking is not free of effects: when an interstitial follows, it is shown and closed here,
  // which starts the cooldown for the next call.
  AdMasterSettings::instance->CheckLevelCompleteHomeBtn();
  // Returns before the sound checks, since without an ad nothing has been paused.
  if (HouseAds::OnScreen() != "interstitial") return false;
  EXPECT_TRUE(IsSoundPaused());
  // The tap has to fail, because a button under the ad must not be reachable.
  EXPECT_THROW(game.Play("tap BtnPlay"), drive::ScriptFailure) << "the ad takes the pointer";
  game.Play("tap BtnCloseAd\nwait 1");
  EXPECT_FALSE(IsSoundPaused());
  return true;
}

/// The attribution events and the units of the priced impressions that the journal has had since the last call.
std::vector<std::string> AdEventsSince(const Game& game, std::size_t& linesSeen) {
  std::vector<std::string> events;
  std::istringstream journal(*ReadFile(game.driver.options.dataFolder / EventJournal::kFileName));
  std::size_t line = 0;
  for (std::string text; std::getline(journal, text); ++line) {
    if (line < linesSeen) continue;
    const Json entry = *ParseJson(text);
    // The two checks are independent and run line by line, so the result keeps the journal's order
    // across both services.
    if (entry["service"] == "attribution") events.push_back(entry["event"].get<std::string>());
    if (entry["event"] == "paid_ad_impression") {
      events.push_back(fmt::format("paid {} by {}", entry["values"]["adunitid"].get<std::string>(),
                                   entry["values"]["network"].get<std::string>()));
    }
  }
  linesSeen = line;
  return events;
}

TEST(Attribution, EachAdShownOrPaidIsAttributedAndEachImpressionOfTheFirstNetworkIsPriced) {
  using testing::StartsWith;
  Game game;
  game.Play("account level=7\nto menu\nwait 1");
  ServerConfigData& rules = Game::Fsm().m_ServerConfigData;
  rules.bannerAd.Menu_On_Off = rules.interstatialAd.LevelComplete_HomeBtn_On_Off = 1;
  // The rules let an ad through for levels above 2, and the account is at level 7.
  rules.bannerAd.LevelNo_Menu = rules.interstatialAd.LevelComplete_HomeBtn_LevelNo = 2;
  std::size_t seen = 0;
  // The result is dropped on purpose: the call only moves the mark past what the start has logged.
  AdEventsSince(game, seen);

  AdMasterSettings::instance->CheckAndShowBannerAd(EUIPageId::UIMenu);
  game.Play("wait 1.1\nexpect ad banner");
  EXPECT_THAT(AdEventsSince(game, seen),
              ElementsAre("af_ads_revenue", "af_ads_banner", "paid adaptive-banner by house"));
  EXPECT_TRUE(InterstitialFollows(game));
  EXPECT_THAT(AdEventsSince(game, seen),
              ElementsAre("af_ads_revenue", "af_ads_interstitial", "paid interstitial by house"));

  Offer offer;
  offer.Ask();
  game.Play("wait 1\ntap BtnCloseAd\nwait 1");
  // A video closed early is still priced as an impression, but is not attributed. The unit is
  // matched by its beginning, since the first network has two rewarded ids.
  EXPECT_THAT(AdEventsSince(game, seen), ElementsAre(StartsWith("paid rewarded-")));
  offer.Ask();
  game.Play("wait 7");
  // Here the price comes before the attribution, the reverse of the banner and the interstitial,
  // because a video is attributed once it has been earned.
  EXPECT_THAT(AdEventsSince(game, seen),
              ElementsAre(StartsWith("paid rewarded-"), "af_ads_revenue", "af_ads_rewarded_video"));
  EXPECT_THAT(offer.outcomes, ElementsAre(false, true));
}

// Takes the conditions one after another, each time with the others met: level, switch, cooldown
// after an interstitial, cooldown after a video.
TEST(Interstitial, FollowsItsSwitchTheLevelAndBothCooldownsOnEitherNetwork) {
  for (const bool isFirstEmpty : {false, true}) {
    SCOPED_TRACE(isFirstEmpty);
    Game game(isFirstEmpty ? FirstNetworkEmpty() : drive::DriverOptions());
    game.StartAs("level=5");
    game.Play("wait 1");
    EXPECT_FALSE(InterstitialFollows(game));

    // The level has to be above the rule's: 5 brought nothing, 6 does. It is written straight into
    // the player data to spare playing a level.
    Game::Fsm().m_playerData.m_LevelData.m_Level = 6;
    int& onOff = Game::Fsm().m_ServerConfigData.interstatialAd.LevelComplete_HomeBtn_On_Off;
    onOff = 0;
    EXPECT_FALSE(InterstitialFollows(game));
    // The switch counts as on for 2 as well as for 1.
    onOff = 2;
    EXPECT_TRUE(InterstitialFollows(game)) << "the cooldowns are backdated at the start";

    // InterstitialFollows has already waited 1 second after closing, so 119.8 seconds have gone by
    // here and 120.3 after the next step. The cooldown of 120 seconds lies between the two.
    game.Play("clock +118.8");
    EXPECT_FALSE(InterstitialFollows(game));
    game.Play("clock +0.5");
    EXPECT_TRUE(InterstitialFollows(game));

    // Lets the interstitial's own cooldown run out, so that only the video can hold the next one
    // back.
    game.Play("clock +500");
    Offer offer;
    offer.Ask();
    // Eleven seconds are enough for the video to end on either network, even where it opens four
    // seconds late. Another 110 stay short of the cooldown, and the 10 after them go past it.
    game.Play("wait 11\nclock +110");
    EXPECT_FALSE(InterstitialFollows(game)) << "too soon after a video";
    game.Play("clock +10");
    EXPECT_TRUE(InterstitialFollows(game));
  }
}

// An ad loaded earlier can still be shown without a connection. Its outcome, which starts the
// cooldown and asks for the next ad, takes effect once the device is online again or at once when
// offline play is set.
TEST(Interstitial, OfTheSecondNetworkStartsTheCooldownOnceTheDeviceIsOnline) {
  for (const bool isOfflinePlay : {false, true}) {
    SCOPED_TRACE(isOfflinePlay);
    drive::DriverOptions options = FirstNetworkEmpty();
    options.settings.playOffline = isOfflinePlay;
    Game game(options);
    game.StartAs("level=7");
    game.Play("wait 1");
    if (!isOfflinePlay) game.Play("network off");
    EXPECT_TRUE(InterstitialFollows(game));
    if (!isOfflinePlay) {
      EXPECT_FALSE(Ads().IsAdAvailable(AdType::INTERSTITIAL));
      game.Play("network on\nwait 1");
    }
    // This check gives the later one its meaning: with an ad ready, only the cooldown can keep it
    // off the screen.
    EXPECT_TRUE(Ads().IsAdAvailable(AdType::INTERSTITIAL)) << "the outcome has asked for the next";
    // As the start of the next scene does.
    AdMasterSettings::instance->RequestAllAds();
    game.Play("wait 1");
    EXPECT_FALSE(InterstitialFollows(game)) << "the cooldown has begun";
    game.Play("clock +120");
    EXPECT_TRUE(InterstitialFollows(game));
  }
}

TEST(Interstitial, EachResultButtonHasItsOwnRuleAndNamesItselfToAnalytics) {
  struct Case {
    // Pointers to members let one loop body press each button and set just the switch and the
    // level that belong to it.
    void (AdMasterSettings::*check)();
    int InterstatialAd::*onOff;
    int InterstatialAd::*levelNo;
    const char* tag;
  };
  Game game;
  game.StartAs("level=3");
  game.Play("wait 1");
  InterstatialAd& rules = Game::Fsm().m_ServerConfigData.interstatialAd;
  // Clears the rules first, so that a button reading another button's switch would find it off.
  rules = {};
  for (const Case& test :
       {Case{&AdMasterSettings::CheckTryAgainHomeBtn, &InterstatialAd::TryAgain_HomeBtn_On_Off,
             &InterstatialAd::TryAgain_HomeBtn_LevelNo, "try_again_home_btn"},
        Case{&AdMasterSettings::CheckTryAgainRetryBtn, &InterstatialAd::TryAgain_RetryBtn_On_Off,
             &InterstatialAd::TryAgain_RetryBtn_LevelNo, "try_again_retry_btn"},
        Case{&AdMasterSettings::CheckLevelCompleteNextBtn, &InterstatialAd::LevelComplete_NextBtn_On_Off,
             &InterstatialAd::LevelComplete_NextBtn_LevelNo, "level_complete_next_btn"},
        Case{&AdMasterSettings::CheckLevelCompleteHomeBtn, &InterstatialAd::LevelComplete_HomeBtn_On_Off,
             &InterstatialAd::LevelComplete_HomeBtn_LevelNo, "level_complete_home_btn"}}) {
    SCOPED_TRACE(test.tag);
    // Leaves the ad on screen, unlike InterstitialFollows, so the loop has to close it itself.
    const auto press = [&] {
      (*AdMasterSettings::instance.*test.check)();
      return HouseAds::OnScreen() == "interstitial";
    };
    EXPECT_FALSE(press()) << "switched off";
    rules.*test.onOff = 1;
    rules.*test.levelNo = 3;
    EXPECT_FALSE(press()) << "the player's level is not past the rule's";
    rules.*test.levelNo = 2;
    EXPECT_TRUE(press());
    game.Play("tap BtnCloseAd\nwait 1");
    EXPECT_EQ(Logged(game, "interstitial_shown", "interstital_ad_shown", test.tag), 1);
    // Switched off again, so that the next button cannot pass on this one's rule.
    rules.*test.onOff = 0;
  }
}

TEST(Interstitial, OfTheFirstNetworkStartsAfreshWhenItsFormatIsSetUpAgain) {
  Game game;
  game.StartAs();
  game.Play("wait 2");
  auto& format = Ads().GetObject().At("Admob").At("InterstitialHandler").Require<AdmobInterstitialHandler>();
  ASSERT_TRUE(format.placementRTB->IsLoaded());
  // Setting up again drops the ad that was loaded. The placement is read through the handler after
  // this call, so the check also holds if it has been replaced.
  format.Init();
  EXPECT_FALSE(format.placementRTB->IsLoaded());
  AdMasterSettings::instance->RequestAllAds();
  game.Play("wait 1");
  EXPECT_TRUE(format.placementRTB->IsLoaded());
}

TEST(Interstitial, AFailedLoadDoesNotBlockTheNextRequest) {
  drive::DriverOptions options;
  options.settings.ads.secondNetwork.gameId = "";
  Game game(options);
  // The connection goes after 0.2 seconds, while the first load is under way, and stays away long
  // enough for it to fail. No ad is there once it is back, so the new request has to do the
  // loading.
  game.Play("account level=7\nwait 0.2\nnetwork off\nwait 0.4\nnetwork on");
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::INTERSTITIAL));
  AdMasterSettings::instance->RequestAllAds();
  game.Play("wait 1");
  EXPECT_TRUE(Ads().IsAdAvailable(AdType::INTERSTITIAL));
}

TEST(AdNetworks, StartOnlyAfterTheAgeGateAndWithTheRatingOfThePlayersAge) {
  Game game;
  // Kept by the test as well as by the driver, so that the rating handed to it can be read after
  // each restart. It is put in place before the first Play.
  const auto sdk = std::make_shared<HouseUnitSdk>();
  game.driver.services.adUnits = sdk;
  game.Play("until state AGE_GETTING_STATE");
  // A request made at the age gate must lead to nothing, even with a second to load.
  AdMasterSettings::instance->RequestAllAds();
  game.Play("wait 1");
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::VIDEO));
  game.Play("tap BtnOk\nwait 1");
  EXPECT_TRUE(Ads().IsAdAvailable(AdType::VIDEO));
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::REWARDED_INTERSTITIAL));

  using enum AdUnitSdk::ContentRating;
  // The ages lie on both sides of each limit: 12 is G, 13 and 17 are T, 18 is MA. The rating is
  // passed on at the start, hence the restart after each change.
  for (const auto& [age, rating] : {std::pair{12, G}, {13, T}, {17, T}, {18, MA}}) {
    GameConstants::PlayerAge.Set(age);
    game.driver.Restart();
    EXPECT_EQ(sdk->maxContentRating, rating) << age;
  }
}

Box OnCanvas(const Object& object) {
  const Box box = object.Require<Widget>().LocalBox();
  // Maps only two opposite corners, which gives the right box as long as the object is neither
  // turned nor mirrored.
  return {object.ToWorld({box.min, 0}), object.ToWorld({box.max, 0})};
}

void ExpectNoButtonUnder(const std::string& format, EUIPageId page) {
  const Box ad = OnCanvas(HouseAds::Get().GetObject().At(format + "/Tip"));
  // The format names both the ad's object and what is on screen. Without this check a missing ad
  // would pass as one that covers nothing.
  ASSERT_EQ(HouseAds::OnScreen(), format);
  for (const Button* button : CUIManager::Instance().GetPageByID(page)->GetObject().GetAllInChildren<Button>()) {
    // Buttons that are not running are skipped, since they cannot be pressed.
    if (!button->IsRunning()) continue;
    const Box box = OnCanvas(button->GetObject());
    // The boxes overlap if each begins before the other ends on both axes. The comparison is
    // strict, so a button that starts at 50 where the ad ends at 50 is not covered.
    EXPECT_FALSE(all(lessThan(box.min, ad.max)) && all(lessThan(ad.min, box.max))) << button->GetObject().FullPath();
  }
}

TEST(Banner, FollowsThePagesRuleAndCoversNoButtonInATallOrAWideWindow) {
  for (const Vec2& size : {Vec2{540, 960}, Vec2{1280, 720}}) {
    SCOPED_TRACE(size.x);
    drive::DriverOptions options;
    options.screenSize = size;
    Game game(options);
    game.Play("account level=3\nto menu\nwait 17\nexpect ad");
    BannerAd& rules = Game::Fsm().m_ServerConfigData.bannerAd;
    // The account is at level 3, so a limit of 2 lets these pages have banners, where none had
    // come in 17 seconds before.
    rules.LevelNo_Menu = rules.LevelNo_Exit = rules.LevelNo_InGame = 2;
    game.Play("back\nwait 1.5");
    ExpectNoButtonUnder("rectangle", EUIPageId::UIExit);
    game.Play("back\nwait 1.5");
    ExpectNoButtonUnder("banner", EUIPageId::UIMenu);
    // No wait follows the tap, so the banner has to stay up while the page changes.
    game.Play("tap BtnRefer");
    ExpectNoButtonUnder("banner", EUIPageId::UIReferAndEarnFB);
    game.Play("back\ntap Top/Profile");
    ExpectNoButtonUnder("banner", EUIPageId::EDIT_PROFILE);

    game.Play("back\nexpect ad\nto menu\ntap BtnPlay\nplay shots 1\nexpect ad");
    rules.InGame_On_Off = 1;
    // Pausing and continuing opens the game page again, which is when its changed switch takes
    // effect.
    game.Play("tap BtnPause\ntap BtnContinue\nwait 1.5");
    ExpectNoButtonUnder("banner", EUIPageId::UIGame);
    game.Play("tap BtnPause\nwait 1.5\nexpect ad");
  }
}

TEST(Banner, AWaitForOnePageGivesWayToTheWaitForTheNext) {
  Game game;
  game.Play("account level=3\nnetwork off\nto menu");
  Game::Fsm().m_ServerConfigData.bannerAd.LevelNo_Menu = 2;
  AdMasterSettings::instance->CheckAndShowBannerAd(EUIPageId::UIMenu);
  // Both calls are made offline, so the first is still waiting for a banner when the second
  // replaces it.
  AdMasterSettings::instance->CheckAndShowBannerAd(EUIPageId::UIGame);
  game.Play("network on\nwait 16");
  EXPECT_TRUE(Ads().IsAdAvailable(AdType::BANNER));
  EXPECT_EQ(HouseAds::OnScreen(), "") << "the menu's wait was replaced by the game's, whose page is not open";
  // Asking for the menu again brings the banner, which shows that the empty screen was not for
  // want of an ad.
  AdMasterSettings::instance->CheckAndShowBannerAd(EUIPageId::UIMenu);
  game.Play("wait 1.1\nexpect ad banner");
}

TEST(Banner, FallsBackToTheStandardSizeButNeverToTheSecondNetwork) {
  for (const bool hasStandardSize : {true, false}) {
    drive::DriverOptions options;
    AdmobIds& ids = options.settings.ads.admob;
    ids.adaptiveBanner = "";
    if (!hasStandardSize) ids.banner = "";
    Game game(options);
    game.StartAs();
    game.Play("wait 2");
    std::size_t seen = 0;
    AdEventsSince(game, seen);
    // Availability alone does not promise a banner: it holds in both runs, yet in the second one
    // ShowBanner puts up nothing.
    EXPECT_TRUE(Ads().IsAdAvailable(AdType::BANNER));
    Ads().ShowBanner(AdType::BANNER);
    EXPECT_EQ(HouseAds::OnScreen(), hasStandardSize ? "banner" : "");
    game.Play("wait 1.1");
    // The impression is priced as the unit that was shown: the standard one, not the adaptive one first asked for.
    if (hasStandardSize) {
      EXPECT_THAT(AdEventsSince(game, seen), testing::Contains(fmt::format("paid {} by house", ids.banner)));
    }
    Ads().HideBanner(AdType::BANNER);
    EXPECT_EQ(HouseAds::OnScreen(), "");
  }
}

}  // namespace
}  // namespace orbitra
