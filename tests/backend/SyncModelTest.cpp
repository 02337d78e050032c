// Plays random sequences of everything that can happen to a player against the real sync and the local backend, and
// compares what the player sees after each step, and what the backend holds in the end, with plain sums.

#include <fmt/format.h>

#include <array>
#include <functional>
#include <set>

#include "backend/GameFixture.h"
#include "backend/calls/BackendAccess.h"
#include "backend/login/LoginManager.h"
#include "backend/sync/PlayerSync.h"
#include "core/data/LevelManager.h"
#include "store/rewards/DailyBonusHandler.h"

namespace orbitra {
namespace {

using Kind = UserDataHnadler::OfflineDataType;
using Counts = std::map<std::string, int>;

constexpr int kSteps = 160;
constexpr int kScoredLevels = 3;

/// The video counters of a rewarded video's kind.
constexpr std::array<std::pair<const char*, int RVData::*>, 5> kVideoCounters{{{"kaboom videos", &RVData::rvk},
                                                                               {"slowtime videos", &RVData::rvs},
                                                                               {"continue videos", &RVData::rvl},
                                                                               {"double-coin videos", &RVData::rvd},
                                                                               {"all videos", &RVData::trv}}};

int CannonCount() { return static_cast<int>(CGameFSM::Instance().m_AllCannonData.cannonItemList.size()); }

std::string CannonVideos(int id) { return fmt::format("cannon {} videos", id); }

/// What the player holds, with the video counts of `rv` and, for each cannon, what `videosOf` tells.
Counts CountsOf(int coins, int kaboom, int slowtime, const RVData& rv, const std::function<int(int)>& videosOf) {
  Counts counts = {{"coins", coins}, {"kaboom", kaboom}, {"slowtime", slowtime}};
  for (const auto& [name, counter] : kVideoCounters) counts[name] = rv.*counter;
  for (int id = 0; id < CannonCount(); ++id) counts[CannonVideos(id)] = videosOf(id);
  return counts;
}

Counts CountsOf(const CPlayerData& player) {
  return CountsOf(player.m_Coins, player.m_Kaboom, player.m_SlowTime, player.m_RVData,
                  [&](int id) { return player.GetVideoCounter(id); });
}

class SyncModel : public testing::TestWithParam<int>, protected Game {
 protected:
  SyncModel() : Game({.seed = static_cast<std::uint64_t>(GetParam())}), random(GetParam()) {}

  void Begin() {
    driver.Start();
    const GeneralSettings& defaults = Fsm().m_ServerConfigData.generalSettings;
    expected = CountsOf({.m_Coins = defaults.Default_Coin,
                         .m_Kaboom = defaults.Default_Kaboom,
                         .m_SlowTime = defaults.Default_Slowtime});
    GameConstants::IsShownAgeScreen.Set(true);
    driver.transport->isManual = true;
    driver.network->isOn = OneIn(2);
    WaitForTheMenu();
  }

  void Step() {
    const std::pair<int, void (SyncModel::*)()> actions[] = {
        {12, &SyncModel::MoveTheNetwork}, {3, &SyncModel::PlayABit},   {3, &SyncModel::LeaveLevel},
        {3, &SyncModel::ChangeCoins},     {2, &SyncModel::UseOffline}, {3, &SyncModel::HandleACannon},
        {1, &SyncModel::BuyAPowerUp},     {1, &SyncModel::ClaimBonus}, {2, &SyncModel::EnterMenu},
        {1, &SyncModel::FlipNetwork},     {1, &SyncModel::LogInAgain}, {1, &SyncModel::Restart},
        {1, &SyncModel::ChangeAPowerUp},  {1, &SyncModel::CarryOver}};
    int total = 0;
    for (const auto& action : actions) total += action.first;
    int draw = random.Range(0, total);
    for (const auto& [weight, action] : actions) {
      if ((draw -= weight) < 0) return (this->*action)();
    }
  }

