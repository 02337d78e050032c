#include <fmt/core.h>

#include <regex>
#include <set>

#include "app/Settings.h"
#include "backend/GameFixture.h"
#include "core/data/CGameDataManager.h"
#include "core/data/CompressionHandler.h"
#include "core/data/MultiKeyDictionary.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/SerializedSave.h"
#include "core/services/AudioManager.h"
#include "core/services/GameUIHandler.h"
#include "core/services/TimeFormater.h"
#include "core/services/TimeManagement.h"
#include "core/services/Utility.h"
#include "core/services/VibrateMobile.h"
#include "core/states/CGameState.h"
#include "platform/audio/AudioSource.h"
#include "platform/desktop/EventJournal.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Assets.h"
#include "platform/storage/TextCipher.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/menu/CSwipeManager.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "support/ChildProcess.h"
#include "support/UnreadableFiles.h"

namespace orbitra {
namespace {

using testing::ElementsAre;

// Takes the place of the device and keeps a record of what the game asks of it. Its fields are
// public so that a test can change them between two launches, or even while the game runs.
class Phone final : public Device {
 public:
  const AppInfo& App() const override { return app; }
  const DeviceInfo& Info() const override { return info; }
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  bool HasPermission(const std::string&) const override { return false; }
  // The answer is delivered inside the call, before it returns, so a launch needs no extra frames
  // to learn it. The count goes up first, so it already includes the request being answered.
  void RequestPermission(const std::string&, Callback<PermissionAnswer> onAnswer) override {
    ++requests;
    onAnswer(answer);
  }

  AppInfo app{"Orbitra", "com.example.orbitra", "3.2.7", 12};
  // 1000 MB is the smallest memory that still gets the full frame rate of 60; at 999 the target
  // falls to 45. A lower default here would change the frame rate for every test of this fixture.
  DeviceInfo info{.id = "phone", .operatingSystem = "Android OS 13 / API-33 (TQ3A)", .memoryMb = 1000};
  PermissionAnswer answer = PermissionAnswer::DeniedForGood;
  int requests = 0;
  std::vector<int> vibrations;
};

// Joins the game harness with the recording phone. The fixture and the driver share ownership of
// the phone, so a change made through the fixture's pointer is what the game reads. The phone must
// be in place before the first launch, which is why the constructor sets it and starts nothing.
class AppCore : public testing::Test, public Game {
 protected:
  AppCore() { driver.services.device = phone; }

  std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(AppCore, EveryLaunchStartsFromTheSameState) {
  // The two sizes lie on either side of the frame rate limit. The second pass also begins with a
  // game that has been to the menu, so it shows that a restart clears what the first pass left.
  for (const int memoryMb : {999, 1000}) {
    phone->info.memoryMb = memoryMb;
    driver.Restart();
    EXPECT_EQ(Fsm().CurrentStateEvent(), StateEvents::SPLASHSCREEN_STATE);
    // The name takes major and minor from the phone's version: 3.2.7 gives 3.2, and the last part
    // is dropped.
    EXPECT_EQ(GameConstants::s_LTD_ServerConfig, "LTD_ServerConfig3.2");
    EXPECT_EQ(NetworkConstant::GetVersionCode, 12);
    EXPECT_EQ(Engine::Get().targetFrameRate, memoryMb < 1000 ? 45 : 60);
    EXPECT_FALSE(GameConstants::isMenuLoaded);
    EXPECT_FALSE(Fsm().m_AllLevelData.AllLevel.empty());
    // Going to the menu at the end leaves state behind on purpose. Without it the check that the
    // menu is not loaded would prove nothing in the second pass.
    Play("to menu");
  }
}

TEST_F(AppCore, TheLaunchRunsInItsOrder) {
  constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
  driver.options.settings.debug = true;
  driver.options.settings.contentKey = kKey;
  // A stored copy of the levels, sealed with the same key that the settings hold, gives the launch
  // something to decrypt. The step about the decrypted levels in the list below depends on it.
  ASSERT_TRUE(WriteFile(driver.options.dataFolder / "Production" / GameConstants::s_LTD_LevelData,
                        TextCipher::Seal(Assets::Read("content/LevelData.json"), kKey)));
  std::vector<std::string> log;
  Log::Redirect([&](Log::Level, std::string_view line) { log.emplace_back(line); });
  driver.Restart();
  // The sink holds a reference to the local log, so it has to be taken away before that vector
  // goes out of scope.
  Log::Redirect({});

  // The profile and the version, then the title, then the stored content, and only then the splash.
  const char* steps[] = {"Package Name",    "current Version code",          "SERVER TYPE",
                         "Playfab Game ID", "Category Level Decrypted Data", "ftue splash_screen"};
  auto line = log.begin();
  for (const char* step : steps) {
    // Each search begins at the line where the last step was found, not at the top. A step that
    // was logged too early is therefore not found, and the test fails on order as well as on
    // absence.
    line = std::find_if(line, log.end(), [&](const std::string& text) { return text.find(step) != text.npos; });
    ASSERT_NE(line, log.end()) << step << " is missing or out of order";
  }
  EXPECT_EQ(Fsm().CurrentStateEvent(), StateEvents::SPLASHSCREEN_STATE);
}

TEST_F(AppCore, AnItemCatalogueLeftByAnOlderVersionIsRemovedOnceAndAStoredOneIsReadAfterwards) {
  constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
  driver.options.settings.contentKey = kKey;
  const Path file = driver.options.dataFolder / "Production" / GameConstants::s_LTD_CatlogItemData;
  const auto storeCatalogueOf = [&](const char* item) {
    // Doubled braces are how the format string writes a single one, so the item gift becomes
    // {"Catalog":[{"ItemId":"gift"}]}. The assertion returns from the lambda alone; the test
    // itself would carry on after a failed write.
    ASSERT_TRUE(WriteFile(file, TextCipher::Seal(fmt::format(R"({{"Catalog":[{{"ItemId":"{}"}}]}})", item), kKey)));
  };
  const auto itemsRead = [] {
    std::vector<std::string> items;
    for (const CatalogItem& item : Fsm().m_CatlogItemData.Catalog) items.push_back(item.ItemId);
    return items;
  };

  storeCatalogueOf("left by an older version");
  driver.Restart();
  EXPECT_FALSE(FileExists(file));
  // With the old file gone, the list falls back to these two items and shows nothing of the one
  // that was stored.
  EXPECT_THAT(itemsRead(), ElementsAre("kaboom", "slowtime"));

  // The clean-up has been spent by the launch above. A file that is stored from now on has to
  // survive the restart and replace the two default items.
  storeCatalogueOf("gift");
  driver.Restart();
  EXPECT_TRUE(FileExists(file));
  EXPECT_THAT(itemsRead(), ElementsAre("gift"));
}

TEST_F(AppCore, TheServerConfigurationIsNamedAfterTheVersionAsANumber) {
  const std::pair<const char*, const char*> cases[] = {{"1.0.3", "LTD_ServerConfig1"},
                                                       {"2.5.1", "LTD_ServerConfig2.5"},
                                                       {"1.10", "LTD_ServerConfig1.1"},
                                                       {"4", "LTD_ServerConfig0"},
                                                       {"2.x.1", "LTD_ServerConfig0"}};
  for (const auto& [version, file] : cases) {
    phone->app.version = version;
    driver.Restart();
    EXPECT_EQ(GameConstants::s_LTD_ServerConfig, file) << version;
  }
}

TEST_F(AppCore, TheDeveloperKeysActOnlyWithTheDebugSwitch) {
  StartAs();
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "no debug");
    // The switch is changed before the restart so that the new launch runs with it. Off comes
    // first, so the page and the return to the menu cannot be left over from the pass with the
    // keys active.
    driver.options.settings.debug = debug;
    Restart();
    Play("to menu");
    driver.PressKey(Key::Z);
    driver.Wait(0.5f);
    EXPECT_EQ(CUIManager::Instance().IsPageOn(EUIPageId::UIBuyPropUsingAds), debug);

