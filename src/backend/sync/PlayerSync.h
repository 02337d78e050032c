#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CPlayerData.h"
#include "core/records/InGameData.h"
#include "core/records/OffLineData.h"
#include "platform/scene/Component.h"
#include "platform/services/BackendRecords.h"

namespace orbitra {

class UserDataHnadler;
struct CUserInventoryResponse;

/// Carries what waits in the offline store to the backend. Three rules keep every coin:
///
/// - A change is in the store, and on disk, before anything is sent, online too. A failure or a kill needs no repair.
/// - An answer takes out of the store exactly what its request carried, and puts it into the player's record.
/// - Requests that could overtake each other are never under way together: there is one lane for all that change a
///   balance, one for each user-data value and one for scores. What is asked for meanwhile follows the answer.
///
/// Nothing is retried by itself: what failed waits for the next replay. A balance request carries an id of its own and
/// is on disk, as it will be sent, before it goes out: until it is answered it is sent again first, just as it was, so
/// a backend that remembers the ids it has applied counts it once however its answer was lost. One that does not know
/// of the ids applies it again. A request that cannot be kept on disk is not sent, since its answer could not be
/// either.
///
/// The video counters and the owned cannons are written whole, the record's value with the store's delta folded in,
/// and a repeat is harmless while the record lacks the delta. Only a login makes the record the backend's, and that
/// may already hold a delta whose answer was lost. So each such write is on disk, with the value sent and the delta
/// it carries, until it is answered; a login that finds the backend holding that very value takes the delta out of the
/// store before anything is sent again.
class PlayerSync final : public Component {
 public:
  using DataType = CPlayerData::DataType;

  /// What this run knows of the backend's account. Changes are sent only to one that is `Ready`: any write would make
  /// an account without its defaults look like a known player's.
  enum class Account { Unknown, AwaitingDefaults, Ready };

  Account GetAccount() const { return account_; }
  /// Starts afresh; the answers still to come are not heard.
  void OpenAccount(Account account);
  bool CanSend() const;
  /// `CanSend` but for the network: a request then fails in the call layer, which logs it.
  bool CanWriteOffline() const;

  /// Sends everything that waits, a change whose answer was lost first.
  void Replay();
  /// Saves the player's record as the last synchronised one, and its coins as the last balance seen.
  void SaveRecord() const;

  // ---- Balances: BalanceLane.cpp. Each of these sends a change that the store already holds.

  static constexpr const char* kCurrencyScript = "updateNewPlayerCurrency";

  /// A coin change just made, through `kCurrencyScript`.
  void SendCoins(int change);
  /// Coins gained offline that the backend's balance lacks, through "SyncNewOfflineCoins": `amount` is not negative,
  /// `addOrSub` gives the sign. Only coins are kept offline, so another currency sends nothing.
  void SyncOfflineCoins(const std::string& currency, int amount, std::string_view addOrSub);
  /// A second one asked for while one is under way rides with the next backlog instead, which keeps the total.
  void SendPowerUp(const std::string& itemId, const OffLineData& change, int amount);
  void SendLevel(const InGameData& gains);
  /// All the deltas and the progress in the store, as one request.
  void SendBacklog();
  /// The same, as the plain numbers of "UpdateOfflineData". Both end in the state machine's
  /// `UpdateUserOfflineDataSuccess` or `UpdateUserOfflineDataFailure`.
  void SendOfflineData();
  /// Takes an answered change into the player's record and out of the store: exactly what was sent, with the balances
  /// that the reply reports.
  void Settle(OffLineData change, const CUserInventoryResponse& reply);
  /// A purchase is not stored: one that cannot be made now is not made.
  void Purchase(PurchaseItemRequest request);
  /// False for the answer to a purchase of an account since closed.
  bool EndPurchase();
  /// Once a purchase is answered.
  void ForgetPurchase();
  /// For the coin balance that the backend reports once nothing of this game's is on its way to it. A purchase whose
  /// answer never came was made if the balance is the one it was made from less its price; its power-ups are given
  /// then. Any other balance tells nothing, and the purchase is forgotten, as one that was not made.
  void SettlePurchase(int coins);
  void ContinueBalances();
  /// Sends the unsent coins if the backend's balance is the one that they were counted from, and drops them if not.
  /// With a change in flight it is that change that goes, and its answer that brings the balance.
  void ReconcileCoins();
  /// For a login's holdings, which may or may not hold the change in flight: until that change is answered, the
  /// record keeps the holdings of the last answer, which the store's changes are counted from. Without one, they tell
  /// of a purchase whose answer was lost.
  void KeepSettledHoldings();
  /// Carries a guest's holdings over to this account, then reconciles the coins.
  void SetandGetFbtoGuestUserInventoryAndStats();