  void ExpectTheTotals() {
    RVData videos = Fsm().m_playerData.m_RVData;
    videos += Store().offLineData.m_RVData;
    videos.AddLevelCounts(Store().m_InGameData.m_RvData);
    const Counts seen = CountsOf(Store().GetTotalCoin(), Store().GetTotalKaboom(), Store().GetTotalSlowtime(), videos,
                                 [](int id) { return Store().GetVideoCounter(id); });
    ASSERT_EQ(seen, expected);
    ASSERT_EQ(Fsm().m_playerData.m_LevelData, reached);
    ASSERT_EQ(Fsm().m_playerData.m_propID, equipped);
    for (const CCannonItem& cannon : Fsm().m_AllCannonData.cannonItemList) {
      const bool isEarned = cannon.UnlockByLevel != 0 && cannon.UnlockByLevel <= reached.m_Level;
      if (isEarned && Store().CheckPropBuy(cannon.ID)) owned.insert(cannon.ID);
    }
    for (int id = 0; id < CannonCount(); ++id) ASSERT_EQ(Store().CheckPropBuy(id), owned.contains(id)) << id;
    // The scores already uploaded are known only after a login.
    if (!HasLoggedIn()) return;
    for (const auto& [name, score] : best) ASSERT_EQ(Fsm().GetLevelScore(name), score) << name;
  }

  void ExpectTheBackendToAgreeOnceAllIsSent() {
    driver.network->isOn = true;
    driver.RunFrame();
    for (int round = 0; round < 3; ++round) {
      EnterMenu();
      while (!Pending().empty()) Deliver(0);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectTheTotals());

    const drive::ServerAccount account = driver.backend->ReadAccount().value();
    EXPECT_EQ(CountsOf(account.player), expected);
    EXPECT_EQ(account.player.m_LevelData, reached);
    EXPECT_EQ(account.player.m_propID, equipped);
    for (int id = 0; id < CannonCount(); ++id) EXPECT_EQ(account.player.CheckPropBuy(id), owned.contains(id)) << id;
    Counts scores;
    for (const StatisticValue& entry : account.login.InfoResultPayload->PlayerStatistics) {
      if (entry.StatisticName.starts_with("G_L")) scores[entry.StatisticName] = entry.Value;
    }
    EXPECT_EQ(scores, best);
  }

  std::string Story() const { return fmt::format("{}", fmt::join(story, "\n")); }

 private:
  bool OneIn(int chances) { return random.Range(0, chances) == 0; }
  static bool HasLoggedIn() { return Fsm().m_Sync->GetAccount() != PlayerSync::Account::Unknown; }

  /// A gain, or a spend that the player can afford.
  int DrawChange(const std::string& what, int largest) {
    const int change = random.Range(-std::min(largest, expected[what]), largest + 1);
    const bool isAffordable = change >= 0 || purchasesAsked == 0;
    story.push_back(fmt::format("{} {:+}", what, isAffordable ? change : 0));
    expected[what] += isAffordable ? change : 0;
    return isAffordable ? change : 0;
  }

  void PlayABit() {
    InGameData& gains = Store().m_InGameData;
    gains.m_Coins += DrawChange("coins", 60);
    gains.m_Kaboom += DrawChange("kaboom", 2);
    gains.m_SlowTime += DrawChange("slowtime", 2);
    // The level's own record keeps no total.
    const auto& [name, counter] = kVideoCounters.at(random.Range(0, static_cast<int>(kVideoCounters.size()) - 1));
    story.push_back(fmt::format("{} +1", name));
    ++(gains.m_RvData.*counter);
    ++expected[name];
    ++expected["all videos"];
    Store().SaveInGameData();

    CPlayerData& player = Fsm().m_playerData;
    if (OneIn(3) && reached.m_Level + 1 < std::ssize(Fsm().menuMapLevelList)) {
      player.UpdateLevel();
      reached = {reached.m_Level + 1};
    } else if (OneIn(2)) {
      const int subLevel = std::min<int>(reached.m_Sublevel.size(), 2);
      player.UpdateSubLevel(subLevel);
      reached.AddSublevel(subLevel);
    }
  }

  void LeaveLevel() {
    story.push_back("leave the level");
    if (OneIn(2)) {
      const LevelDetails result{.levelNo = random.Range(1, kScoredLevels + 1), .score = random.Range(1, 1000)};
      Store().m_InGameData.m_ScoreDetails = result;
      int& record = best["G_L" + std::to_string(result.levelNo)];
      record = std::max(record, result.score);
    }
    Fsm().SendInGameDataToServer();
    if (OneIn(2)) EnterMenu();
    if (OneIn(3)) AppController::Instance().levelManager->GetLevelData(0);
  }

  /// Shops are in the menu, where a level's gains have been handed over.
  void HandOver() {
    if (Store().m_InGameData != InGameData{}) Fsm().SendInGameDataToServer();
  }

  /// The store and the invitations' rewards, in the menu. A spend there is never paid for by a level still being
  /// played, which would take the backend below 0 until the level's gains arrive.
  void ChangeCoins() {
    HandOver();
    const int change = DrawChange("coins", 150);
    Fsm().UpdateCurrency(std::abs(change), CurrencyType::Coins, change >= 0 ? "Add" : "Sub");
  }