    // A fresh start clears the page that the first key may have opened. The second key is then
    // tried during play, where the sign of its effect is that the game is back in the menu scene.
    Play("restart\nto menu\ntap BtnPlay\nuntil page UIGame");
    driver.PressKey(Key::A);
    driver.Wait(2);
    EXPECT_EQ(IsInMenuScene(), debug);
  }
}

// Three launches make two requests. DeniedForGood at the first launch leaves the question open, so
// the second asks again; Denied then settles it, and the third launch stays silent.
TEST_F(AppCore, ThePermissionIsAskedForUntilThePlayerHasAnswered) {
  for (const auto answer : {Device::PermissionAnswer::DeniedForGood, Device::PermissionAnswer::Denied}) {
    phone->answer = answer;
    driver.Restart();
  }
  driver.Restart();
  EXPECT_EQ(phone->requests, 2);
}

TEST_F(AppCore, GoingBackFollowsTheHistory) {
  using enum StateEvents;
  StartAs();
  // Walks from the main menu through the given states and then goes back from one of them. The
  // state to go back from is passed in and need not be the current one. Starting at the main menu
  // each time gives every case the same beginning.
  const auto goBack = [](std::initializer_list<StateEvents> way, StateEvents from) {
    Fsm().ChangeToMainMenuState();
    for (const StateEvents state : way) Fsm().TransitionTo(state);
    Fsm().ChangeToPreviousState(from);
    return Fsm().CurrentStateEvent();
  };
  EXPECT_EQ(goBack({SETTING_STATE, PROFILE_STATE}, PROFILE_STATE), SETTING_STATE);
  // Going back from the chest skips both of its entries in a row and lands on the settings before
  // them. The garage at the end of the way has no state of its own and does not disturb the
  // result.
  EXPECT_EQ(goBack({SETTING_STATE, CHEST_STATE, CHEST_STATE, GARAGE_STATE}, CHEST_STATE), SETTING_STATE);
  // The profile is the latest state here, but the way back is asked for from the settings. The
  // result is what came before the settings, not what came before the profile.
  EXPECT_EQ(goBack({SETTING_STATE, PROFILE_STATE}, SETTING_STATE), MAINMENU_STATE);
  EXPECT_EQ(goBack({CHEST_STATE}, CHEST_STATE), MAINMENU_STATE);
}

// A reward is due while more friends have joined than have been rewarded. Without the refer
// cannon, one joined friend opens the cannon's page and three open the page for joined friends.
// With the cannon, 1 rewarded of 3 opens the coin page, while 0 rewarded opens nothing, whether 1
// or 3 have joined.
TEST_F(AppCore, TheMainMenuPassesOnToTheRewardThatIsDue) {
  using enum EUIPageId;
  struct Case {
    int rewarded, joined;
    bool ownsReferCannon;
    EUIPageId page;
  };
  StartAs();
  for (const Case& test : {Case{2, 2, false, None}, Case{3, 2, false, None},
                           Case{0, 3, false, EarnProp_Page_Friend_Join}, Case{0, 1, false, EarnProp_Page},
                           Case{1, 3, true, EarnCoin_Page}, Case{0, 1, true, None}, Case{0, 3, true, None}}) {
    SCOPED_TRACE(fmt::format("{} rewarded of {} joined, refer cannon {}", test.rewarded, test.joined,
                             test.ownsReferCannon ? "owned" : "not owned"));
    // The menu gives the refer cannon to a player who has been rewarded for a friend without it.
    Fsm().m_playerData.m_PurchaseData = CPlayerData::DefaultPurchaseData();
    // Purchases are held in the player data and in the store's offline data. Both are reset, or a
    // cannon from an earlier case could count as owned in a later one.
    Store().offLineData.m_PurchaseData = {};
    if (test.ownsReferCannon) Fsm().m_playerData.SetPropBuyData(GameConstants::referPropId);
    Fsm().m_playerData.m_RECount = test.rewarded;
    Fsm().m_UserInventoryData.m_RECount = test.joined;
    Fsm().ChangeToMainMenuState();

    if (test.page == None) {
      EXPECT_EQ(Fsm().CurrentStateEvent(), StateEvents::MAINMENU_STATE);
      EXPECT_TRUE(CUIManager::Instance().IsPageOn(UIMenu));
      continue;
    }
    EXPECT_EQ(Fsm().CurrentStateEvent(), StateEvents::REFER_AND_EARN_STATE);
    EXPECT_TRUE(CUIManager::Instance().IsPageOn(test.page));
    EXPECT_FALSE(CUIManager::Instance().IsPageOn(UIMenu));
    EXPECT_EQ(Fsm().GetLastStatesForbackKeyHandling(), StateEvents::REFER_AND_EARN_STATE);
    // Equal counts mean that nothing is due. The return to the menu then stays there, and the next
    // case does not begin in the refer state that this one opened.
    Fsm().m_UserInventoryData.m_RECount = test.rewarded;
    Fsm().ChangeToMainMenuState();
  }
}

TEST_F(AppCore, TheMenuMusicChangesWithTheSceneryOrWhenForced) {
  StartAs();
  const Object& clips = Engine::Get().ActiveScene().At("MenuManager/AudioManager/Music");
  AudioSource& water = clips.At<AudioSource>("music_menu_water");
  const AudioSource& desert = clips.At<AudioSource>("music_menu_desert");

  CGameFSM::PlayMusic(NatureType::None, true);
  EXPECT_TRUE(desert.IsPlaying()) << "a scenery of no nature has the desert's music";
  CGameFSM::PlayMusic(NatureType::Water, false);
  EXPECT_TRUE(water.IsPlaying());
  EXPECT_FALSE(desert.IsPlaying());

  // Stopping the source by hand makes a restart visible. If it were still playing, a call that
  // does nothing and a call that starts the music again would look the same.
  water.Stop();
  CGameFSM::PlayMusic(NatureType::Water, false);
  EXPECT_FALSE(water.IsPlaying()) << "the same scenery again starts nothing";
  CGameFSM::PlayMusic(NatureType::Water, true);
  EXPECT_TRUE(water.IsPlaying());
  CGameFSM::PlayMusic(NatureType::Desert, false);
  EXPECT_TRUE(desert.IsPlaying());
  EXPECT_FALSE(water.IsPlaying());
}

TEST_F(AppCore, ABehaviourIsUpdatedOnlyBetweenItsStartAndItsStop) {
  // Counts the hooks that the base class lets through. The three kinds of update write to one
  // list, so its length shows how many passed and its values show in which round.
  struct Counting final : CManagerBase {
    void OnStart() override { ++starts; }
    void OnStop() override { ++stops; }
    void OnGameUpdate(float seconds) override { updates.push_back(seconds); }
    void OnLateGameUpdate(float seconds) override { updates.push_back(seconds); }
    void OnFixGameUpdate(float seconds) override { updates.push_back(seconds); }
    void OnManagerEnabled() override { ++enablings; }
    int starts = 0;
    int stops = 0;
    int enablings = 0;
    std::vector<float> updates;
  };
  driver.options.settings.debug = true;
  driver.Start();
  auto& behaviour = Engine::Get().StartScene().AddChild("Behaviour").Add<Counting>();
  std::string log;
  Log::Redirect([&](Log::Level, std::string_view line) { (log += line) += '\n'; });
  // Calls the three kinds of update directly, without running a frame. Each round has its own
  // number of seconds, which serves as a label in the recorded list.
  const auto updateAll = [&](float seconds) {
    behaviour.GameUpdate(seconds);
    behaviour.LateGameUpdate(seconds);
    behaviour.FixGameUpdate(seconds);
  };

  updateAll(1);
  // The behaviour is still idle here, so this stop does not reach the hook and leaves the one log
  // line about an incorrect state that is counted at the end.
  behaviour.DoStop();
  behaviour.DoStart();
  updateAll(2);
  behaviour.DoStart();  // A started behaviour falls back to idle, without being stopped.
  updateAll(3);
  behaviour.DoStart();
  behaviour.DoStop();
  updateAll(4);
  behaviour.SetManagerEnabled(true);
  behaviour.SetManagerEnabled(true);
  Log::Redirect({});

  EXPECT_EQ(behaviour.starts, 2);
  EXPECT_EQ(behaviour.stops, 1);
  // Only the round with 2 falls between a start and its end, and it gives three entries. Rounds 1,
  // 3 and 4 meet an idle behaviour and are refused three times each, which makes the nine log
  // lines expected below.
  EXPECT_THAT(behaviour.updates, ElementsAre(2, 2, 2));
  EXPECT_EQ(behaviour.enablings, 1);
  const auto count = [&](std::string_view text) {
    int found = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("' is : Idle hence wont update"), 9);
  EXPECT_EQ(count(" was in incorrect state while stopping: Idle"), 1);
}

TEST_F(AppCore, APageIsUpdatedAndListensOnlyWhileItIsShownAndRegistered) {
  // A class declared inside a function cannot use the function's ordinary local variables, but it
  // can use static ones. That is why the event is static.
  static Event<> knock;
  struct CountingPage final : CUIPage {
    void Init() override {
      Listen(knock, [this] { ++knocks; });
    }
    void OnGameUpdate(float) override { ++updates; }
    int knocks = 0;
    int updates = 0;
  };
  driver.Start();
  constexpr EUIPageId kId = EUIPageId::UIGameOver;
  auto& page = Engine::Get().StartScene().AddChild("Page").Add<CountingPage>();
  page.m_pageID = kId;
  CUIManager& pages = CUIManager::Instance();
  // One round tests both ways of reaching the page: the event calls its listener, and the frame
  // calls its update.
  const auto knockAndRun = [&] {
    knock.Raise();
    driver.RunFrame();
  };

  // Of the three rounds only the middle one may count. In the first the page is registered but not
  // shown; in the last it has been removed, so showing its id has no effect. The double show in
  // between must not make the page listen twice, which would give two knocks.
  pages.AddPageIntoList(&page, kId);
  knockAndRun();
  pages.ShowPage(kId);
  pages.ShowPage(kId);
  knockAndRun();
  pages.RemovePageFromList(&page, kId);
  pages.ShowPage(kId);
  knockAndRun();
  EXPECT_EQ(page.knocks, 1);
  EXPECT_EQ(page.updates, 1);
}

TEST_F(AppCore, TheVideoLoaderCountsToItsTimeOutAndOffersARetry) {
  StartAs();
  GameUIHandler& overlay = *GameUIHandler::instance;
  int retries = 0;
  overlay.ShowLoading(5, {&overlay, [&] { ++retries; }});
  Play("wait 4.5\nback\nexpect toast Back key is not allow here");
  // After 4.5 of 5 seconds the text says 80, not 90: the loader counts whole seconds, and 4 of 5
  // is 80 percent.
  EXPECT_EQ(overlay.loadingUI->GetObject().At<Text>("LoadingPanel/ImgCenter/TextPercentage").GetText(), "80");

  // The time-out has passed by now, 5.9 seconds after the start, so the retry is on offer. Tapped
  // without a network it brings up the message and does not run the callback. The message is still
  // there after 1.9 seconds and gone after 2.1; the bare expectation at the end asks for no toast.
  Play("wait 1.4\nnetwork off\ntap BtnRetry\nwait 1.9\nexpect toast No Internet Connection!\nwait 0.2\nexpect toast");
  // With the network back the same button runs the callback, which is the single retry counted
  // below. The back button then closes the overlay.
  Play("network on\ntap BtnRetry\ntap BtnBack");
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(overlay.IsShowingLoader());
}

TEST_F(AppCore, TheSimpleLoaderGivesUpOnlyOnTheWaitThatItWasShownFor) {
  StartAs();
  GameUIHandler& overlay = *GameUIHandler::instance;
  overlay.ShowSimpleLoading(true, "Data is not available!");
  Play("wait 5.1\nexpect toast Data is not available!\nwait 2");
  EXPECT_FALSE(overlay.IsShowingLoader());

  // The first wait is cut short and another loader is shown at once, this time without a time
  // limit. If the old wait were still running, it would end after about five seconds, show its
  // message and close a loader that it does not belong to.
  overlay.ShowSimpleLoading(true, "Data is not available!");
  overlay.HideSimpleLoading();
  overlay.ShowSimpleLoading(false, "");
  Play("wait 5.1\nexpect toast");
  EXPECT_TRUE(overlay.IsShowingLoader());
}

TEST_F(AppCore, EachFormOfTheOverlayHasItsOwnColour) {
  StartAs();
  GameUIHandler& overlay = *GameUIHandler::instance;
  const Image& panel = overlay.loadingUI->GetObject().At<Image>("LoadingPanel");
  // Two clearly different colours are set by hand, so the checks do not depend on what the scene
  // gives the panel.
  overlay.loadingUI->baseColor = kBlack.WithAlpha(0.9f);
  overlay.loadingUI->COLOR_LIGHT = kWhite.WithAlpha(0.5f);

  overlay.ShowLoading(5, {});
  EXPECT_EQ(panel.GetColor(), kBlack.WithAlpha(0.9f));
  overlay.ShowSimpleLoading(false, "");
  EXPECT_EQ(panel.GetColor(), kWhite.WithAlpha(0.5f));
  overlay.loadingUI->StopLoader(true);
  EXPECT_EQ(panel.GetColor(), kWhite.WithAlpha(0.5f)) << "the retry keeps the panel as it is";
  EXPECT_TRUE(overlay.IsRetryOn());
}

TEST_F(AppCore, ASimpleLoaderTakesThePanelWithoutTheFullLoadersTimeOut) {
  StartAs();
  GameUIHandler& overlay = *GameUIHandler::instance;
  constexpr float kTimeOut = 2;
  overlay.ShowLoading(kTimeOut, {});
  overlay.ShowSimpleLoading(false, "");
  // Waits a second past the limit of the loader that was replaced. Its time-out must have ended
  // with it, or the retry would appear over the simple loader.
  driver.Wait(kTimeOut + 1);
  EXPECT_FALSE(overlay.IsRetryOn());
}

TEST_F(AppCore, ASwipeMustTravelFartherThanTheThresholdAndCountsOnlyOnTheMainMenu) {
  StartAs();
  CSwipeManager& swipes = Engine::Get().ActiveScene().At("MenuManager").Require<CSwipeManager>();
  std::string heard;
  const CallbackOwner listener;
  swipes.OnSwipeLeft.Add(&listener, [&] { heard += 'L'; });
  swipes.OnSwipeRight.Add(&listener, [&] { heard += 'R'; });
  swipes.OnSwipeUp.Add(&listener, [&] { heard += 'U'; });
  swipes.OnSwipeDown.Add(&listener, [&] { heard += 'D'; });
  const Vec2 middle = driver.options.screenSize / 2.0f;
  // Drags from the middle of the screen and returns the letters heard during that drag. The
  // exchange empties the record at the same time, so each expectation sees its own swipe alone.
  const auto swipeBy = [&](Vec2 travel) {
    driver.Drag(middle, middle + travel);
    return std::exchange(heard, "");
  };

  // The travel has to exceed 50: exactly 50 is ignored and 51 counts. Positive y points up, so a
  // travel of -51 is heard as down.
  EXPECT_EQ(swipeBy({50, 0}), "");
  EXPECT_EQ(swipeBy({51, 0}), "R");
  EXPECT_EQ(swipeBy({0, -51}), "D");
  EXPECT_EQ(swipeBy({-80, 60}), "LU") << "a diagonal swipe is a horizontal one and then a vertical one";
  Fsm().ChangeToSettingState();
  EXPECT_EQ(swipeBy({120, 120}), "");
}

TEST_F(AppCore, AJingleDucksTheMusicAndTheSwitchesAreHonoured) {
  StartAs();
  AudioManager& audio = AudioManager::instance();
  const auto& music = Engine::Get().ActiveScene().At<AudioSource>("MenuManager/AudioManager/Music/music_menu_water");
  const auto& jingle = Engine::Get().StartScene().At<AudioSource>("AudioManager/Sounds/win_screen");
  EXPECT_TRUE(music.IsPlaying());

  PlayerDataHandler::playerData.isSoundOn = false;
  // With sound switched off the jingle stays silent, but the routine still lowers the music and
  // holds it down for the length of the clip. The lower volume is checked before a frame has run,
  // so the routine has to set it as soon as it starts.
  audio.StartRoutine(audio.PlaySoundAndAfterCompletePlayMusic(SoundType::WinScreen));
  EXPECT_FALSE(jingle.IsPlaying());
  EXPECT_FLOAT_EQ(music.Volume(), 0.4f);
  driver.Wait(jingle.ClipSeconds() + 0.1f);
  EXPECT_FLOAT_EQ(music.Volume(), 1);

  VibrateMobile::Vibrate(40);
  PlayerDataHandler::playerData.isVibration = false;
  VibrateMobile::Vibrate(50);
  // The first vibration reached the phone and the second came after the switch was turned off, so
  // 50 must not appear in the list.
  EXPECT_THAT(phone->vibrations, ElementsAre(40));
}

TEST_F(AppCore, ALaterSyncReplacesTheServersLead) {
  driver.Start();
  TimeManagement& time = TimeManagement::Instance();
  time.SyncLocalTime(driver.clock->Now() + 1000);
  time.SyncLocalTime(driver.clock->Now() + 90.5);
  Play("background");
  EXPECT_EQ(time.pCurrStatus(), TimeManagement::Status::WAITING_FOR_TIME_STAMP);
  // Indian time is five and a half hours ahead, which is 19800 seconds, and the later sync adds
  // its lead of 90.5. The first lead of 1000 leaves no trace. The stay in the background sets the
  // status to waiting but keeps the lead.
  EXPECT_NEAR(time.GetCurrentTime(TimeManagement::TimeStandards::IST) - driver.clock->Now(), 19890.5, 1e-3);
}

TEST_F(AppCore, AServerTimeInMillisecondsGivesTheSameLeadAndEachSyncIsHeardWhileRegistered) {
  struct Listener final : Trackable {
    void OnSync() { ++syncs; }
    int syncs = 0;
  };
  driver.Start();
  TimeManagement& time = TimeManagement::Instance();
  Listener listener;
  TimeManagement::RegisterOnSyncWithServerCallBack(&listener, &Listener::OnSync);
  // An integer argument carries milliseconds, so 90'500 is the same lead as 90.5 seconds. The cast
  // can cut off less than one millisecond, which the tolerance below allows for.
  time.SyncLocalTime(static_cast<std::int64_t>(driver.clock->Now() * 1000) + 90'500);
  EXPECT_EQ(time.pCurrStatus(), TimeManagement::Status::SYNCED);
  EXPECT_NEAR(time.GetCurrentTime() - driver.clock->Now(), 90.5, 1e-3);
  TimeManagement::UnregisterOnSyncWithServerCallBack(&listener, &Listener::OnSync);
  time.SyncLocalTime(driver.clock->Now());
  EXPECT_EQ(listener.syncs, 1);
}

TEST_F(AppCore, OnlyAnAndroidPhoneSaysSo) {
  driver.Start();
  EXPECT_TRUE(VibrateMobile::isAndroid());
  // The name changes while the game is running, without a restart. The check must read it from the
  // device each time and not remember the first answer.
  phone->info.operatingSystem = "Linux 6.1.0";
  EXPECT_FALSE(VibrateMobile::isAndroid());
}

TEST_F(AppCore, StatesAreFoundByTheirClass) {
  StartAs();
  EXPECT_EQ(Fsm().GetCurrentState<CMainMenuState>(), Fsm().CurrentState());
  EXPECT_EQ(Fsm().GetCurrentState<CLoadingState>(), nullptr) << "the current state is of another class";
  EXPECT_EQ(Fsm().GetState<CLoadingState>(StateEvents::LOADING_STATE),
            CGameFSM::GetStateByStateEvents(StateEvents::LOADING_STATE));
  // The loading state exists, but it is not of the class that is asked for. The typed lookup gives
  // null in that case, as it does for an event without a state.
  EXPECT_EQ(Fsm().GetState<CMainMenuState>(StateEvents::LOADING_STATE), nullptr);
  EXPECT_EQ(Fsm().GetState<CGameState>(StateEvents::GARAGE_STATE), nullptr) << "no state has that event";

  CGameState& loading = *Fsm().GetState<CGameState>(StateEvents::LOADING_STATE);
  EXPECT_EQ(loading.GetFSM(), &Fsm());
}

TEST_F(AppCore, TheBallSpeedAddsTheCannonsShareAndOnAnIslandItsBonus) {
  driver.Start();
  CGameFSM& fsm = Fsm();
  fsm.m_ALLGameData.ballSpeed = 10;
  fsm.m_ALLGameData.ballSpeedDivideValue = 4;
  fsm.m_ALLGameData.ballSpeedForCircularLevel = 3;
  // The cannon with ID 2 is there to catch a wrong lookup: its share would be 1 / 4 and give
  // 10.25. The player's cannon has ID 5, so its share is 6 / 4 and the speed is 10 + 1.5 = 11.5. A
  // circular level adds 3 more, giving 14.5.
  fsm.m_AllCannonData.cannonItemList = {CCannonItem{.ID = 2, .ballSpeed = 1}, CCannonItem{.ID = 5, .ballSpeed = 6}};
  fsm.m_playerData.m_propID = 5;
  GameConstants::levelType = LevelType::PATH_LEVEL;
  EXPECT_FLOAT_EQ(fsm.GetBallSpeed(), 11.5f);
  GameConstants::levelType = LevelType::CIRCULAR_LEVEL;
  EXPECT_FLOAT_EQ(fsm.GetBallSpeed(), 14.5f);
  fsm.m_playerData.m_propID = 6;
  // An unknown cannon gives a speed of zero, not the base speed of 10 without a share.
  EXPECT_FLOAT_EQ(fsm.GetBallSpeed(), 0) << "a cannon that the catalogue lacks";
}

TEST_F(AppCore, TheMenuMapIsSplitIntoItsLevelsAndItsTwoSceneriesInTheirOrder) {
  driver.Start();
  CGameFSM& fsm = Fsm();
  // The tag is stored as the x position, so each piece can be recognised in the lists after the
  // split.
  const auto piece = [](int tag, int kind, NatureType nature) {
    return CMapData{.m_type = kind, .m_pos = {static_cast<float>(tag), 0, 0}, .m_nature = nature};
  };
  using enum NatureType;
  fsm.m_MenuMapData.m_MenuMapData = {
      piece(1, CMapData::kLevelKind, Water), piece(2, 3, Water), piece(3, 2, Desert), piece(4, 1, None),
      piece(5, CMapData::kLevelKind, None),  piece(6, 5, Water)};
  fsm.setMenuMapLevelList();
  const auto tags = [](const std::vector<CMapData>& pieces) {
    std::vector<int> found;
    for (const CMapData& piece : pieces) found.push_back(static_cast<int>(piece.m_pos.x));
    return found;
  };
  // Pieces of the level kind, 1 and 5, go to the level list whatever their nature. The others are
  // sorted by nature, and piece 4, which is no level and has none, ends up in no list.
  EXPECT_THAT(tags(fsm.menuMapLevelList), ElementsAre(1, 5));
  EXPECT_THAT(tags(fsm.waterNatureList), ElementsAre(2, 6));
  EXPECT_THAT(tags(fsm.desertNatureList), ElementsAre(3));
}

TEST_F(AppCore, TheSwitchRemovesTheCopiesOfContentThatIsNoLongerDownloadedOnce) {
  constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
  driver.options.settings.contentKey = kKey;
  driver.Start();
  const Path folder = driver.options.dataFolder / "Production";
  const std::vector<std::pair<std::string, const char*>> removed = {
      {GameConstants::s_LTD_GameData, "content/GameData.json"},
      {GameConstants::s_LTD_GameMapData, "content/GameMapData.json"},
      {GameConstants::s_LTD_LevelData, "content/LevelData.json"},
      {GameConstants::s_LTD_MenuMapData, "content/MenuMapData.json"},
      {GameConstants::s_LTD_PowerUpData, "content/PowerUpData.json"},
      {GameConstants::s_LTD_VersionData, "content/VersionData.json"},
      {GameConstants::s_LTD_BrandData, "content/BrandData.json"}};
  // Both lists are built after the start because the launch completes the name of the server
  // configuration with the version. Built earlier, the list could name a file that the game does
  // not use.
  const std::vector<std::pair<std::string, const char*>> kept = {
      {GameConstants::s_LTD_CannonData, "content/CannonData.json"},
      {GameConstants::s_LTD_DailyBonusData, "content/DailyBonusData.json"},
      {GameConstants::s_LTD_ServerConfig, "content/ServerConfig.json"}};
  const auto storeAll = [&] {
    for (const auto& files : {removed, kept}) {
      for (const auto& [file, content] : files) {
        ASSERT_TRUE(WriteFile(folder / file, TextCipher::Seal(Assets::Read(content), kKey)));
      }
    }
  };
  const auto countStored = [&](const auto& files) {
    return std::ranges::count_if(files, [&](const auto& file) { return FileExists(folder / file.first); });
  };

  storeAll();
  Fsm().SetOfflineTitleData();
  // A call with the switch off must not use up the single removal. The next call, with the switch
  // on, still has to find it unspent.
  EXPECT_EQ(countStored(removed), 7) << "the switch is off";
  Fsm().m_DisableServerData = true;
  Fsm().SetOfflineTitleData();
  EXPECT_EQ(countStored(removed), 0);
  EXPECT_EQ(countStored(kept), 3);
  // The stored mark is what makes this happen once. The files are written again below and the same
  // call leaves all seven in place, although the switch is still on.
  EXPECT_EQ(UtilityPlayerPrefs::Patch_LTD_TitleData_Delete.Get(), 1);
  storeAll();
  Fsm().SetOfflineTitleData();
  EXPECT_EQ(countStored(removed), 7) << "once in the life of the installation";
}

TEST_F(AppCore, ALoginPastTheTutorialLevelOrWithItsFlagMarksEveryTutorialStepDone) {
  struct Case {
    int level, tutorialFlag;
    bool isDone;
  };
  // The tutorial counts as done with level 2 or with the flag; level 1 without the flag is the one
  // case where it is still ahead. A login at level 2 also sets the missing flag, as the check of
  // the flag shows.
  for (const Case test : {Case{1, 0, false}, Case{2, 0, true}, Case{1, 1, true}}) {
    SCOPED_TRACE(fmt::format("level {}, tutorial flag {}", test.level, test.tutorialFlag));
    Game game;
    game.driver.Start();
    CPlayerData player;
    player.setDefaultData();
    player.m_LevelData.m_Level = test.level;
    player.m_TutorialFlag = test.tutorialFlag;
    const std::string id = game.driver.backend->WriteAccount(player);
    // The account exists on the backend, and this file tells the next launch which one belongs to
    // the device. The restart then logs in as the prepared player and not as a new one.
    SaveJsonFile::Save(GameConstants::s_DeviceLoginFileName, ToJson(TextMap{{"PlayFabId", id}}));
    GameConstants::IsShownAgeScreen.Set(true);
    game.driver.Restart();
    game.driver.WaitUntil([] { return Fsm().m_bAllDataLoaded; }, "the login");

    EXPECT_EQ(Fsm().m_playerData.m_TutorialFlag, test.isDone ? 1 : 0);
    EXPECT_EQ(Fsm().fTUEStatus.ballHitFTUE && Fsm().fTUEStatus.powerUpsKaboomFTUE &&
                  Fsm().fTUEStatus.ballHitAfterPowerUpsFTUE,
              test.isDone);
    EXPECT_EQ(UtilityPlayerPrefs::FTUEStatusJSON.Get().empty(), !test.isDone);
  }
}

/// The developer log of a game in a debug build, for as long as this lives.
struct LogLines {
  // The sink holds a pointer to this object, so the object must stay where it was made.
  LogLines() {
    Log::Redirect([this](Log::Level, std::string_view line) { text += fmt::format("{}\n", line); });
  }
  // Takes the sink away before the text is destroyed. It does not bring back an earlier sink, so
  // two of these cannot be nested with the outer one still recording.
  ~LogLines() { Log::Redirect({}); }

  std::string text;
};

TEST_F(AppCore, AnIdIsRegisteredOnceAndACallbackHearsOnlyARealShowOrHide) {
  struct Page final : CUIPage {
    void OnStart() override { ++starts; }
    int starts = 0;
  };
  driver.options.settings.debug = true;
  driver.Start();
  constexpr EUIPageId kId = EUIPageId::UIGameOver;
  CUIManager& pages = CUIManager::Instance();
  auto& first = Engine::Get().StartScene().AddChild("First").Add<Page>();
  auto& second = Engine::Get().StartScene().AddChild("Second").Add<Page>();
  first.m_pageID = second.m_pageID = kId;
  std::vector<const CUIPage*> heard;
  const CUIPage::OnPageCallBack note{&first, [&](CUIPage& page) { heard.push_back(&page); }};

  LogLines log;
  pages.AddPageIntoList(&first, kId);
  pages.AddPageIntoList(&second, kId);
  EXPECT_THAT(log.text, testing::HasSubstr("Page is Alreday There \n"));
  EXPECT_EQ(pages.GetPageByID(kId), &first);
  EXPECT_EQ(second.starts, 0) << "the page that was refused is not started";
  pages.RemovePageFromList(&second, EUIPageId::UIPause);
  EXPECT_THAT(log.text, testing::HasSubstr("Page is not there \n"));

  // The callback hears the first show and the first hide, because the repeated calls change
  // nothing. The last show passes no callback and adds no entry, so two are heard.
  pages.ShowPage(kId, note);
  pages.ShowPage(kId, note);
  pages.HidePage(kId, note);
  pages.HidePage(kId, note);
  pages.ShowPage(kId);
  EXPECT_THAT(heard, ElementsAre(&first, &first));
  // Calling the page directly adds a third entry: the show without a callback has not cleared the
  // one that was given before.
  first.ShowPageCallBack();
  EXPECT_EQ(heard.size(), 3u) << "the page keeps the callback of its last show";
}

TEST_F(AppCore, TheCipherHandsItsTextsOnAndTheMachineLogsThoseOfTheMapAndTheCannons) {
  driver.options.settings.debug = true;
  driver.Start();
  std::vector<std::pair<std::string, DataCategories>> handed;
  const CompressionHandler::ProcessDone note = [&](const std::string& text, DataCategories category) {
    handed.emplace_back(text, category);
  };

  LogLines log;
  CompressionHandler::GetEncryptedString(R"({"map":1})", DataCategories::MenuMap, note);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_THAT(log.text, testing::HasSubstr("Zipped Data: " + handed[0].first));
  // The text was sealed for the menu map and is opened as cannon data. The category is not part of
  // the sealed text; it is passed along to the callback as given.
  ASSERT_TRUE(CompressionHandler::GetDecryptedString(handed[0].first, DataCategories::CannonItem, note));
  EXPECT_EQ(handed[1].first, R"({"map":1})");
  EXPECT_EQ(handed[1].second, DataCategories::CannonItem);
  // Dropping the first four characters damages the text. The call has to report the failure and
  // leave the callback alone.
  EXPECT_FALSE(CompressionHandler::GetDecryptedString(handed[0].first.substr(4), DataCategories::Level, note));
  EXPECT_EQ(handed.size(), 2u) << "nothing is handed on for a text that the cipher refuses";

  // The state machine hears the event forms.
  log.text.clear();
  CompressionHandler::GetEncryptedString(R"({"cannons":2})", DataCategories::Level);
  // The pattern asks for a line that begins with a brace, which is the plain text logged on its
  // own. Text that appears inside a line with a prefix does not count.
  EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("\n{")));
  ASSERT_TRUE(CompressionHandler::GetDecryptedString(handed[0].first, DataCategories::Level));
  EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("\n{\"map\":1}\n")));
  ASSERT_TRUE(CompressionHandler::GetDecryptedString(handed[0].first, DataCategories::MenuMap));
  EXPECT_THAT(log.text, testing::HasSubstr("\n{\"map\":1}\n"));
}