  // ---- User data: WriteLanes.cpp

  /// Writes the value as it stands when its turn comes.
  void Write(DataType type);
  void OnWritten(DataType type);
  void OnWriteFailed(DataType type);
  /// Sends the daily-bonus claim that waits in the store, and runs `then` once its answer has come, whatever it says.
  /// False, with `then` not kept, when no claim waits or none can go out.
  bool SendWaitingClaim(std::function<void()> then);
  /// For a login's user data, which the player's record has just taken: a write whose answer was lost and whose value
  /// the backend holds was applied, and its delta leaves the store as the record is saved. The writes kept are
  /// forgotten either way.
  void SettleAppliedWrites(const UserDataMap& userData);

  // ---- Scores: ScoreLane.cpp

  /// One level after the other, until the list is empty or an upload fails.
  void UploadScores();

 private:
  /// A balance request that has gone out, or is about to, with what its answer takes out of the store.
  struct ChangeInFlight {
    std::string FunctionName;
    /// The argument object as sent, its id among them.
    std::string FunctionParameter;
    OffLineData sent;
    LevelDetails score;
    ORBITRA_RECORD(FunctionName, FunctionParameter, sent, score)
  };

  /// A write of a value with a delta folded in, kept until its answer comes.
  struct WriteInFlight {
    std::string account;
    std::string key;
    /// The value text as sent.
    std::string value;
    /// The delta folded into it, which its answer takes out of the store.
    OffLineData carried;
    ORBITRA_RECORD(account, key, value, carried)
  };
  /// Every write of this kind whose answer has not come: an earlier one may have been applied where a later one was
  /// not.
  struct WritesInFlight {
    std::vector<WriteInFlight> writes;
    ORBITRA_RECORD(writes)
  };

  /// A purchase that has gone out, with the coin balance that it was made from.
  struct PurchaseInFlight {
    std::string account;
    PurchaseItemRequest request;
    int coinsBefore = 0;
    ORBITRA_RECORD(account, request, coinsBefore)
  };

  struct Lanes {
    /// Owns the callbacks of the scripts under way.
    CallbackOwner requests;
    bool isBalanceBusy = false;
    bool isBacklogWanted = false;
    bool isCarryOverWanted = false;
    std::deque<PurchaseItemRequest> purchases;

    std::set<DataType> writing;
    std::set<DataType> unwritten;
    /// What the writes under way carry.
    OffLineData written;
    int writtenCannon = 0;
    /// What waits for the answer to the daily-bonus claim under way.
    std::vector<std::function<void()>> afterClaim;

    bool isUploadingScore = false;
  };

  static CPlayerData& Player();
  static UserDataHnadler& Store();

  void OnEnable() override;
  void OnDisable() override { StopListening(); }
  void OnAllPlayfabDataLoaded();

