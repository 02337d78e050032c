/*
 * Checks how cannons and power-ups are obtained, shown, equipped and sent to the server. The
 * shared helper struct runs the game and adds what a purchase test needs, and the fixtures build
 * on it. One parameterised test takes a cannon through its whole life, from the way it is obtained
 * to a level played with it and the replay of offline changes. The others look at single parts:
 * the store page, the offers in popups, picture bundles, models made ahead, and the camera and
 * music lent to the store. Client and server are asked separately, since offline changes reach the
 * server only later.
 */
#include <optional>

#include <fmt/core.h>

#include "drive/Screen.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/render/Camera.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Image.h"
#include "play/PlayFixture.h"
#include "play/balls/Cannon.h"
#include "play/balls/CannonHandler.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/Themes.h"
#include "store/PageFixture.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/catalogue/CannonsStore.h"
#include "store/catalogue/UIStore.h"

namespace orbitra {
namespace {

using enum EUIPageId;

// Ends with a line break, so it can be repeated or put in front of further commands. The 6 s are
// enough for the video to play to its end.
constexpr const char* kWatchVideo = "tap BtnWatchAd\nwait 6\n";

struct Shopper : Game {
  // Fills ten levels with the same path of a single stack, so a level is won in a few shots. It
  // changes the loaded data only, which is why it is called again after a restart.
  static void MakeLevelsShort() { Fsm().m_AllLevelData.AllLevel.assign(10, PathOf({WithoutRings(Stack(6))})); }

  // Lets a second player redeem this player's code directly at the backend, so the running game
  // learns of it only when it next loads its data. Doubled braces in the text come out as single
  // ones.
  void HaveAFriendJoin() {
    const std::string redeem = fmt::format(
        R"({{"FunctionName":"RedeemReferral","FunctionParameter":{{"referralCode":"{}"}}}})", Fsm().myPlayfabID);
    ASSERT_TRUE(driver.backend->Handle({"ExecuteCloudScript", redeem, LogInAnotherPlayer(*this, "a friend")}));
  }

  void Show(EUIPageId page) {
    CUIManager::Instance().ShowPage(page);
    Play("wait 0.5");
  }

  // The cast to a reference throws if another kind of audio device is in use, so a wrong setup
  // cannot pass for silence.
  const SilentAudioDevice& Audio() const { return dynamic_cast<const SilentAudioDevice&>(*Services::Get().audio); }
};

/// While it lives, the cannons' pictures come from bundles, each of which holds a picture other than the built-in one
/// and, after it, a file that is no picture.
class BundledPictures {
 public:
  // Reads the catalogue to know which folders to write, so the player's data must be loaded before
  // an object of this class is made.
  BundledPictures() {
    const std::string other = Assets::Read("art/cannons/5.png");
    for (const CCannonItem& cannon : Game::Fsm().m_AllCannonData.cannonItemList) {
      EXPECT_TRUE(WriteFile(folder_.path() / cannon.thumbnail / "a.png", other));
      EXPECT_TRUE(WriteFile(folder_.path() / cannon.thumbnail / "b.png", "not a picture"));
    }
    // Puts the new manager in and keeps the shipped one in a single step. The switch is turned on
    // afterwards, since a new manager is not relied on to have it on.
    shipped_ = std::exchange(Bundles(),
                             Engine::Get().StartScene().AddChild("Bundles").Add<CAssetBundleManager>(folder_.path()));
    Bundles()->m_bLoadFromAssetbundle = true;
  }
  // A copy would put the shipped manager back a second time, possibly while another object still
  // has its own in place.
  BundledPictures(const BundledPictures&) = delete;
  BundledPictures& operator=(const BundledPictures&) = delete;
  // The body runs before the members are destroyed, so the shipped manager is back in place before
  // the folder goes.
  ~BundledPictures() { Bundles() = shipped_; }

  static Ref<CAssetBundleManager>& Bundles() { return Game::Fsm().m_AsetBundleManager; }