TEST_F(AppCore, DownloadedContentIsStoredAsTheCipherLoggedItAndTakenAtTheNextStart) {
  constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
  driver.options.settings.debug = true;
  driver.options.settings.contentKey = kKey;
  driver.Start();
  // A copy is changed, not the live data. Two cannons and the code 77 set it apart from what the
  // game loaded, so finding them after the restart means that the stored file was read.
  CCannonItemStore cannons = Fsm().m_AllCannonData;
  cannons.cannonItemList.resize(2);
  cannons.playfab_version_code = 77;
  const Path folder = driver.options.dataFolder / "Production";
  const auto filesIn = [&] {
    std::set<std::string> names;
    std::error_code none;
    // With an error code the iterator of a folder that does not exist equals the end, so a missing
    // folder counts as empty and nothing is thrown.
    for (const auto& entry : std::filesystem::directory_iterator(folder, none)) names.insert(entry.path().filename());
    return names;
  };
  const std::set<std::string> before = filesIn();

  LogLines log;
  Fsm().GameDataManager().SaveLastDownloadedFile(ToJson(cannons), DataCategories::OL_Login);
  EXPECT_EQ(filesIn(), before) << "only content has a stored copy";
  Fsm().GameDataManager().SaveLastDownloadedFile(ToJson(cannons), DataCategories::CannonItem);
  const Result<std::string> stored = ReadFile(folder / GameConstants::s_LTD_CannonData);
  ASSERT_TRUE(stored);
  EXPECT_EQ(*TextCipher::Unseal(*stored, kKey), ToJson(cannons));
  EXPECT_THAT(log.text, testing::HasSubstr("Category CannonItem Data : " + ToJson(cannons) + "\n"));
  // The sealed text in the log must be the one in the file. This shows that the content was sealed
  // once and that the same result was both logged and stored.
  EXPECT_THAT(log.text, testing::HasSubstr("Zipped Data: " + FromJson<CEncryptedData>(*stored)->data + "\n"));

  driver.Restart();
  EXPECT_EQ(Fsm().m_AllCannonData.playfab_version_code, 77);
  EXPECT_EQ(Fsm().m_AllCannonData.cannonItemList.size(), 2u);
}

