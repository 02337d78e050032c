/*
 * Checks what the game sends out and what it takes in: invitation links, mails, shared pictures,
 * reminders, analytics events and the session log. The driver holds the services, and a test that
 * needs a different one puts it in place before the game starts. After the steps it reads the
 * shell for the clipboard, opened links and notices, the journal file for events, or the log
 * through Log::Redirect. Redirections and the singletons taken out for a moment are global, so
 * each is put back within its test. The tests that read the log also set debug.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "backend/GameFixture.h"
#include "backend/social/FacebookManager.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveJsonFile.h"
#include "core/services/AppController.h"
#include "core/services/GameUIHandler.h"
#include "core/services/ToastManager.h"
#include "engage/analytics/AppsFlyerManager.h"
#include "engage/analytics/FirebaseManager.h"
#include "engage/analytics/SessionLog.h"
#include "engage/links/CReferralManager.h"
#include "engage/links/RedirectManager.h"
#include "engage/links/ShareHandler.h"
#include "engage/notify/CLocalNotification.h"
#include "platform/base/Log.h"
#include "platform/desktop/EventJournal.h"
#include "platform/services/DynamicLinks.h"
#include "platform/services/Http.h"
#include "platform/ui/Sprite.h"

namespace orbitra {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(InvitationLink, AnyNameAndCodeComeBackAsTheyWere) {
  Game game;
  game.StartAs();
  // The names hold what could break a link or a format string: separators, a percent sequence, a
  // plus, a brace placeholder and letters outside ASCII. The first one even tries to bring its own
  // referralCode.
  for (const char* name : {"a&referralCode=X b+c", "100%25 ?#=/", "Zoë {0} 星"}) {
    PlayerDataHandler::playerData.name = name;
    CReferralManager::InviteNormalFriend();
    game.Play("expect toast Copied to the clipboard!");
    // A reference to the shell's own text, so it shows what the latest copy has put there.
    const std::string& text = game.driver.shell->clipboard;
    EXPECT_THAT(text, HasSubstr("we both get"));

    // The link is what follows the first line break of the message. The same game then receives
    // its own invitation, which is why the code that comes back is the player's own id.
    game.Play("link " + text.substr(text.find('\n') + 1));
    EXPECT_EQ(CReferralManager::FriendCode.Get(), Game::Fsm().myPlayfabID);
    EXPECT_EQ(CReferralManager::FriendName.Get(), name);
  }
}

TEST(InvitationLink, CarriesABlankAsAPlus) {
  Game game;
  game.StartAs();
  PlayerDataHandler::playerData.name = "Blue Fox";
  CReferralManager::InviteNormalFriend();
  game.Play("wait 0.1");
  // The name is the last parameter of the link. The plus is read back as a blank on the receiving
  // side.
  EXPECT_THAT(game.driver.shell->clipboard, EndsWith("&refName=Blue+Fox"));
}

/// A shortening service that breaks down in the middle of a request.
class BrokenShortLinks final : public DynamicLinks {
 public:
  // Throws instead of answering, so the callback is never called and the caller has to recover by
  // itself.
  void Shorten(const Components& /*components*/, Callback<const ShortLinkAnswer&> /*onAnswer*/) override {
    throw std::runtime_error("the service broke down");
  }
  void ForgetReceivedLink() override {}
  void Poll() override {}
};

// The service can cancel, report an error or throw. All three must end alike for the player, with
// a toast, an untouched clipboard and no loader left, and differ only in the line logged.
TEST(InvitationLink, WithoutAShortLinkNothingIsSharedAndThePlayerIsTold) {
  using enum DynamicLinks::ShortLinkAnswer::Kind;
  const std::pair<std::optional<DynamicLinks::ShortLinkAnswer::Kind>, std::string> cases[] = {
      {Canceled, "GetShortLinkAsync was canceled."},
      {Faulted, "GetShortLinkAsync encountered an error: there is no shortening service"},
      {std::nullopt, "GetShortLinkAsync exception: the service broke down"},
  };
  for (const auto& [kind, line] : cases) {
    SCOPED_TRACE(line);
    drive::DriverOptions options;
    options.settings.debug = true;
    Game game(options);
    // A kind sets what the usual service answers, and no kind swaps in the service that throws.
    // Both are done before the start.
    if (kind) {
      game.driver.links->answerKind = *kind;
    } else {
      game.driver.services.links = std::make_shared<BrokenShortLinks>();
    }
    game.StartAs();
    std::vector<std::string> errors;
    Log::Redirect([&](Log::Level level, std::string_view text) {
      // Keeps errors only, so that the list can be compared as a whole with the one line expected.
      if (level == Log::Level::Error) errors.emplace_back(text);
    });
    CReferralManager::InviteNormalFriend();
    // Ends the redirection right after the call, so the error must have been logged by then and
    // not in a later frame.
    Log::Redirect({});
    game.Play("expect toast Something went wrong!\nexpect clipboard");
    EXPECT_FALSE(GameUIHandler::instance->IsShowingLoader());
    EXPECT_THAT(errors, ElementsAre(line));
  }
}