 private:
  const TemporaryFolder folder_;
  Ref<CAssetBundleManager> shipped_;
};

// A way is split in two so that the connection can be cut between the parts: the lead-up plays
// online, and the last step may run offline.
struct Way {
  const char* name;
  int cannon;
  /// Played with a connection.
  void (*leadUp)(Shopper&);
  /// Brings the cannon.
  const char* lastStep;
  int price = 0;
  /// Its button refuses to work offline, so the connection is lost with the request under way.
  bool needsConnection = false;
};

// Six ways, with the cannon that each one brings. For the videos, two are watched in full and the
// third is only started in the lead-up, so the connection goes while it plays and the last step
// sees it through.
const Way kWays[] = {
    {"Coins", 2, [](Shopper& game) { game.Play("tap BtnGarage\nwait 0.5\ntap Cannon2"); },
     "tap BtnCoin\nexpect cannon 2", 300},
    {"Videos", 3,
     [](Shopper& game) {
       game.Play(
           fmt::format("tap BtnGarage\nwait 0.5\ntap Cannon3\n{0}{0}expect owned 6\ntap BtnWatchAd", kWatchVideo));
     },
     "wait 6\nexpect cannon 3"},
    {"Level", 1,
     [](Shopper& game) {
       Shopper::MakeLevelsShort();
       game.Play("tap BtnPlay");
     },
     "play level"},
    {"Referral", 4,
     [](Shopper& game) {
       game.HaveAFriendJoin();
       game.Play("restart\nuntil page EarnProp_Page\nwait 0.5");
     },
     "tap BtnClaim", 0, true},
    {"DailyBonus", 8,
     [](Shopper& game) {
       std::vector<DailyBonusData>& days = Game::Fsm().m_AllDailyBonusData.dailyBonusDatas;
       // Makes the last day's reward the first day's, so the cannon can be claimed without playing
       // through the days before it.
       days.front() = days.back();
       game.Play("tap BtnDailyBonus\nwait 0.5");
     },
     "tap BtnClaim", 0, true},
    {"Free", 0, [](Shopper&) {}, ""},
};

class ObtainedCannon : public testing::TestWithParam<std::tuple<Way, bool>>, public Shopper {};

TEST_P(ObtainedCannon, IsEquippedFiresWithItsPowerUpsAndIsKept) {
  const auto& [way, isOffline] = GetParam();
  Play("account level=3 coins=300 kaboom=1 slowtime=1 cannon=6\nto menu");
  // A copy and not a reference, because the game restarts further down while the record is still
  // needed.
  const CCannonItem cannon = *Fsm().m_AllCannonData.Find(way.cannon);
  // The free cannon can be used by anyone and is not entered as owned, so the checks of ownership
  // expect false for it.
  const bool becomesOwned = cannon.buyType != CurrencyType::Free;

  way.leadUp(*this);
  // A button that needs a connection would refuse with the network off. For those the backend
  // fails instead, and the network goes once the request has been made.
  if (isOffline) Play(way.needsConnection ? "backend failing" : "network off");
  const int coinsBefore = Store().GetTotalCoin();
  Play(way.lastStep);
  if (isOffline) Play("network off");
  Play(fmt::format("to menu\ntap BtnGarage\nwait 0.5\ntap Cannon{}", cannon.ID));
  // Some ways equip the cannon at once and others only hand it over. After this line it is
  // equipped in either case.
  if (!drive::CanTap("BtnSelected")) Play("tap BtnSelect");
  const int coins = Store().GetTotalCoin();
  // Winning a level can bring coins of its own, so the price is not checked for that way.
  if (cannon.buyType != CurrencyType::level) {
    EXPECT_EQ(coins, coinsBefore - way.price);
  }
  Play("wait 0.5");
  // The daily bonus leaves its cannon to the next replay.
  const bool isSentAtOnce = becomesOwned && !isOffline && cannon.buyType != CurrencyType::GrantOnly;
  EXPECT_EQ(OnServer().CheckPropBuy(cannon.ID), isSentAtOnce);

  Play("restart\nto menu");
  EXPECT_EQ(Store().CheckPropBuy(cannon.ID), becomesOwned);
  MakeLevelsShort();
  Play("tap BtnPlay\nplay shots 1");
  EXPECT_EQ(InGameHandler::Get().cannonHandler->selectedCannon->ID, cannon.ID);
  // The account holds one of each power-up, and the cannon adds its own for the level. A cannon
  // with two kabooms would show 3.
  Play(fmt::format("expect kaboom {}\nexpect slowtime {}", 1 + cannon.noOfKaboom, 1 + cannon.noOfSlowTime));
  if (cannon.noOfKaboom > 0) Play("tap BtnKaboom\nplay shots 1\nwait 1\nexpect tiles 2");
  if (cannon.noOfSlowTime > 0) Play("tap BtnSlowRing");

  Play("network on\nbackend ok\nrestart\nto menu");
  // The choice made offline follows the ownership made with it, at the replay after the one that sent that.
  Fsm().SyncOfflineData();
  Play("wait 0.5");
  Play(fmt::format("expect cannon {}\nexpect server.coins {}", cannon.ID, coins));
  // The server still has one of each although some were used in the level. What the cannon brings
  // is spent first and does not enter the player's stock.
  Play("expect server.kaboom 1\nexpect server.slowtime 1");
  EXPECT_EQ(OnServer().CheckPropBuy(cannon.ID), becomesOwned);
  EXPECT_EQ(OnServer().m_propID, cannon.ID);
}

// Six ways, online and offline, make twelve tests with names such as CoinsOffline.
INSTANTIATE_TEST_SUITE_P(EachWay, ObtainedCannon, testing::Combine(testing::ValuesIn(kWays), testing::Bool()),
                         [](const auto& test) {
                           return std::get<Way>(test.param).name +
                                  std::string(std::get<bool>(test.param) ? "Offline" : "Online");
                         });

class CannonStore : public testing::Test, public Shopper {
 protected:
  void Enter(const std::string& holdings) { Play("account " + holdings + "\nto menu\ntap BtnGarage\nwait 0.5"); }