TEST_F(AppCore, TheCipherWorkbenchZipsWithoutTheCipherAndBack) {
  driver.options.settings.debug = true;
  driver.Start();
  LogLines log;
  CompressionHandler::Workbench workbench{.stringData = "Ünïcode, and a \"quote\""};
  const std::string encoded = workbench.Compress();
  EXPECT_EQ(*TextCipher::Unzip(*TextCipher::FromBase64(encoded)), workbench.stringData);
  // Compressing leaves the raw zipped bytes in the workbench and returns them as Base64. This is
  // why decompressing can follow directly, without the returned text.
  EXPECT_EQ(*TextCipher::FromBase64(encoded), workbench.data);
  workbench.Decompress();
  // Bytes that are no gzip stream must not throw or repeat the earlier text; the log says none in
  // place of a result.
  workbench.data = "not a gzip stream";
  workbench.Decompress();
  EXPECT_THAT(log.text, testing::HasSubstr("Zipped Data: " + encoded + "\n"));
  EXPECT_THAT(log.text, testing::HasSubstr("UnZipped Data: Ünïcode, and a \"quote\"\n"));
  EXPECT_THAT(log.text, testing::HasSubstr("UnZipped Data: none"));
}

// A small record for the save tests. Its defaults are what a read must give when there is no
// usable file, so the tests write other values to tell the two apart.
struct Keepsake {
  int count = 0;
  std::string label = "default";
  bool operator==(const Keepsake&) const = default;
  ORBITRA_RECORD(count, label)
};