// The game carries no social network, so its invitation shares nothing either way; without the component it is only
// logged that there is none.
TEST(InvitationLink, GoesThroughTheSocialNetworkOnlyWhereThereIsOne) {
  drive::DriverOptions options;
  options.settings.debug = true;
  Game game(options);
  game.StartAs();
  std::string log;
  Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
  // Takes the component out for one call and keeps it to be put back, so both ways are tried in
  // one game.
  const Ref<FacebookManager> social = std::exchange(FacebookManager::m_Instance, nullptr);
  CReferralManager::InviteFBFriend();
  EXPECT_THAT(log, HasSubstr("no social network"));
  // Cleared, so that the second check does not find the line of the first call.
  log.clear();
  FacebookManager::m_Instance = social;
  CReferralManager::InviteFBFriend();
  Log::Redirect({});
  EXPECT_THAT(log, Not(HasSubstr("no social network")));
  game.Play("wait 0.5\nexpect clipboard");
}

TEST(InvitationLink, IsTakenOnlyFromOurOwnHosts) {
  // Each entry is a link, then the code and the name expected after it. The accepted ones show
  // that a plus becomes a blank and the part after # is cut off, that the host may be in capitals,
  // that a broken percent sequence stays as it is, and that the first of two equal keys wins. The
  // refused ones have another scheme, no scheme, or our host's name somewhere other than as the
  // whole host.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"https://orbitra.example.com/referral?referralCode=A1&refName=Blue+Fox#top", "A1", "Blue Fox"},
      {"https://GO.example.com?refName=%4&referralCode=A1&referralCode=B2", "A1", "%4"},
      {"https://orbitra.example.com/referral?referralCode=&refName=X", "", "X"},
      {"http://orbitra.example.com/referral?referralCode=A1", "old", "friend"},
      {"https://orbitra.example.com.evil.test/referral?referralCode=A1", "old", "friend"},
      {"https://orbitra.example.com@evil.test/referral?referralCode=A1", "old", "friend"},
      {"https://evil.test/https://orbitra.example.com/?referralCode=A1", "old", "friend"},
      {"referralCode=A1", "old", "friend"},
  };
  Game game;
  game.driver.Start();
  for (const auto& [link, code, name] : cases) {
    // Known values before each link: a refused one must leave both "old" and "friend" in place,
    // and nothing carries over from the link before.
    CReferralManager::FriendCode.Set("old");
    CReferralManager::FriendName.Set("friend");
    game.driver.links->Receive(link);
    // A frame is run after the link is handed in, to let the game pick it up.
    game.driver.RunFrame();
    EXPECT_EQ(CReferralManager::FriendCode.Get(), code) << link;
    EXPECT_EQ(CReferralManager::FriendName.Get(), name) << link;
  }
}

TEST(InvitationLink, IsDroppedUnreadWithoutTheReferralState) {
  Game game;
  game.driver.Start();
  CReferralManager::FriendCode.Set("old");
  // The component is missing only while the frame runs. The link has the form that is accepted
  // elsewhere, so its absence is the one reason for the code to stay "old".
  const Ref<CReferralManager> referral = std::exchange(CReferralManager::m_Instance, nullptr);
  game.driver.links->Receive("https://orbitra.example.com/referral?referralCode=A1&refName=X");
  game.driver.RunFrame();
  CReferralManager::m_Instance = referral;
  EXPECT_EQ(CReferralManager::FriendCode.Get(), "old");
}