  /// Runs a script of the sync, owned by the lanes. A reply that reports no holdings fails like a refused call.
  void RunSyncScript(const ExecuteCloudScriptRequest& request,
                     std::function<void(const CUserInventoryResponse&)> onReply,
                     std::function<void(const BackendError&)> onFailure);
  /// `CanSend`, saying so in the log when there is no login.
  bool MaySend() const;
  /// True when a balance request may go out now; otherwise the backlog is sent once it may.
  bool ClaimBalanceLane();
  /// A balance request on the claimed lane, which carries `sent` to the backend; `score` rides with a level's gains.
  /// The lane is freed once `onReply` or `onFailure` has run. Not sent, and the lane freed at once, when it cannot be
  /// kept on disk first.
  void SendChange(ExecuteCloudScriptRequest request, const OffLineData& sent,
                  std::function<void(const CUserInventoryResponse&)> onReply,
                  std::function<void(const BackendError&)> onFailure, const LevelDetails& score = {});
  /// The request whose answer has not come, read from disk once a run.
  std::optional<ChangeInFlight>& InFlight();
  /// False when the store's last save failed: the disk then holds less than this run does, and an answer could not
  /// take out there what it takes out here.
  static bool IsStoreOnDisk();
  /// Saves the request before it is sent; false when it could not be saved, or the store's last save failed.
  bool KeepInFlight(const ChangeInFlight& change);
  void SendInFlight(const ChangeInFlight& change, std::function<void(const CUserInventoryResponse&)> onReply,
                    std::function<void(const BackendError&)> onFailure);
  /// Sends the request whose answer was lost again, as it was. Its answer settles what it carried.
  void ResendInFlight();
  void EndBalanceRequest(bool isAnswered);
  /// The purchase whose answer has not come, read from disk once a run.
  std::optional<PurchaseInFlight>& PurchaseKept();
  bool HasBacklog() const;

  // The answers to each balance script.
  void OnCloudAddVirtualCurrencySuccess(const OffLineData& sent, const CUserInventoryResponse& reply);
  void SyncOfflineCoinsSuccess(const OffLineData& sent, const CUserInventoryResponse& reply);
  void UpdateUserPowerUpDataSuccess(const OffLineData& sent, const CUserInventoryResponse& reply);
  static void UpdateUserPowerUpDataFailure(const BackendError& error);
  void SyncIngameDataSuccess(const OffLineData& sent, const LevelDetails& score, const CUserInventoryResponse& reply);
  void OnGetUserInventorySuccess(const CUserInventoryResponse& reply);
  static void OnChangeFailed(const BackendError& error);

  // The steps of the replay that write user data.
  void UpdateOffRVData();
  void UpdateOfflinePurchaseData();
  void UpdateOfflineRECount();
  /// Writes a value unless its write is under way.
  void Resume(DataType type);

  void StartWrite(DataType type);
  /// Sends a value with a delta folded in once it is kept on disk, and does not send it when it cannot be.
  void SendFolded(DataType type, const std::string& value, const OffLineData& carried);
  /// The writes kept on disk, read from there once a run.
  WritesInFlight& KeptWrites();
  /// Saves them, or deletes the file when there are none; false when they could not be saved.
  bool KeepWrites(WritesInFlight writes);
  /// Forgets the kept writes of `key`, once one of them is answered.
  void ForgetWrites(const std::string& key);
  void SettleWrite(DataType type);
  void EndWrite(DataType type);

  void OnScoreUploaded(const LevelDetails& result);
  /// The list keeps the score for the next replay.
  void UpdateScoreFailed(const BackendError& error);
  /// Moves an acknowledged score from the offline list to the statistics.
  static void SettleScore(const LevelDetails& result);

  Account account_ = Account::Unknown;
  std::unique_ptr<Lanes> lanes_ = std::make_unique<Lanes>();
  /// Kept across logins: it is on the backend, or on its way there, whichever account is open.
  std::optional<ChangeInFlight> inFlight_;
  bool isInFlightRead_ = false;
  std::optional<WritesInFlight> keptWrites_;
  std::optional<std::optional<PurchaseInFlight>> keptPurchase_;
};

}  // namespace orbitra