TEST_F(AppCore, SerializedSavesTouchOnlyTheirOwnFiles) {
  driver.Start();
  const Path folder = Services::Get().dataFolder;
  EXPECT_FALSE(SerializedSave::Update("notes", Keepsake{1, "first"})) << "only a file that exists is updated";
  EXPECT_FALSE(SerializedSave::Exists("notes"));
  ASSERT_TRUE(SerializedSave::Write("notes", Keepsake{2, "second"}));
  ASSERT_TRUE(SerializedSave::Update("notes", Keepsake{3, "third"}));
  EXPECT_EQ(SerializedSave::Read<Keepsake>("notes"), (Keepsake{3, "third"}));
  EXPECT_EQ(SerializedSave::Read<Keepsake>("missing"), Keepsake{});

  // Names that contain a path, and the empty name, are refused before a file is written. The check
  // after the loop looks for the file that the first name would have made outside the folder.
  for (const char* name : {"../outside", "a/b", ""}) {
    EXPECT_FALSE(SerializedSave::Write(name, Keepsake{})) << name;
    EXPECT_FALSE(SerializedSave::Exists(name)) << name;
  }
  EXPECT_FALSE(FileExists(folder.parent_path() / "outside.save"));

  // This is valid JSON whose count is a text and not a number, so the damage lies in the type of a
  // field. The read moves the file aside, and the save no longer exists under its own name.
  ASSERT_TRUE(SerializedSave::WriteText("damaged", R"({"count": "many"})"));
  EXPECT_EQ(SerializedSave::Read<Keepsake>("damaged"), Keepsake{}) << "a damaged file gives the defaults";
  EXPECT_FALSE(SerializedSave::Exists("damaged"));
  EXPECT_TRUE(FileExists(folder / "damaged.save.corrupt")) << "and is kept aside";
  {
    ASSERT_TRUE(SerializedSave::Write("locked", Keepsake{4, "fourth"}));
    const Path file = folder / "locked.save";
    const std::string before = *ReadFile(file);
    // The file cannot be read until the end of this block. Not being able to read is kept apart
    // from being damaged: read, update and delete must all leave the file where it is and as it
    // is.
    const UnreadableFiles unreadable({file});
    EXPECT_EQ(SerializedSave::Read<Keepsake>("locked"), Keepsake{}) << "a file that cannot be read gives the defaults";
    EXPECT_FALSE(SerializedSave::Update("locked", Keepsake{5, "fifth"}));
    SerializedSave::Delete("locked");
    EXPECT_FALSE(FileExists(folder / "locked.save.corrupt")) << "it is no damaged file";
    EXPECT_TRUE(FileExists(file)) << "and stays";
    // The permission is given back early so that the content can be compared with what was there
    // before.
    chmod(file.c_str(), S_IRUSR | S_IWUSR);
    EXPECT_EQ(*ReadFile(file), before) << "as it was";
  }

  // The count still includes the saves notes and locked. Deleting notes takes one away, and the
  // final clean-up removes locked together with the two new saves, so the folder ends with two
  // entries fewer. The damaged file that was kept aside is not a save and stays.
  const std::size_t others = std::ranges::distance(std::filesystem::directory_iterator(folder));
  SerializedSave::Delete("missing");
  SerializedSave::Delete("notes");
  EXPECT_FALSE(SerializedSave::Exists("notes"));
  ASSERT_TRUE(SerializedSave::Write("one", Keepsake{}));
  ASSERT_TRUE(SerializedSave::Write("two", Keepsake{}));
  SerializedSave::DeleteAll();
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder)), others - 2)
      << "the preferences, the key and the rest of the folder stay";

  const std::string line = SerializedSave::ToBase64(Keepsake{7, "seven"});
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(*SerializedSave::FromBase64<Keepsake>(line), (Keepsake{7, "seven"}));
  EXPECT_FALSE(SerializedSave::FromBase64<Keepsake>("not base64!"));
}