// The shell lists what was opened in order, so the comparison also proves that the calls missing
// from it opened nothing.
TEST(Mail, ANameCannotAddAFieldAndOnlyWebAndMailLinksAreOpened) {
  Game game;
  game.StartAs();
  // Holds the characters that part or end the fields of a mail link. In the subject x&bcc= turns
  // into x%26bcc= and #%+ into %23%25%2B, while = and @ stay as they are.
  PlayerDataHandler::playerData.name = "x&bcc=a@b.c#%+";
  RedirectManager::GotoAccontBlockMail();
  // Opens nothing without the debug setting, so it has no entry in the list.
  RedirectManager::GotoComposeMailForProgression({});
  // This and the next three are refused: a file address, a bare command option, a web address with
  // a line break in it, and a mail link with an unescaped blank.
  RedirectManager::Open("file:///etc/passwd");
  RedirectManager::Open("--help");
  RedirectManager::Open("https://orbitra.example.com/\n--help");
  RedirectManager::Open("mailto:a@b.c?subject=a b");
  RedirectManager::GotoStore();

  EXPECT_THAT(game.driver.shell->opened,
              ElementsAre(AllOf(StartsWith("mailto:support@example.com?subject=OrbitraUnblock%20User%20%7C%20"
                                           "x%26bcc=a@b.c%23%25%2B%20Android%20Feedback&body=%0ADevice%20Name:%20"),
                                EndsWith("your%20feedback%20/%20issue:%0A")),
                          "https://store.example.com/apps/details?id=com.example.orbitra"));
}

// The account is at level 4 and the mail speaks of level 3, the one just finished.
TEST(Mail, ADebugBuildMailsTheLevelJustWonToTheDesigner) {
  drive::DriverOptions options;
  options.settings.debug = true;
  Game game(options);
  game.StartAs("level=4");
  // The body carries this as escaped JSON: braces become %7B and %7D, quotes %22, while brackets
  // and colons stay plain. The failed count left out here appears as 0, and the time of 7 is
  // written 7.0.
  RedirectManager::GotoComposeMailForProgression({.progressionSubLevelList = {{.retryCount = 2}}, .totalTime = 7});
  // Only the beginning and the end are compared; what lies between them is left open.
  EXPECT_THAT(game.driver.shell->opened,
              ElementsAre(AllOf(StartsWith("mailto:" + NetworkConstant::DesignerEmailID + "?subject=Orbitra"),
                                EndsWith("%20P_ID%20:%20" + PlayerDataHandler::playerData.PlayFabId +
                                         "Progresion%20Level%203%0A%20SubLevelsProgression%20:%20"
                                         "%7B%22progressionSubLevelList%22:[%7B%22retryCount%22:2,"
                                         "%22levelFailedCount%22:0%7D],%22totalTime%22:7.0%7D"))));
}

TEST(Mail, ALinkThatNothingCanOpenIsToldOnScreen) {
  Game game;
  game.StartAs();
  game.Play("to menu\ntap BtnSetting");
  // From here on the shell refuses to open anything, as on a device with no app for the link.
  game.driver.shell->canOpen = false;
  // Each names its address, to be opened another way; a mail's without the text made ready for it.
  for (const char* link : {"Terms of services", "PrivacyPolicy", "BtnComposeMail"}) {
    SCOPED_TRACE(link);
    game.Play(fmt::format("tap {}", link));
    const std::string toast = AppController::Instance().toastManager->Message();
    EXPECT_THAT(toast, AnyOf(StartsWith("Could not open the link:\nhttps://"),
                             "Could not open the link:\n" + NetworkConstant::emailID));
    // Waits until the toast has gone, so that the message read in the next round is its own.
    game.Play("wait 2.5\nexpect toast");
  }
  game.driver.shell->canOpen = true;
  game.Play("tap PrivacyPolicy\nexpect toast");
  // The list holds one link, so the three refused attempts left no trace in it.
  EXPECT_THAT(game.driver.shell->opened, ElementsAre(StartsWith("https://")));
}

