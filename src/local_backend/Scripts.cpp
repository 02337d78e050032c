/*
 * Runs the named scripts that change or report a player's holdings, progress and statistics.
 * RunScript looks the name up, makes a Scripts object for this one call and invokes the chosen
 * method, which reads its arguments through Argument, works on the account and often answers with
 * ReportHoldings. A change id is checked before the method and remembered after it, so a repeated
 * request is not applied twice. A Refusal leaves as a ScriptFailure, and the log lines gathered on
 * the way are handed to the caller.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "local_backend/DigitStrings.h"
#include "local_backend/Operations.h"
#include "local_backend/Refusal.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::local_backend {
namespace {

constexpr double kDaySeconds = 24 * 3600;
constexpr int kMaxLevel = 100'000;
constexpr int kMaxStreakDays = 100'000;
constexpr std::size_t kMaxSublevels = 100;
/// The argument that names a change, sent again while its answer is missing.
constexpr const char* kChangeIdArgument = "ChangeId";
constexpr std::size_t kMaxChangeIdLength = 64;

// These run from 3 to 8 and are the field numbers of the digit strings, so their order is part of
// the format.
enum Field { kCoinsField = 3, kKaboomField, kSlowTimeField, kLevelField, kSessionsField, kTutorialField };
enum PowerUpType { kKaboom = 1, kSlowTime };

struct Score {
  int levelNo = 0;
  int score = 0;
  ORBITRA_RECORD(levelNo, score)
};

// dayIndex counts from 0: index 3 is the fourth day.
struct ClaimedDay {
  int dayIndex = 0;
  ORBITRA_RECORD(dayIndex)
};

struct ClaimedDays {
  std::vector<ClaimedDay> dailyBonusStatuses;
  ORBITRA_RECORD(dailyBonusStatuses)
};

struct Holdings {
  int coins = 0;
  int kaboom = 0;
  int slowtime = 0;
  Progress level;
  ORBITRA_RECORD(coins, kaboom, slowtime, level)
};

struct PlayerStatistics {
  std::string PlayFabId;
  std::vector<StatisticValue> Statistics;
  ORBITRA_RECORD(PlayFabId, Statistics)
};

// The value is text, so JSON put in here is encoded twice and the receiver must parse it a second
// time.
Json Message(const std::string& text) { return {{"messageValue", text}}; }

class Scripts {
 public:
  Scripts(const Context& context, Account& caller, const Json& arguments)
      : context_(context), caller_(caller), arguments_(arguments) {}

  Json ChangeCoins() {
    AddFloored(kCoins, ReadCoinChange(Argument<std::string>("OD")));
    return ReportHoldings();
  }

  Json SyncOfflineData() {
    // "68" lists the unsigned fields, level and tutorial; "3457" the signed ones, coins, both
    // power-ups and sessions. A field left out of the string reads as 0 below, since the map's []
    // inserts it.
    auto fields = ReadFields(Argument<std::string>("OD"), "68", "3457");
    ApplyGains(fields);
    caller_.AddToCount("session_counter", fields[kSessionsField]);
    if (fields[kTutorialField] > 0) caller_.SetData("tutorialFlag", std::to_string(fields[kTutorialField]));
    caller_.SetStatistic("Pic_ID", Argument<int>("PicID"));
    caller_.SetStatistic("PropID", Argument<int>("PID"));
    return ReportHoldings();
  }

  /// The backlog in plain numbers. The flag and the sessions only ever grow.
  Json UpdateOfflineData() {
    const int sessions = Argument<int>("sessionCounter");
    const int tutorialFlag = Argument<int>("tutorialFlag");
    if (sessions < 0 || tutorialFlag < 0) throw Refusal("a count below 0");
    std::map<int, int> fields{{kCoinsField, Argument<int>("coin")},
                              {kKaboomField, Argument<int>("kaboom")},
                              {kSlowTimeField, Argument<int>("slowtime")}};
    ApplyGains(fields);
    caller_.AddToCount("session_counter", sessions);
    if (tutorialFlag > 0) caller_.SetData("tutorialFlag", std::to_string(tutorialFlag));
    return ReportHoldings();
  }

  Json SyncInGameData() {
    auto fields = ReadFields(Argument<std::string>("OtherData"), "126", "345");
    ApplyGains(fields);
    RecordScore();
    caller_.SetStatistic("PropID", Argument<int>("PropId"));
    return ReportHoldings();
  }

  Json UpdatePowerup() {
    const int type = context_.content.FindItem(Argument<std::string>("powerupType")).powerUpType;
    if (type != kKaboom && type != kSlowTime) throw Refusal("the item is no power-up");
    AddFloored(type == kKaboom ? "kaboom" : "slowtime", Argument<int>("Amount"));
    return ReportHoldings();
  }

  Json UpdateScore() {
    // Read for its checks alone: a malformed string throws, and the fields are dropped because the
    // score comes from ScoreData.
    ReadFields(Argument<std::string>("OD"), "12", "");
    RecordScore();
    return ReportHoldings();
  }

  Json UpdatePicture() {
    caller_.SetStatistic("Pic_ID", Argument<int>("PicID"));
    return ReportHoldings();
  }

  /// A social identity is linked to the guest's own account, so there is never anything to carry over.
  Json CarryOverInventory() {
    caller_.RequireOwnId(Argument<std::string>("F_ID"));
    return ReportHoldings();
  }
  Json CarryOverStatistics() {
    caller_.RequireOwnId(Argument<std::string>("GuestPlayFabID"));
    return ReportStatistics();
  }

  // The record is returned as plain JSON, not wrapped as text in messageValue like the holdings.
  Json ReportStatistics() {
    Json result;
    ToJsonValue(PlayerStatistics{caller_.Id(), caller_.Statistics()}, result);
    return result;
  }

  // Reports the streak without storing a claim. A gap under 24 hours since the last claim is the
  // same day, from 24 to under 48 continues the streak, and 48 or more, or no readable time,
  // starts again at 1. With day 4 claimed last, a gap of 10 hours gives 4 with sameDay 1, 30 hours
  // gives 5, and 50 hours gives 1.
  Json DailyBonus() {
    const auto reply = [](int day, bool isSameDay) {
      return Message(DumpJson({{"nConsecutive", day}, {"sameDay", isSameDay ? 1 : 0}}));
    };
    const std::optional<UnixTime> lastClaim = ParseIso8601(caller_.Data("lastClaimTime").value_or(""));
    if (!lastClaim || context_.now - *lastClaim >= 2 * kDaySeconds) return reply(1, false);
    // LastClaimedDay may be 0 when the claim status cannot be read although a claim time exists;
    // the day is then reported as 1.
    if (context_.now - *lastClaim < kDaySeconds) return reply(std::max(LastClaimedDay(), 1), true);
    return reply(LastClaimedDay() + 1, false);
  }

  Json RedeemReferral() {
    auto inviter = Account::ById(context_.database, context_.now, Argument<std::string>("referralCode"));
    // The order matters: AcceptInvitation is not reached for an unknown code or the caller's own,
    // so neither is taken as an invitation. An empty array means no reward.
    if (!inviter || inviter->Id() == caller_.Id() || !caller_.AcceptInvitation(*inviter)) return Json::array();
    inviter->AddToBalance(kReferrals, 1);
    caller_.AddToBalance(kReferrals, 1);
    return Json::array({Json{{"ItemId", "referral_badge"}, {"DisplayName", "Referral badge"}}});
  }

  Json RewardReceiver() {
    caller_.SetData("RECount", std::to_string(Argument<int>("RECount")));
    return ReportHoldings();
  }

  Json DeletePlayer() {
    caller_.Delete();
    return Message("deleted");
  }

  /// The id of a change that is to be applied once; none for a request without one.
  std::optional<std::string> ChangeId() const {
    // Arguments that are no object count as having no change id, and the script then runs without
    // the check for a repeat.
    if (!arguments_.is_object() || !arguments_.contains(kChangeIdArgument)) return std::nullopt;
    auto id = Argument<std::string>(kChangeIdArgument);
    if (id.empty() || id.size() > kMaxChangeIdLength) throw Refusal("the change id is empty or too long");
    return id;
  }

  Json ReportHoldings() const {
    return Message(ToJson(
        Holdings{caller_.Balance(kCoins), caller_.Count("kaboom"), caller_.Count("slowtime"), caller_.Reached()}));
  }

  const std::vector<ScriptLog>& Logs() const { return logs_; }

 private:
  template <class T>
  T Argument(const std::string& name) const {
    // contains is false for a non-object too, so null arguments end in this Refusal.
    if (!arguments_.contains(name)) throw Refusal("no argument " + name);
    return OrRefuse(FromJsonValue<T>(arguments_[name]));
  }

  // Takes the map by non-const reference because [] inserts a 0 for a field that was not reported.
  // LevelData must be present even when there is no new progress.
  void ApplyGains(std::map<int, int>& fields) {
    AddFloored(kCoins, fields[kCoinsField]);
    AddFloored("kaboom", fields[kKaboomField]);
    AddFloored("slowtime", fields[kSlowTimeField]);
    Advance(OrRefuse(FromJson<Progress>(Argument<std::string>("LevelData"))));
  }

  // Merges progress without moving back. From level 5 with sub-levels {1, 2}: level 4 is ignored,
  // level 5 with {2, 3} gives {1, 2, 3}, and level 6 with {1} starts a new list, {1}.
  void Advance(const Progress& given) {
    Progress reached = caller_.Reached();
    if (given.m_Level < reached.m_Level) return;
    if (given.m_Level > reached.m_Level) reached = {given.m_Level};
    for (const int sublevel : given.m_Sublevel) {
      if (std::ranges::count(reached.m_Sublevel, sublevel) == 0) reached.m_Sublevel.push_back(sublevel);
      if (reached.m_Sublevel.size() > kMaxSublevels) throw Refusal("too many sub-levels");
    }
    if (reached.m_Level > kMaxLevel) throw Refusal("no such level");
    caller_.SetData("level", ToJson(reached));
  }

  void RecordScore() {
    const auto result = OrRefuse(FromJson<Score>(Argument<std::string>("ScoreData")));
    // Comes before the level check, so a report without a score passes whatever its level number.
    if (result.score <= 0) return;
    if (result.levelNo < 1 || result.levelNo > kMaxLevel) throw Refusal("no such level");
    caller_.RaiseStatistic("G_L" + std::to_string(result.levelNo), result.score);
  }

  /// Counted from 1; 0 when none is claimed.
  int LastClaimedDay() const {
    const auto text = TextCipher::Unseal(caller_.Data("DailyBonusClaimStatus").value_or(""), context_.content.key);
    const auto claimed = FromJson<ClaimedDays>(text ? *text : "");
    if (!claimed) return 0;
    int last = 0;
    for (const ClaimedDay& day : claimed->dailyBonusStatuses) {
      // Capped before adding 1, so the largest int cannot overflow. A negative index gives 0 or
      // less and leaves last as it was.
      last = std::max(last, std::min(day.dayIndex, kMaxStreakDays) + 1);
    }
    return last;
  }

  /// A holding never goes below 0: a spend larger than what is held takes it to 0. The answer reports the holding as
  /// it is, and its log says what was not taken. The coins "CO" and the counts "kaboom" and "slowtime".
  void AddFloored(const std::string& holding, int amount) {
    const bool isCurrency = holding == kCoins;
    const int held = isCurrency ? caller_.Balance(holding) : caller_.Count(holding);
    // Summed in 64 bits, since two large ints could overflow.
    const std::int64_t wanted = std::int64_t{held} + amount;
    // With 30 held and an amount of -50, wanted is -20, so -30 is applied and 0 is left.
    const int applied = wanted < 0 ? -held : amount;
    if (wanted < 0) {
      logs_.push_back({"Info", fmt::format("{} {} held, {} asked for: it stops at 0", holding, held, amount)});
    }
    if (isCurrency) {
      caller_.AddToBalance(holding, applied);
    } else {
      caller_.AddToCount(holding, applied);
    }
  }

  const Context& context_;
  Account& caller_;
  const Json& arguments_;
  std::vector<ScriptLog> logs_;
};

}  // namespace

Json RunScript(const Context& context, Account& caller, const std::string& name, const Json& arguments,
               std::vector<ScriptLog>& logs) {
  static const std::map<std::string, Json (Scripts::*)()> kScripts = {
      {"updateNewPlayerCurrency", &Scripts::ChangeCoins},
      {"SyncNewOfflineCoins", &Scripts::ChangeCoins},
      {"UpdateNewOfflineData_1", &Scripts::SyncOfflineData},
      {"UpdateOfflineData", &Scripts::UpdateOfflineData},
      {"SyncNewInGameData", &Scripts::SyncInGameData},
      {"UpdatePowerup", &Scripts::UpdatePowerup},
      {"updateNewScore", &Scripts::UpdateScore},
      {"updatePicId", &Scripts::UpdatePicture},
      {"SetFbtoGuestUserInventory", &Scripts::CarryOverInventory},
      {"SetDefultNewFBUserPlayerStats", &Scripts::CarryOverStatistics},
      {"GetAllPlayerStats", &Scripts::ReportStatistics},
      {"DailyBonus", &Scripts::DailyBonus},
      {"RedeemReferral", &Scripts::RedeemReferral},
      {"RedeemReferralReceiverReward_1", &Scripts::RewardReceiver},
      {"DeletePlayer", &Scripts::DeletePlayer}};

  const auto script = kScripts.find(name);
  if (script == kScripts.end()) throw ScriptFailure{"CloudScriptNotFound", "no such script"};
  try {
    Scripts scripts(context, caller, arguments);
    // In the same transaction as the change, so that the change and its id are kept together or not at all.
    const std::optional<std::string> changeId = scripts.ChangeId();
    if (changeId && caller.HasApplied(*changeId)) {
      logs.push_back({"Info", "the change was applied before, and is not applied again"});
      return scripts.ReportHoldings();
    }
    Json result = (scripts.*script->second)();
    // Reached when the script did not throw: a refused change stays unrecorded and may be sent
    // again with the same id.
    if (changeId) caller.RememberApplied(*changeId);
    logs = scripts.Logs();
    return result;
  } catch (const Refusal& refusal) {
    // Other exceptions, a DatabaseError among them, pass through, so a storage fault is not
    // answered as a script error.
    throw ScriptFailure{"JavascriptException", refusal.what()};
  }
}

}  // namespace orbitra::local_backend