TEST(MultiKeyDictionary, MakesAnInnerDictionaryOnFirstUseAndFindsByBothKeys) {
  MultiKeyDictionary<std::string, int, std::string> names;
  EXPECT_FALSE(names.ContainsKey("levels"));
  // Reading through the indexer creates the inner dictionary, while the tests for a key create
  // nothing. Code that only wants to know whether a key is there must use the test.
  EXPECT_TRUE(names["levels"].empty());
  EXPECT_TRUE(names.ContainsKey("levels")) << "the indexer made it";
  names["levels"][3] = "three";
  names["cannons"][3] = "Pacifire";
  EXPECT_TRUE(names.ContainsKey("levels", 3));
  EXPECT_FALSE(names.ContainsKey("levels", 4));
  EXPECT_FALSE(names.ContainsKey("rings", 3));
  EXPECT_FALSE(names.ContainsKey("rings")) << "a test makes nothing";
  EXPECT_EQ(names["cannons"][3], "Pacifire");
}

TEST(TimeFormater, WritesDurationsInThreeWaysAndKeepsTheLastText) {
  using namespace TimeFormater;
  // Negative time counts as zero and fractions are cut off, so 59.9 is 59 seconds. The clock has
  // no days: 90'000 seconds are 25 hours. The short form gives the two largest units, 1d 1h for
  // the same value, and leaves out a second unit of zero: two days and five minutes are just 2d.
  const std::tuple<double, std::string, std::string, std::string> cases[] = {
      {0, "00:00:00", "00:00", "0s"},           {-5, "00:00:00", "00:00", "0s"},
      {59.9, "00:00:59", "00:59", "59s"},       {3723, "01:02:03", "62:03", "1h 2m"},
      {90'000, "25:00:00", "1500:00", "1d 1h"}, {172'800 + 300, "48:05:00", "2885:00", "2d"},
  };
  for (const auto& [seconds, clock, minutes, largest] : cases) {
    EXPECT_EQ(HoursMinutesSeconds(seconds), clock) << seconds;
    EXPECT_EQ(MinutesSeconds(seconds), minutes) << seconds;
    EXPECT_EQ(Largest(seconds), largest) << seconds;
    // The last text is shared by the three forms. It equals the short form here because that one
    // is called last.
    EXPECT_EQ(m_LastText, largest);
  }
}