  void UseOffline() {
    HandOver();
    Store().SetOfflineData(DrawChange("kaboom", 2), Kind::KABOOM);
  }

  /// A power-up used or won outside a level travels by its own script.
  void ChangeAPowerUp() {
    HandOver();
    const bool isKaboom = OneIn(2);
    const int change = DrawChange(isKaboom ? "kaboom" : "slowtime", 2);
    Fsm().UpdatePowerupAfterUserUsed(isKaboom ? PowerUpType::Kaboom : PowerUpType::SlowTime, change);
  }

  void HandleACannon() {
    const int id = random.Range(0, CannonCount());
    if (OneIn(2)) {
      story.push_back(fmt::format("a video for cannon {}", id));
      Fsm().CountCannonVideo(id);
      ++expected[CannonVideos(id)];
    } else if (owned.insert(id).second) {
      story.push_back(fmt::format("grant cannon {}", id));
      Fsm().GrantCannon(id);
    } else {
      story.push_back(fmt::format("equip cannon {}", id));
      Fsm().setPlayerProps(Fsm().m_AllCannonData.cannonItemList[id]);
      equipped = id;
    }
  }

  static const CPowerUpItem* Offer(const std::string& itemId) {
    for (const CPowerUpItem& item : Fsm().m_AllPowerUpData.ListOfPowerUps) {
      if (item.ItemId == itemId) return &item;
    }
    return nullptr;
  }

  /// The sums change when the answer comes; until the road is clear the player spends nothing else.
  void BuyAPowerUp() {
    const std::vector<CPowerUpItem>& offers = Fsm().m_AllPowerUpData.ListOfPowerUps;
    const CPowerUpItem& offer = offers.at(random.Range(0, static_cast<int>(offers.size())));
    if (purchasesAsked > 0 || expected["coins"] < offer.Cost) return;
    story.push_back("buy " + offer.ItemId);
    HandOver();
    ++purchasesAsked;
    Fsm().purchaseItem("1", offer.ItemId, offer.VirtualCurrency, offer.Cost);
  }

  /// What a day pays comes from the schedule; a cannon already owned pays its coins instead.
  void ClaimBonus() {
    using enum DailyBonusRewardType;
    const int day = random.Range(0, 9);
    const bool isOwnedBefore = [&] {
      const DailyBonusData* reward = Fsm().m_AllDailyBonusData.GetData(day);
      return reward != nullptr && Store().CheckPropBuy(reward->cannonType);
    }();
    if (!DailyBonusHandler::instance->OnClaim(day)) return;
    story.push_back(fmt::format("claim day {}", day));
    const std::vector<DailyBonusData>& schedule = Fsm().m_AllDailyBonusData.dailyBonusDatas;
    const DailyBonusData* reward = Fsm().m_AllDailyBonusData.GetData(day);
    const DailyBonusData paid = reward != nullptr ? *reward : DailyBonusData{Coin, schedule.back().coins};
    const bool isCannonGiven = paid.rewardType == Combo || (paid.rewardType == Cannon && !isOwnedBefore);
    if (paid.rewardType != Cannon || !isCannonGiven) expected["coins"] += paid.coins;
    if (isCannonGiven) owned.insert(paid.cannonType);
  }

  void EnterMenu() {
    story.push_back("the menu starts");
    Fsm().SyncOfflineData();
    if (!Backend().IsClientLoggedIn() && driver.network->isOn) LogInAgain();
  }

  void LogInAgain() {
    story.push_back("log in");
    AppController::Instance().loginManager->Login();
  }

  /// The inventory of a guest account is carried over to the account played. Here it is the same one, whose balance the
  /// coins were counted from, so nothing may be dropped.
  void CarryOver() {
    if (!HasLoggedIn()) return;
    story.push_back("carry the guest's inventory over");
    UtilityPlayerPrefs::TempFBPlayfabId.Set(Fsm().myPlayfabID);
    Fsm().m_Sync->SetandGetFbtoGuestUserInventoryAndStats();
  }

  void FlipNetwork() {
    driver.network->isOn = !driver.network->isOn || OneIn(3);
    story.push_back(driver.network->isOn ? "network on" : "network off");
    driver.RunFrame();
  }