TEST(Sharing, APictureIsSavedAndItsPlaceIsTold) {
  Game game;
  game.driver.Start();
  const Path folder = game.driver.options.dataFolder / "shared";
  Kestrova::ShareHandler::Instance->ShareTexture(Sprite::Named("icons/coin"), "");
  game.Play("expect toast Picture saved as " + (folder / "Image.png").string());
  // Decoding the file shows that a whole picture was written, not just a file of that name.
  EXPECT_TRUE(Sprite::Decode(*ReadFile(folder / "Image.png")));

  CallbackOwner owner;
  int completions = 0;
  // The owner and the counter are locals that the callback refers to, and the test stays in their
  // scope until the callback has run.
  Kestrova::ShareHandler::Instance->ShareScreenshot("", "Look!", "", {&owner, [&] { ++completions; }});
  // The screenshot is finished a little later, hence the wait. The text goes to the clipboard
  // while the picture goes to a file.
  game.Play("wait 0.1\nexpect clipboard Look!");
  EXPECT_THAT(game.driver.shell->savedScreens, ElementsAre(folder / "shared img.png"));
  EXPECT_EQ(completions, 1);
}

// The notices are counted while the clock is moved to just before and just after each due time.
// Coming back to the game clears them, and with the switch off none are made.
TEST(Reminders, FallDueOnlyInTheBackgroundAndHonourTheSwitch) {
  Game game;
  game.StartAs("level=7");
  GameConstants::isMenuLoaded = true;
  // Adds to the time already gone by, and compares the total of notices shown so far, not the new
  // ones.
  const auto after = [&](int minutes, int notices) {
    game.Play(fmt::format("clock +{}\nwait 0.1\nexpect notices {}", minutes * 60, notices));
  };

  // Dates the last claim 30 hours back, so that its age is known when the clock starts to move.
  Game::Fsm().m_playerData.lastClaimTime = ToIso8601(game.driver.clock->Now() - 30 * 3600);
  // Leaves twice, so that reminders from the first time would be counted double if the return did
  // not cancel them.
  game.Play("background\nforeground\nbackground");
  after(29, 0);
  // The first falls due at 30 minutes: none at 29, one a minute later.
  after(1, 1);
  // The first letter is left out, so that both spellings of the word match.
  EXPECT_THAT(game.driver.shell->notices.begin()->second.text, HasSubstr("evel 7"));
  // 30 and 1049 make 1079 minutes, still one notice. The second comes at 1080, which is 18 hours
  // away and 48 hours after the claim, and the third a day later.
  after(1049, 1);
  after(1, 2);
  after(1440, 3);
  game.Play("foreground");
  // Back in the game the delivered notices are gone, and even 20000 minutes bring no new one.
  after(20000, 0);

  PlayerDataHandler::playerData.isNotificationOn = false;
  game.Play("background");
  after(20000, 0);
}

TEST(Reminders, OneThatFallsDueWhileTheGameIsOpenIsTakenOffAtOnce) {
  drive::DriverOptions options;
  options.settings.debug = true;
  Game game(options);
  game.StartAs();
  game.Play("background\nforeground");
  std::string log;
  Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
  CLocalNotification::ScheduleNotification("Orbitra", "Come back!", 1.0);
  game.Play("clock +61\nwait 0.1\nexpect notices 0");
  // Undone before the assertion, which would otherwise leave the test with the log still writing
  // to a local string.
  Log::Redirect({});
  std::smatch received;
  // The test is not told the id under which the reminder was scheduled, so it takes the number
  // from the log line.
  ASSERT_TRUE(std::regex_search(log, received, std::regex("Notification received : (\\d+) Orbitra Come back!")));
  EXPECT_FALSE(Services::Get().notifications->IsDelivered(std::stoi(received[1])));
}

/// The analytics vocabulary: each event with the names of its parameters, in their order.
const std::map<std::string, std::vector<std::string>>& Catalogue() {
  // Built once, at the first call, and shared by reference afterwards.
  static const std::map<std::string, std::vector<std::string>> kCatalogue = {
      {"FTUE", {"ftue"}},
      {"level_attempt", {"level_attempt"}},
      {"level_up_", {"level"}},
      {"interstitial_shown", {"interstital_ad_shown"}},
      {"rewarded_shown", {"rewarded_ad_shown"}},
      {"level_ad_watch", {"level_ad_watch"}},
      {"challenge_friends", {"friend"}},
      {"garage_select", {"garage"}},
      {"click", {"clicks"}},
      {"session_id_crash_track", {"Session_Id_Crash_Track"}},
      {"paid_ad_impression", {"valuemicros", "currency", "precision", "adunitid", "network"}},
      {"earn_virtual_currency", {"virtual_currency_name", "value", "placement", "source"}},
      {"spend_virtual_currency", {"virtual_currency_name", "value", "item_name"}},
  };
  return kCatalogue;
}