TEST_F(AppCore, OfflinePlayHidesTheNetworkOnlyFromUnforcedChecks) {
  driver.options.settings.playOffline = true;
  driver.Start();
  // The network is up, but the setting hides it from this check. The forced check after it looks
  // past the setting, and fails with a message once the network is really off.
  EXPECT_FALSE(Utility::IsInternetAvailable(false));
  EXPECT_TRUE(Utility::CheckInternet(true));
  Play("network off");
  EXPECT_FALSE(Utility::CheckInternet(true));
  Play("expect toast No Internet Connection!");
}

/// What the developer log and the status say, the same way for this process and for another.
std::string Plain(std::string_view line) {
  // Removes the opening and closing colour tags and keeps the text between them. The pattern is
  // static, so it is built once and not for each log line.
  static const std::regex kMarkup("</?color[^>]*>");
  return std::regex_replace(std::string(line), kMarkup, "");
}

// Plays a game for a while, restarts it in place, and runs the same steps in a new process on a
// copy of its files. Status lines and developer logs have to agree to the letter, so any global
// that a restart forgets to reset shows up as a difference.
TEST(Restart, LeavesNothingOfTheEarlierRunBehind) {
  constexpr std::uint64_t kSeed = 7;
  const TemporaryFolder folder;
  const Path settings = folder.path() / "settings.json";
  ASSERT_TRUE(WriteFile(settings, R"({"debug": true})"));
  std::string restartedLog;
  Log::Redirect([&](Log::Level, std::string_view line) { restartedLog += Plain(line) + "\n"; });
  Game game({.seed = kSeed, .settings = *LoadSettings(settings)});
  game.Play("account level=2 coins=40\nto menu\ntap BtnPlay\nplay shots 3\nback\nwait 1");
  // The copy has to be made before the restart, which goes on to use the original folder. The
  // elapsed time is taken at the same point and sets the clock of the new process, so both runs
  // start from the same moment.
  const Path copy = folder.path() / "copy";
  std::filesystem::copy(game.driver.options.dataFolder, copy, std::filesystem::copy_options::recursive);
  const double elapsed = game.driver.clock->Now() - ManualClock::kDefaultStart;
  const std::string lines = "to menu\nstatus\ntap BtnPlay\nplay shots 2\nstatus\n";

  // The same files, time and seed, in a process of its own: the two starts after it have used the seed and the next.
  const Path script = folder.path() / "fresh.drive";
  ASSERT_TRUE(WriteFile(script, fmt::format("clock +{}\n{}", elapsed, lines)));
  ChildProcess fresh(
      {"sh", "-c",
       fmt::format("{} --data-dir {} --settings {} --seed {} {} 2>{}/fresh.log", BuiltProgram("orbitra-drive").string(),
                   copy.string(), settings.string(), kSeed + 2, script.string(), folder.path().string())});
  // What the first part of the game wrote is dropped here, so the comparison covers the restarted
  // run and nothing before it.
  restartedLog.clear();
  game.output.str("");
  game.Play("restart\n" + lines);
  Log::Redirect({});

  std::istringstream restarted(game.output.str());
  std::string line;
  for (int status = 0; status < 2; ++status) {
    ASSERT_TRUE(std::getline(restarted, line));
    EXPECT_EQ(line, fresh.ReadLine()) << "status " << status;
  }
  // The log file is read after the process has ended, when its content is complete.
  ASSERT_EQ(fresh.Wait(), 0);
  std::string freshLog;
  std::istringstream stamped(*ReadFile(folder.path() / "fresh.log"));
  // Each line begins with the time of day and the level.
  while (std::getline(stamped, line)) freshLog += line.substr(line.find(' ', line.find(' ') + 1) + 1) + "\n";
  // Two empty logs would also be equal. This line makes sure that there was something to compare.
  EXPECT_THAT(restartedLog, testing::HasSubstr("SERVER TYPE"));
  EXPECT_EQ(restartedLog, freshLog);
}