  /// Any request may reach the backend next, or fail to, and any answer may come back next.
  void MoveTheNetwork() {
    if (Pending().empty()) {
      purchasesAsked = 0;
      return;
    }
    const int index = random.Range(0, static_cast<int>(Pending().size()));
    SimulatedTransport::Exchange& exchange = Pending()[index];
    if (exchange.answer) return Deliver(index);

    if (OneIn(8)) {
      SimulatedTransport::Refuse(exchange);
    } else if (OneIn(10) && exchange.request.operation != "PurchaseItem") {
      // Applied, and its answer lost on the way back.
      driver.transport->Apply(exchange);
      exchange.answer = Failure{"the connection dropped"};
    } else if (OneIn(12)) {
      // A gateway's page, an answer cut short, one of the wrong shape, and a script's error or unreadable result.
      std::vector<const char*> malformed = {"<html>Bad gateway", R"({"code":200,"status":"OK","data":{"Functi)",
                                            R"({"code":200,"status":"OK","data":7})"};
      if (exchange.request.operation == "ExecuteCloudScript") {
        malformed.push_back(R"({"code":200,"data":{"Error":{"Error":"JavascriptException"}}})");
        malformed.push_back(R"({"code":200,"data":{"FunctionResult":{"messageValue":"{\"coins\":\"many\"}"}}})");
      }
      exchange.answer = std::string(malformed.at(random.Range(0, static_cast<int>(malformed.size()))));
    } else {
      driver.transport->Apply(exchange);
    }
    story.push_back("  reaches the backend: " + Label(exchange));
    if (OneIn(2)) Deliver(index);
  }

  static std::string Label(const SimulatedTransport::Exchange& exchange) {
    return fmt::format("{} {:.90} -> {:.130}", exchange.request.operation, exchange.request.body,
                       *exchange.answer ? **exchange.answer : exchange.answer->Error());
  }

  void Deliver(std::size_t index) {
    SimulatedTransport::Exchange& exchange = Pending()[index];
    if (!exchange.answer) driver.transport->Apply(exchange);
    story.push_back("  is answered: " + Label(exchange));
    const CPowerUpItem* offer = exchange.request.operation == "PurchaseItem"
                                    ? Offer(FromJson<PurchaseItemRequest>(exchange.request.body)->ItemId)
                                    : nullptr;
    // Only a whole answer that grants the item tells the game of the purchase.
    if (offer != nullptr && *exchange.answer && (*exchange.answer)->starts_with(R"({"code":200)") &&
        (*exchange.answer)->find(R"("Items":[{)") != std::string::npos) {
      expected["coins"] -= offer->Cost;
      expected[offer->powerUpType == PowerUpType::Kaboom ? "kaboom" : "slowtime"] += std::stoi(offer->RewardAmount);
    }
    driver.transport->Deliver(index);
  }

  /// The sums count a purchase when its answer comes, and one whose answer is lost only once a later balance tells of
  /// it, so the answers to purchases are heard first. All else is lost, the answers to balance scripts and to user-data
  /// writes too.
  void Restart() {
    const auto takesForNothing = [](const SimulatedTransport::Exchange& exchange) {
      return exchange.answer && exchange.request.operation == "PurchaseItem";
    };
    for (auto next = Pending().begin(); (next = std::ranges::find_if(Pending(), takesForNothing)) != Pending().end();) {
      Deliver(next - Pending().begin());
    }
    story.push_back("restart");
    purchasesAsked = 0;
    driver.Restart();
    WaitForTheMenu();
  }

  /// Now and then the backend is silent for so long that the game moves on without it.
  void WaitForTheMenu() {
    const bool isSilent = OneIn(4);
    driver.WaitUntil(
        [&] {
          if (Fsm().CurrentStateEvent() == StateEvents::LOGIN_STATE) Play("wait 0.6\ntap Guest");
          if (!isSilent) MoveTheNetwork();
          return IsInMenuScene();
        },
        "the menu scene");
    driver.RunFrame();
  }

  Random random;
  Counts expected;
  Counts best;
  LevelData reached;
  std::set<int> owned;
  int equipped = 0;
  int purchasesAsked = 0;
  std::vector<std::string> story;
};

TEST_P(SyncModel, NothingIsLostAndNothingCountsTwice) {
  Begin();
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    Step();
    ExpectTheTotals();
  }
  if (!HasFailure()) ExpectTheBackendToAgreeOnceAllIsSent();
  if (HasFailure()) std::cerr << Story() << '\n';
}

/// ORBITRA_MODEL_SEEDS asks for a longer search.
int SeedCount() {
  const char* count = std::getenv("ORBITRA_MODEL_SEEDS");
  return count != nullptr ? std::atoi(count) : 16;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SyncModel, testing::Range(0, SeedCount()));

}  // namespace
}  // namespace orbitra