/// Every event sent so far, analytics and attribution alike.
std::vector<Json> Journal(const Game& game) {
  std::vector<Json> entries;
  std::istringstream journal(*ReadFile(game.driver.options.dataFolder / EventJournal::kFileName));
  // The journal holds one JSON object per line. A line that cannot be parsed is not caught here,
  // as the result is dereferenced at once.
  for (std::string line; std::getline(journal, line);) entries.push_back(*ParseJson(line));
  return entries;
}

// Turns each entry into one line of text, to compare the whole run in order, and checks the
// parameters of each analytics event against the catalogue on the way.
TEST(Analytics, TheJournalOfAFirstRunAndAFirstLevelHoldsTheFunnelInOrder) {
  Game game;
  game.Play("to menu\ntap BtnPlay\nplay level");

  std::vector<std::string> events;
  for (const Json& entry : Journal(game)) {
    const std::string line = entry.dump();
    const std::string name = entry["event"].get<std::string>();
    const std::string service = entry["service"].get<std::string>();
    std::vector<std::string> parameters;
    // Events of other services get the service's name in front, so they cannot be taken for
    // analytics events of the same name.
    std::string event = service == "analytics" ? name : fmt::format("{} {}", service, name);
    for (const auto& [parameter, value] : entry["values"].items()) {
      parameters.push_back(parameter);
      // Strings go in without their quotes and other values as JSON, which gives for example
      // "earn_virtual_currency Coins 100 coin_free_rewards free_gift".
      event += " " + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    events.push_back(event);
    if (service != "analytics") continue;

    const auto known = Catalogue().find(name);
    // Stops the test at an unknown event, because the iterator is dereferenced next.
    ASSERT_NE(known, Catalogue().end()) << line;
    std::vector<std::string> expected = known->second;
    // An impression that no adapter claims has no network.
    if (name == "paid_ad_impression" && parameters.size() + 1 == expected.size()) expected.pop_back();
    // The order counts too. The catalogue is not sorted by name, so this relies on Json keeping
    // its keys as they were written.
    EXPECT_EQ(parameters, expected) << line;
  }
  // The first lesson is announced when the HUD opens and again when the rings have risen.
  EXPECT_THAT(events,
              ElementsAre("FTUE splash_screen", "FTUE login_screen",
                          "earn_virtual_currency Coins 100 coin_free_rewards free_gift", "FTUE ftue_start",
                          "level_attempt level_attempts_1", "FTUE ftue_start", "level_up_ l_1_sl_0",
                          "level_up_ l_1_sl_1", "FTUE ftue_0_complete", "click gp_kaboom", "FTUE ftue_1_complete",
                          "FTUE ftue_2_complete", "FTUE ftue_end", "level_up_ l_1_sl_2"));
}

/// An analytics service whose start-up check answers only when it is told to.
class HeldAnalytics final : public Analytics {
 public:
  // Keeps the answer back, so that the test decides when the check ends and how.
  void CheckDependencies(Callback<DependencyStatus> onChecked) override { check = std::move(onChecked); }
  void SetCollectionEnabled(bool /*enabled*/) override {}
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& /*parameters*/) override {
    // Ignores the game's own events, so that the lists hold only what the tests send.
    if (name.starts_with("test_")) events.emplace_back(name);
  }
  void SetCrashKey(const std::string& /*key*/, const std::string& /*value*/) override {}
  Status StartMessaging(Messaging /*listeners*/) override { return kOk; }

  Callback<DependencyStatus> check;
  std::vector<std::string> events;
};