TEST(AssetBundles, AreOpenedOnlyByAPlainName) {
  // The file named outside is a real picture, so a refusal cannot be put down to a missing or
  // broken file. Joining an absolute path to a folder drops the folder, which is why the absolute
  // name is tested next to the one with two dots.
  const TemporaryFolder folder;
  const std::string picture = Assets::Read("art/cannons/0.png");
  for (const char* file : {"outside", "bundles/single", "bundles/pair/a"})
    ASSERT_TRUE(WriteFile(folder.path() / file, picture));
  ASSERT_TRUE(WriteFile(folder.path() / "bundles/pair/b", "not a picture"));
  ASSERT_TRUE(WriteFile(folder.path() / "bundles/broken", "not a picture"));

  CAssetBundleManager bundles(folder.path() / "bundles");
  // A bundle may be one file or a folder of files. The pair loads although its second file is no
  // picture, because the first one is.
  const std::pair<std::string, bool> cases[] = {{"single", true},      {"pair", true},
                                                {"broken", false},     {"missing", false},
                                                {"../outside", false}, {folder.path() / "outside", false}};
  for (const auto& [name, loads] : cases) {
    bundles.LoadLocalAssetBundle(name, CAssetBundleManager::AssetBundleType::Sprite);
    const AssetBundleData* bundle = bundles.GetAssetBundleDataByName(name);
    EXPECT_EQ(bundle != nullptr && bundle->m_sprite, loads) << name;
  }
}

TEST(AssetBundles, TheFormWithAnAssetNameRecordsEachCallAndNoPicture) {
  const Engine engine;
  const TemporaryFolder folder;
  const std::string picture = Assets::Read("art/cannons/0.png");
  for (const char* file : {"bundles/pair/a", "bundles/pair/b"}) ASSERT_TRUE(WriteFile(folder.path() / file, picture));

  CAssetBundleManager bundles(folder.path() / "bundles");
  for (int call = 0; call < 2; ++call) {
    bundles.LoadLocalAssetBundle("pair", "a", CAssetBundleManager::AssetBundleType::Sprite);
  }
  bundles.LoadLocalAssetBundle("missing", "a", CAssetBundleManager::AssetBundleType::Sprite);
  // This name leads back to a folder that exists, and it is refused for its form. Neither this
  // call nor the one for the missing bundle leaves a record.
  bundles.LoadLocalAssetBundle("../bundles/pair", "a", CAssetBundleManager::AssetBundleType::Sprite);
  EXPECT_EQ(bundles.GetAssetBundleDataByName("missing"), nullptr);
  EXPECT_EQ(bundles.GetAssetBundleDataByName("../bundles/pair"), nullptr);
  const AssetBundleData* pair = bundles.GetAssetBundleDataByName("pair");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->m_AssetName, "b") << "the last of its assets, whatever the call names";
  EXPECT_FALSE(pair->m_sprite);
  // Two calls made two records for the same name, and one unload removes one of them. Each load
  // therefore needs its own unload.
  bundles.UnLoadAssetBundle("pair");
  EXPECT_NE(bundles.GetAssetBundleDataByName("pair"), nullptr) << "the second call made a record of its own";
}

// Closing a bundle unloads the scene that its asset names, if that is the loaded one, and nothing else.
TEST(AssetBundles, ClosingOneUnloadsTheSceneNamedByItsAsset) {
  Engine engine;
  engine.DefineScene("Showroom", [](Object& root) { root.AddChild("Stand"); });
  const TemporaryFolder folder;
  const std::string picture = Assets::Read("art/cannons/0.png");
  for (const char* file : {"bundles/other/Elsewhere", "bundles/show/Showroom"}) {
    ASSERT_TRUE(WriteFile(folder.path() / file, picture));
  }
  CAssetBundleManager bundles(folder.path() / "bundles");
  // The bundle's asset is named after its file, so this one stands for a scene called Elsewhere
  // and the next for Showroom, the scene defined above.
  bundles.LoadLocalAssetBundle("other", "", CAssetBundleManager::AssetBundleType::Scene);
  bundles.LoadLocalAssetBundle("show", "", CAssetBundleManager::AssetBundleType::Scene);
  engine.LoadScene("Showroom");
  // Loading a scene takes effect in a frame, so one has to run before the active scene can be
  // checked.
  engine.RunFrame(Engine::kStepSeconds);
  ASSERT_EQ(engine.ActiveScene().Name(), "Showroom");

  std::vector<std::string> log;
  Log::Redirect([&](Log::Level, std::string_view line) { log.emplace_back(line); });
  bundles.UnLoadAssetBundle("other");
  engine.RunFrame(Engine::kStepSeconds);
  EXPECT_EQ(engine.ActiveScene().Name(), "Showroom") << "another bundle's asset names no loaded scene";
  // The record goes at once, but the scene stays active until the next frame has run. After that
  // the start scene is active again.
  bundles.UnLoadAssetBundle("show");
  EXPECT_EQ(bundles.GetAssetBundleDataByName("show"), nullptr);
  EXPECT_EQ(engine.ActiveScene().Name(), "Showroom") << "at the end of the frame";
  engine.RunFrame(Engine::kStepSeconds);
  Log::Redirect({});
  EXPECT_EQ(engine.ActiveScene().Name(), "Start");
  EXPECT_THAT(log, testing::Contains("Showroom OnSceneUnloaded: 1"));
}

TEST(EventJournal, KeepsTheLatestEventsWithinItsCap) {
  const TemporaryFolder folder;
  constexpr std::uintmax_t kCap = 1000;
  EventJournal journal(folder.path(), std::make_shared<ManualClock>(), kCap);
  // Collection is switched on by hand before the first event, so that all 200 are offered to the
  // journal.
  journal.SetCollectionEnabled(true);
  for (int index = 0; index < 200; ++index) journal.LogEvent(fmt::format("event{}", index), {{"number", index}});

  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) total += file.file_size();
  // The limit is on the whole folder, not on one file: everything together has to stay below 2.5
  // times the cap, here 2500 bytes. The newest event, 199, must be in the main file, so it is the
  // older ones that are given up.
  EXPECT_LT(total, 2.5 * kCap);
  EXPECT_THAT(*ReadFile(folder.path() / EventJournal::kFileName), testing::HasSubstr("\"number\":199"));
}

}  // namespace
}  // namespace orbitra