  // Cells are found by the cannon's ID in their name, not by their place on the shelf.
  static const Object& Cell(int id) {
    return PageObject(UIStore).At(fmt::format("Shelf/Cannons/Viewport/Content/Cannon{}", id));
  }

  /// The name and the text of each action that is shown.
  static std::string Actions() {
    // Joins the actions without a separator, so two buttons run together, as in the expected text
    // for cannon 7. Hidden ones are left out, and a cannon with no action gives an empty string.
    std::string shown;
    for (const Object* action : PageObject(UIStore).At("Action").Children()) {
      if (action->IsShown()) shown += action->Name() + " " + action->At<Text>("Text").GetText();
    }
    return shown;
  }
};

TEST_F(CannonStore, EachCannonShowsTheActionsThatFitIt) {
  Enter("level=3 cannon=6");
  // Grants the cannon without its videos, which is how it comes to offer the videos and the choice
  // side by side.
  Fsm().GrantCannon(7);
  struct Case {
    int cannon;
    const char* action;
    bool isLocked;
  };
  for (const Case& test : {Case{0, "BtnSelect Select", false},
                           {1, "BtnLevel Unlock at\nlevel 4", true},
                           {2, "BtnCoin 300", true},
                           {3, "BtnWatchAd Watch 0/3", true},
                           {4, "BtnReferAndEarn Invite a friend", true},
                           {6, "BtnSelected Selected", false},
                           {7, "BtnWatchAd Watch 0/6BtnSelect Select", false},
                           {8, "", true}}) {
    SCOPED_TRACE(test.cannon);
    Play(fmt::format("tap Cannon{}", test.cannon));
    const CCannonItem& cannon = *Fsm().m_AllCannonData.Find(test.cannon);
    EXPECT_EQ(Actions(), test.action);
    EXPECT_EQ(Cell(test.cannon).At("Lock").IsShown(), test.isLocked);
    // Cannon 6 is the equipped one, so it alone is expected in the other of the two frame colours.
    EXPECT_EQ(Cell(test.cannon).At<Image>("Frame").GetColor(), ThemeUtility::GetSelectPropColor(test.cannon != 6));
    EXPECT_EQ(PageObject(UIStore).At("Powerup/Powerup/Bomb").IsShown(), cannon.noOfKaboom > 0);
    EXPECT_EQ(PageObject(UIStore).At("Powerup/Powerup/Timer").IsShown(), cannon.noOfSlowTime > 0);
  }

  Play("tap Cannon4\ntap BtnReferAndEarn\nuntil page UIReferAndEarnFB\nback\nexpect pages UIStore");
  // One friend who has joined is enough for cannon 4. The event makes the open page read the count
  // again, without leaving the store.
  Fsm().m_UserInventoryData.m_RECount = 1;
  CGameFSM::OnAllPlayfabDataLoaded.Raise();
  EXPECT_EQ(Actions(), "BtnSelect Select");
}

TEST_F(CannonStore, EquippingTakesALockOffOnlyUntilTheStoreIsOpenedAgain) {
  Play("account level=3\nto menu");
  // A video cannon that asks for no videos is used without being owned.
  Fsm().m_AllCannonData.cannonItemList[3].totalVideo = 0;
  Play("tap BtnGarage\nwait 0.5\ntap Cannon3");
  // The lock follows ownership and not whether the cannon can be used, so it shows here next to a
  // working select button.
  EXPECT_TRUE(Cell(3).At("Lock").IsShown());
  Play("tap BtnSelect\nexpect cannon 3");
  EXPECT_FALSE(Cell(3).At("Lock").IsShown());
  // The list after "expect owned" is empty on purpose: equipping has not made the player an owner.
  // The page built anew therefore shows the tick for the equipped cannon and the lock for the
  // missing ownership together.
  Play("tap BtnBack\nwait 0.5\ntap BtnGarage\nwait 0.5\nexpect owned");
  EXPECT_TRUE(Cell(3).At("Tick").IsShown());
  EXPECT_TRUE(Cell(3).At("Lock").IsShown());
}

TEST_F(CannonStore, ARefusedPurchaseOrAnUnfinishedVideoChangesNothing) {
  Enter("level=3 coins=799 cannon=2");
  // The 3 s leave time for a late request to arrive, so the server's coins are compared as well as
  // the player's own.
  const auto expectNoChange = [&](const std::string& lines) {
    Play(lines + "\nwait 3\nexpect coins 799\nexpect server.coins 799\nexpect owned 2\nexpect cannon 2");
    EXPECT_EQ(Store().GetVideoCounter(3), 0);
  };
  // The cannon costs 800, so 799 coins are one short.
  expectNoChange("tap Cannon6\ntap BtnCoin\nexpect toast");
  expectNoChange("network off\ntap BtnCoin\nexpect toast");
  expectNoChange("tap Cannon3\ntap BtnWatchAd\nexpect toast No Internet Connection!");
  expectNoChange("tap Cannon4\ntap BtnReferAndEarn\nexpect toast No Internet Connection!\nexpect pages UIStore");
  // Going back after 1 s breaks the video off, and the counter for cannon 3 must stay at 0.
  expectNoChange("network on\ntap Cannon3\ntap BtnWatchAd\nwait 1\nexpect ad video\nback");
}

TEST_F(CannonStore, SellsAfterAnOfflineStartButNotWhileTheDataIsOnItsWay) {
  Enter("level=3 coins=300");
  // Makes the game look as if its data were still loading. Selling now could clash with the coins
  // that are about to arrive, so the purchase is turned away with a toast. After a restart without
  // a network the same purchase goes through, from 300 coins to 0, and is sent once the connection
  // is back.
  Fsm().m_bAllDataLoaded = false;
  Play(R"(tap Cannon2
          tap BtnCoin
          expect toast Connecting to server!
          expect coins 300
          network off
          restart
          to menu
          tap BtnGarage
          wait 0.5
          tap Cannon2
          tap BtnCoin
          expect coins 0
          network on
          restart
          to menu
          expect cannon 2
          expect server.coins 0)");
  EXPECT_TRUE(OnServer().CheckPropBuy(2));
}

TEST_F(CannonStore, OpensUnframedOnTheFirstCannonWhenNeitherTheChosenNorTheEquippedOneIsThere) {
  Play("account level=3\nto menu");
  // Neither 98 nor 99 is in the catalogue. The equipped number is set back to 0, and the page
  // shows that cannon without framing it, since nobody chose it.
  Fsm().m_playerData.m_propID = 98;
  UIStore::OpenOn(99);
  Play("wait 0.5");
  EXPECT_EQ(Fsm().m_playerData.m_propID, 0);
  EXPECT_EQ(Actions(), "BtnSelected Selected");
  EXPECT_TRUE(Cell(0).At("Tick").IsShown());
  EXPECT_FALSE(Cell(0).At("Frame").IsShown());
  Play("tap Cannon2");
  EXPECT_TRUE(Cell(2).At("Frame").IsShown());
  EXPECT_FALSE(Cell(0).At("Frame").IsShown());
}

TEST(LevelCannons, AllThatAPlayerHasComeToAreGrantedWithOnePush) {
  Shopper game;
  game.Play("account level=3\nto menu\nwait 1");
  // Raises the level in memory only, so the cannons on the way up to 25 are still ungranted when
  // the check runs.
  Game::Fsm().m_playerData.m_LevelData.m_Level = 25;
  MenuManager::instance->cannonsStore->CheckPreviousLevelsForUnlockProps();
  int pushes = 0;
  int frames = 0;
  // Adds one for each message that mentions the owned cannons and stops after 60 frames. One push
  // per cannon would make the count larger than 1.
  game.Intercept([&](const SimulatedTransport::Exchange& exchange) { pushes += Mentions(exchange, "PropData"); },
                 [&] { return ++frames == 60; });
  EXPECT_EQ(pushes, 1);
  for (const int cannon : {1, 5, 9}) EXPECT_TRUE(game.OnServer().CheckPropBuy(cannon)) << cannon;
}

TEST_F(CannonStore, TakesItsPicturesFromBundlesOpenedOnceEachByTheirExactNames) {
  Play("account level=3\nto menu");
  const BundledPictures pictures;
  const Ref<CAssetBundleManager>& bundles = BundledPictures::Bundles();
  // Loads twice on purpose. A second load that made new records would leave one behind after the
  // single unload at the end.
  for (int load = 0; load < 2; ++load) Fsm().m_AllCannonData.getLocalAssetbundle();

  const AssetBundleData* bundle = bundles->GetAssetBundleDataByName("2");
  ASSERT_NE(bundle, nullptr);
  // The name is that of the last file in the bundle, which is no picture, while the sprite still
  // comes from the picture before it.
  EXPECT_EQ(bundle->m_AssetName, "b.png");
  EXPECT_EQ(Fsm().m_AllCannonData.cannonItemList[2].thumbnail, "2");
  Play("tap BtnGarage\nwait 0.5");
  EXPECT_EQ(Cell(2).At<Image>("Icon").GetSprite(), bundle->m_sprite);
  EXPECT_NE(bundle->m_sprite, BuiltInThumbnail(2));
  bundles->UnLoadAssetBundle("2");
  EXPECT_EQ(bundles->GetAssetBundleDataByName("2"), nullptr) << "the second load made a record of its own";
}

TEST_F(CannonStore, WithTheBundleSwitchOffOpensNoBundleAndShowsTheBuiltInPictures) {
  Play("account level=3\nto menu");
  const BundledPictures pictures;
  // The helper turns the switch on when it is made, so it has to be turned off after that and
  // before the load.
  BundledPictures::Bundles()->m_bLoadFromAssetbundle = false;
  Fsm().m_AllCannonData.getLocalAssetbundle();
  Play("tap BtnGarage\nwait 0.5");
  for (const CCannonItem& cannon : Fsm().m_AllCannonData.cannonItemList) {
    EXPECT_EQ(BundledPictures::Bundles()->GetAssetBundleDataByName(cannon.thumbnail), nullptr) << cannon.ID;
    EXPECT_EQ(Cell(cannon.ID).At<Image>("Icon").GetSprite(), BuiltInThumbnail(cannon.ID)) << cannon.ID;
  }
}

TEST(AssetBundles, AreFoundOnlyByTheirNamesLetterForLetter) {
  const TemporaryFolder folder;
  ASSERT_TRUE(WriteFile(folder.path() / "Blue" / "a.png", Assets::Read("art/cannons/0.png")));
  CAssetBundleManager bundles(folder.path());
  bundles.LoadLocalAssetBundle("Blue", CAssetBundleManager::AssetBundleType::Sprite);
  // The same name in another case must not be found, even though its bundle is loaded.
  EXPECT_NE(bundles.GetAssetBundleDataByName("Blue"), nullptr);
  EXPECT_EQ(bundles.GetAssetBundleDataByName("blue"), nullptr);
}

TEST_F(CannonStore, ModelsMadeAheadWaitHiddenAndTurningUntilTheShowcaseTakesOne) {
  Play("account level=3\nto menu");
  // Leaving out the specimens that the templates build from.
  const auto models = [] {
    std::vector<Cannon*> shown = Engine::Get().ActiveScene().GetAllInChildren<Cannon>();
    std::erase_if(shown, [](const Cannon* model) { return model->GetObject().Parent()->Name() == "Specimens"; });
    return shown;
  };
  // Remembers the models that are there already, such as those standing on the map. They are not
  // made ahead and may be active, so the checks of hidden models skip them.
  const std::vector<Cannon*> before = models();
  Fsm().CreateCannonOnBothArea();
  Fsm().CreateCannonOnBothArea();
  const std::vector<Cannon*> after = models();
  std::vector<int> ids;
  for (const Cannon* model : after) ids.push_back(model->ID);
  std::ranges::sort(ids);
  std::vector<int> catalogue;
  for (const CCannonItem& cannon : Fsm().m_AllCannonData.cannonItemList) catalogue.push_back(cannon.ID);
  std::ranges::sort(catalogue);
  // Both lists are sorted and compared whole, so a second model of a cannon fails just as a
  // missing one does.
  EXPECT_EQ(ids, catalogue) << "one model a cannon, however often it is asked for";
  for (const Cannon* model : after) {
    if (std::ranges::find(before, model) != before.end()) continue;
    EXPECT_FALSE(model->GetObject().IsActive()) << model->ID;
    EXPECT_TRUE(model->isRotate) << model->ID;
  }

  Cannon* const madeAhead = *std::ranges::find_if(after, [](const Cannon* model) { return model->ID == 6; });
  Play("tap BtnGarage\nwait 0.5\ntap Cannon6\nwait 0.5");
  EXPECT_TRUE(madeAhead->GetObject().IsShown()) << "the showcase took the model made ahead";
  // The count is unchanged, so the showcase made no model of its own for cannon 6.
  EXPECT_EQ(models().size(), after.size());
}

TEST_F(CannonStore, BorrowsTheCameraAndTheMusicAndGivesThemBack) {
  Play("account level=3\nto menu");
  const Camera& camera = *Camera::Main();
  const Vec3 overTheMap = camera.GetObject().Position();
  const float fullVolume = Audio().VolumeOf("music_menu_water");
  // Both ways out of the store have to give everything back. The second round starts from what the
  // first one left, so a camera or volume not restored would show there too.
  for (const std::string leave : {"tap BtnBack", "back"}) {
    // Counts from here, because the number of plays goes on across the rounds. One play is
    // expected in the first 13 s or so, and a second after 2 s more.
    const int voices = Audio().TimesPlayed("voice_03");
    Play("tap BtnGarage\nwait 4\ntap Cannon2\nwait 9");
    EXPECT_EQ(Audio().TimesPlayed("voice_03"), voices + 1);
    // Asks for the map's levels while the store is open. This must not move the camera back over
    // the map or bring the music to full volume.
    Fsm().LoadMainMenuLevels(0);
    Play("wait 2");
    EXPECT_EQ(Audio().TimesPlayed("voice_03"), voices + 2);
    EXPECT_LT(Audio().VolumeOf("music_menu_water"), fullVolume);
    EXPECT_LT(glm::distance(camera.GetObject().Position(), Vec3(0, 0.8f, -2)), 0.01f);

    Play(leave + "\nto menu\nwait 11");
    // After 11 s in the menu the count is the same, so the store's voice does not go on once the
    // page is left.
    EXPECT_EQ(Audio().TimesPlayed("voice_03"), voices + 2);
    EXPECT_EQ(Audio().VolumeOf("music_menu_water"), fullVolume);
    EXPECT_LT(glm::distance(camera.GetObject().Position(), overTheMap), 0.01f);
    EXPECT_LT(glm::distance(camera.GetObject().Euler(), Fsm().menuMapLevelList.at(2).m_camRot), 0.01f);
    EXPECT_FALSE(camera.background);
  }
}

class CannonPopups : public testing::Test, public Shopper {
 protected:
  /// The popups show the built-in picture even while the store's come from bundles.
  static bool Presents(EUIPageId page, int cannon) {
    // The first check makes sure that the bundle's picture differs from the built-in one. Without
    // it the comparison below could succeed with no bundles in use.
    const Sprite shown = PageObject(page).At<Image>("Panel/BlueBG/WhiteBG/ImgProp").GetSprite();
    EXPECT_NE(shown, CannonThumbnail(cannon)) << "the pictures of the bundles are not in use";
    return shown == BuiltInThumbnail(cannon);
  }