// An event sent before the check ends is dropped, not kept for later: even after a good check only
// test_after arrives. Attribution does not wait for the check and reaches the journal either way.
TEST(Analytics, EventsBeforeTheStartOrAfterAFailedCheckAreLostButAttributionGoesOn) {
  using enum Analytics::DependencyStatus;
  for (const Analytics::DependencyStatus status : {Available, UnavailableOther}) {
    SCOPED_TRACE(static_cast<int>(status));
    Game game;
    const auto analytics = std::make_shared<HeldAnalytics>();
    game.driver.services.analytics = analytics;
    game.driver.Start();
    FirebaseManager::instance->LogEvent("test_before", "p", "v");
    // The start must have asked for the check by now, since the stored callback is called next.
    ASSERT_TRUE(analytics->check);
    analytics->check(status);
    FirebaseManager::instance->LogEvent("test_after", "p", "v");
    AppsFlyerManager::StaticEvent("test_attribution");
    // Built from a count and a value: one copy of the name if the service is available, none
    // otherwise.
    EXPECT_EQ(analytics->events, std::vector<std::string>(status == Available ? 1 : 0, "test_after"));
    EXPECT_THAT(*ReadFile(game.driver.options.dataFolder / EventJournal::kFileName), HasSubstr("test_attribution"));
  }
}

// An error with a code is logged as Error, a dot, the code and the message, and one without a code
// as the message alone.
TEST(Analytics, ThePermissionForPushMessagesIsLoggedAsItEnded) {
  using Outcome = Analytics::PermissionOutcome;
  struct Case {
    Outcome outcome;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{}, {"RequestPermissionAsync completed"}},
      {{.kind = Outcome::Kind::Canceled}, {"RequestPermissionAsync canceled."}},
      {{.kind = Outcome::Kind::Faulted, .errors = {{"PermissionDenied", "the user said no"}, {"", "no service"}}},
       {"RequestPermissionAsync encounted an error.", "Error.PermissionDenied: the user said no", "no service"}},
  };
  for (const auto& [outcome, lines] : cases) {
    SCOPED_TRACE(lines.front());
    drive::DriverOptions options;
    options.settings.debug = true;
    Game game(options);
    // A journal made by the test, on the driver's own folder and clock, so that the outcome can be
    // set before the game asks for the permission.
    const auto journal = std::make_shared<EventJournal>(game.driver.options.dataFolder, game.driver.clock);
    journal->permissionOutcome = outcome;
    game.driver.services.analytics = journal;
    std::vector<std::string> log;
    // The start logs much else, so only lines of the shapes used in the cases are kept.
    Log::Redirect([&](Log::Level, std::string_view line) {
      if (line.find("RequestPermissionAsync") != std::string_view::npos || line.starts_with("Error.") ||
          line == "no service") {
        log.emplace_back(line);
      }
    });
    game.driver.Start();
    game.driver.Wait(0.1f);
    Log::Redirect({});
    EXPECT_EQ(log, lines);
  }
}

TEST(Analytics, AShareButtonCountsItsInvitationTwiceAndTheSocialNetworkButtonOnce) {
  Game game;
  game.Play("account level=3\nto menu");
  // Counts over the whole journal, so a single press is measured as the difference between two
  // calls.
  const auto invitesSent = [&] {
    return std::ranges::count_if(Journal(game), [](const Json& entry) {
      return entry["event"] == "challenge_friends" && entry["values"]["friend"] == "invite_sent";
    });
  };
  CUIManager::Instance().ShowPage(EUIPageId::ReferProp_Page);
  // The social network's invitation goes nowhere, as the game carries no social network.
  for (const auto& [button, count, toast] : {std::tuple{"BtnWhatsappShare", 2, "Copied to the clipboard!"},
                                             {"BtnFBShare", 1, ""},
                                             {"BtnNormalShare", 2, "Copied to the clipboard!"}}) {
    const auto before = invitesSent();
    // The first wait lets the toast of the button before run out. Otherwise the social network's
    // button, which must show none, would be met by the old one.
    game.Play(fmt::format("wait 2\ntap {}\nwait 0.5\nexpect toast {}", button, toast));
    EXPECT_EQ(invitesSent() - before, count) << button;
  }
}

