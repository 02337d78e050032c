// Plays random sequences of everything that can happen to a player against the real sync and the local backend, and
// compares what the player sees after each step, and what the backend holds in the end, with plain sums.

#include <fmt/format.h>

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
constexpr int kVideoCannon = 1;
constexpr int kScoredLevels = 3;

Counts CountsOf(const CPlayerData& player) {
  return {{"coins", player.m_Coins},
          {"kaboom", player.m_Kaboom},
          {"slowtime", player.m_SlowTime},
          {"continue videos", player.m_RVData.rvl},
          {"cannon videos", player.GetVideoCounter(kVideoCannon)}};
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
        {1, &SyncModel::FlipNetwork},     {1, &SyncModel::LogInAgain}, {1, &SyncModel::Restart}};
    int total = 0;
    for (const auto& action : actions) total += action.first;
    int draw = random.Range(0, total);
    for (const auto& [weight, action] : actions) {
      if ((draw -= weight) < 0) return (this->*action)();
    }
  }

  void ExpectTheTotals() {
    const Counts seen = {{"coins", Store().GetTotalCoin()},
                         {"kaboom", Store().GetTotalKaboom()},
                         {"slowtime", Store().GetTotalSlowtime()},
                         {"continue videos", Fsm().m_playerData.m_RVData.rvl + Store().offLineData.m_RVData.rvl +
                                                 Store().m_InGameData.m_RvData.rvl},
                         {"cannon videos", Store().GetVideoCounter(kVideoCannon)}};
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
  static int CannonCount() { return static_cast<int>(Fsm().m_AllCannonData.cannonItemList.size()); }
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
    ++gains.m_RvData.rvl;
    ++expected["continue videos"];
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

  void ChangeCoins() {
    const int change = DrawChange("coins", 150);
    Fsm().UpdateCurrency(std::abs(change), CurrencyType::Coins, change >= 0 ? "Add" : "Sub");
  }

  void UseOffline() {
    HandOver();
    Store().SetOfflineData(DrawChange("kaboom", 2), Kind::KABOOM);
  }

  void HandleACannon() {
    const int id = random.Range(0, CannonCount());
    if (OneIn(2)) {
      story.push_back("a cannon video");
      Fsm().CountCannonVideo(kVideoCannon);
      ++expected["cannon videos"];
    } else if (owned.insert(id).second) {
      story.push_back(fmt::format("grant cannon {}", id));
      Fsm().GrantCannon(id);
    } else {
      story.push_back(fmt::format("equip cannon {}", id));
      Fsm().setPlayerProps(Fsm().m_AllCannonData.cannonItemList[id]);
      equipped = id;
    }
  }

  static const CPowerUpItem& Offer() { return Fsm().m_AllPowerUpData.ListOfPowerUps.at(0); }

  /// The sums change when the answer comes; until the road is clear the player spends nothing else.
  void BuyAPowerUp() {
    if (purchasesAsked > 0 || expected["coins"] < Offer().Cost) return;
    story.push_back("buy a power-up");
    HandOver();
    ++purchasesAsked;
    Fsm().purchaseItem("1", Offer().ItemId, Offer().VirtualCurrency, Offer().Cost);
  }

  void ClaimBonus() {
    const int before = Store().GetTotalCoin();
    const int day = random.Range(0, 7);
    if (!DailyBonusHandler::instance->OnClaim(day)) return;
    story.push_back(fmt::format("claim day {}", day));
    expected["coins"] += Store().GetTotalCoin() - before;
    const DailyBonusData* reward = Fsm().m_AllDailyBonusData.GetData(day);
    if (reward != nullptr && reward->rewardType >= DailyBonusRewardType::Cannon) owned.insert(reward->cannonType);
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
    } else if (OneIn(12)) {
      exchange.answer = std::string(Mentions(exchange, "ExecuteCloudScript")
                                        ? R"({"code":200,"data":{"Error":{"Error":"JavascriptException"}}})"
                                        : "<html>Bad gateway");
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
    if (Mentions(exchange, "PurchaseItem") && *exchange.answer && (*exchange.answer)->starts_with(R"({"code":200)")) {
      expected["coins"] -= Offer().Cost;
      expected[Offer().powerUpType == PowerUpType::Kaboom ? "kaboom" : "slowtime"] += std::stoi(Offer().RewardAmount);
    }
    driver.transport->Deliver(index);
  }

  /// A change that was applied but never answered may count twice, so those answers are heard first. All else is lost.
  void Restart() {
    const auto countsTwice = [](const SimulatedTransport::Exchange& exchange) {
      const bool isDefaults = Mentions(exchange, "session_counter");
      return exchange.answer && !isDefaults &&
             std::ranges::any_of(
                 std::array{"Currency\"", "Offline", "InGame", "Powerup", "PurchaseItem", "PropData", "RVData"},
                 [&](const char* name) { return Mentions(exchange, name); }) &&
             !exchange.request.operation.starts_with("Login");
    };
    for (auto next = Pending().begin(); (next = std::ranges::find_if(Pending(), countsTwice)) != Pending().end();) {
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
  return count != nullptr ? std::atoi(count) : 8;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SyncModel, testing::Range(0, SeedCount()));

}  // namespace
}  // namespace orbitra