  // The account comes first, because the bundles are written from the catalogue it loads. Only
  // then are the pictures read from them.
  void Enter(const std::string& holdings) {
    Play("account " + holdings + "\nto menu");
    pictures.emplace();
    Fsm().m_AllCannonData.getLocalAssetbundle();
  }

  // Optional, because it can be made only after the game has loaded. As a member of the fixture it
  // goes before the game in the base class, whose data it still needs to put the manager back.
  std::optional<BundledPictures> pictures;
};

TEST_F(CannonPopups, TheOfferGoesRoundWhatIsLeftAndSellsIntoTheStore) {
  Enter("level=3 coins=800 cannon=2");
  Show(UIBuyPropUsingAds);
  // Cannon 2 is owned and is left out, and after 11 the round starts again at 7. Even numbers move
  // on with the button and odd ones with a swipe, so both are tried.
  for (const int cannon : {7, 3, 4, 6, 10, 11, 7}) {
    EXPECT_TRUE(Presents(UIBuyPropUsingAds, cannon)) << cannon;
    Play(cannon % 2 == 0 ? "tap BtnRight" : "swipe left");
  }
  // The loop moved on once more after the last check and stands at 3. Left leads to 7 and the
  // swipe right to 11, which 800 coins do not buy.
  Play("tap BtnLeft\nswipe right\ntap BtnCoin\nexpect toast\nexpect coins 800");
  // Two more steps to the left lead over 10 to 6, which costs exactly the 800 coins.
  Play("tap BtnLeft\ntap BtnLeft\ntap BtnCoin");
  Play("expect pages UIStore\nexpect coins 0\nexpect cannon 6\nwait 0.5");
  EXPECT_TRUE(drive::CanTap("BtnSelected"));
}

TEST_F(CannonPopups, AVideoCountsForTheCannonThatItWasStartedFor) {
  Enter("level=3");
  std::vector<CCannonItem>& cannons = Fsm().m_AllCannonData.cannonItemList;
  // Leaves four cannons, of which only 2 and 3 remain on offer. Cannon 3 now asks for two videos.
  cannons.resize(4);
  cannons[3].totalVideo = 2;
  Show(UIBuyPropUsingAds);
  // Turns to the other cannon while the video plays. Back at cannon 3 the counter must read 1/2,
  // as the video belongs to the cannon it was started for.
  Play("tap BtnWatchAd\nwait 1\nswipe left\nwait 5\nexpect owned\ntap BtnLeft");
  EXPECT_EQ(TextOn(UIBuyPropUsingAds, "Panel/BlueBG/WhiteBG/BtnWatchAd/TxtRemainingAds"), "1/2");
  Play(std::string(kWatchVideo) + "expect owned 3\nexpect cannon 0");
  EXPECT_TRUE(Presents(UIBuyPropUsingAds, 2));
  // With 3 owned, cannon 2 is the only one left, so there is nothing to turn to.
  EXPECT_FALSE(drive::CanTap("BtnRight"));

  // Makes the last cannon on offer cost one video. Obtaining it leaves nothing to offer, and the
  // player ends in the store.
  cannons[2].buyType = CurrencyType::Ads;
  cannons[2].totalVideo = 1;
  Play("back");
  Show(UIBuyPropUsingAds);
  Play(std::string(kWatchVideo) + "expect owned 2,3\nexpect pages UIStore");
}

TEST_F(CannonPopups, ALevelsCannonIsAnnouncedAndEquippedOnlyOnRequest) {
  Enter("level=3");
  MakeLevelsShort();
  // Winning level 3 raises the player to level 4, where cannon 1 unlocks, and going home brings up
  // the announcement.
  Play("tap BtnPlay\nplay level\ntap BtnHome\nuntil page UIUnlockProps\nwait 0.5");
  EXPECT_TRUE(Presents(UIUnlockProps, 1));
  // Closing the page keeps the cannon but leaves cannon 0 equipped. Only the select button, tried
  // next, changes that.
  Play("tap BtnClose\nexpect owned 1\nexpect cannon 0");
  Show(UIUnlockProps);
  Play("tap BtnSelect\nexpect cannon 1\nexpect pages UIMenu");
  // The menu's button shows the picture from the bundle, unlike the popup, which keeps to the
  // built-in one.
  EXPECT_EQ(PageObject(UIMenu).At<Image>("BottomBar/BtnPropLevel/Icon").GetSprite(), CannonThumbnail(1));

  Show(UIPropPath);
  Play("tap BtnClose\nexpect pages UIMenu");
}

TEST(PowerUpPages, SellThroughTheBackendAndRebuildTheirRows) {
  Shopper game;
  game.Play("account level=3 coins=190 kaboom=0 slowtime=0\nto menu");
  Game::Fsm().ChangeToPowerUp();
  game.Play(R"(wait 0.5
               tap kaboom/BtnBuy
               wait 0.5
               tap kaboom/BtnBuy
               wait 0.5
               expect server.kaboom 3
               expect server.coins 90)");
  // The two purchases took 100 of the 190 coins, and the page shows the 90 that the server has.
  EXPECT_EQ(TextOn(POWERUP_PAGE, "Coins/Text"), "90");
  game.Play("tap BtnClose\nexpect state MAINMENU_STATE");
  // The rows are taken out when the page closes, so that opening it again cannot add a second set
  // below the first.
  EXPECT_TRUE(PageObject(POWERUP_PAGE).At("Offers/Viewport/Content").Children().empty());

  game.Show(BUY_POWERUP_PAGE);
  // The other page sells from the same purse: 80 of the 90 coins go, and 10 are left.
  game.Play("tap slowtime/BtnBuy\nwait 0.5\nexpect slowtime 3\nexpect coins 10");
}

}  // namespace
}  // namespace orbitra