// The stored batch names the device by what SessionGenerator::DeviceId gives. The device's own id
// must be neither in the file nor in the log.
TEST(SessionLog, StoresTheGameStartedBatchAndNeverTheDeviceId) {
  drive::DriverOptions options;
  options.settings.debug = true;
  std::string log;
  // Set before the game is made, so that what the start logs is searched as well. The string is
  // declared earlier still and so outlives the game.
  Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
  Game game(options);
  game.StartAs();
  Game::Fsm().SetGameStartedEvent("guest");
  std::string sessionId;
  CallbackOwner owner;
  SessionGenerator::SessionGeneratorReference->GetUniqueSessionId(
      {&owner, [&](const std::string& id) { sessionId = id; }});
  game.Play("wait 0.1");
  Log::Redirect({});

  EXPECT_THAT(sessionId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // The batch is stored under the session's id. If there is no such file, value() throws and the
  // test fails here.
  const std::string stored = SaveJsonFile::Load(sessionId).value();
  EXPECT_THAT(stored,
              StartsWith(fmt::format(
                  R"({{"sid":"{}","gameType":"QZ","did":"{}","s_access_token":"","events":[{{"id":900,)"
                  R"("type":"InGame","extraInfo":{{"activeScene":"Menu","nameOfEvent":"Game_started","userId":"{}")",
                  sessionId, SessionGenerator::DeviceId(), Game::Fsm().myPlayfabID)));
  // Shows that the line about the device was logged at all, so that the next check has something
  // to search.
  EXPECT_THAT(log, HasSubstr("=====DeviceId"));
  EXPECT_THAT(log + stored, Not(HasSubstr(Services::Get().device->Info().id)));
}

/// Keeps what was asked of the web, and answers each request with a failure of its own.
class RecordingHttp final : public Http {
 public:
  void Send(HttpRequest request, Callback<const Result<HttpResponse>&> onAnswer) override {
    // Keeps a copy of the request for the test to look at. The answer waits for the next Poll, as
    // it would with a real connection.
    requests.push_back(request);
    waiting_.push_back(std::move(onAnswer));
  }
  void Poll() override {
    // The list is swapped for an empty one first. A callback that sends again then adds to the new
    // list and is answered at the next Poll, without disturbing this loop.
    for (const auto& onAnswer : std::exchange(waiting_, {})) onAnswer(Failure{"refused by the test"});
  }

  std::vector<HttpRequest> requests;

 private:
  std::vector<Callback<const Result<HttpResponse>&>> waiting_;
};

TEST(SessionLog, APostThatCannotGoOutIsLogged) {
  drive::DriverOptions options;
  options.settings.debug = true;
  Game game(options);
  const auto http = std::make_shared<RecordingHttp>();
  game.driver.services.http = http;
  game.driver.Start();
  std::string errors;
  Log::Redirect([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors += line;
  });
  // The recorder is found on the object that carries FirebaseManager, so the game must have
  // started.
  auto& recorder = FirebaseManager::instance->GetObject().Require<LogRecorderInternalServer>();
  recorder.serverUrl.clear();
  recorder.PostTheLogToTheServer(R"({"sid":"s"})");
  // Leaves time for the refusal to come back through Poll and be logged.
  game.driver.Wait(0.5f);
  Log::Redirect({});
  // The empty address is posted to as it stands, and its failure is the web's own.
  const auto post =
      std::ranges::find_if(http->requests, [](const HttpRequest& request) { return request.body.has_value(); });
  // Requests without a body are passed over as not being the post. The assertion guards the
  // iterator that is read below.
  ASSERT_NE(post, http->requests.end()) << "nothing was posted";
  EXPECT_EQ(post->url, "");
  EXPECT_EQ(post->body, R"({"sid":"s"})");
  EXPECT_THAT(post->headers, ElementsAre("Content-Type: application/json"));
  EXPECT_EQ(post->timeoutSeconds, 300);
  EXPECT_THAT(errors, HasSubstr("refused by the test"));
}

TEST(SessionLog, WithoutTheAnalyticsServiceRecordsNothing) {
  Game game;
  game.StartAs();
  // Taken out after the start, so that only the recording has to do without it. The session still
  // gets its id, but no file is stored under it.
  const Ref<FirebaseManager> analytics = std::exchange(FirebaseManager::instance, nullptr);
  Game::Fsm().SetGameStartedEvent("guest");
  std::string sessionId;
  CallbackOwner owner;
  SessionGenerator::SessionGeneratorReference->GetUniqueSessionId(
      {&owner, [&](const std::string& id) { sessionId = id; }});
  game.driver.Wait(0.1f);
  // Put back before the assertion, which may end the test early and would then leave the instance
  // empty.
  FirebaseManager::instance = analytics;
  ASSERT_FALSE(sessionId.empty());
  EXPECT_FALSE(SaveJsonFile::FileExist(sessionId));
}

}  // namespace
}  // namespace orbitra
