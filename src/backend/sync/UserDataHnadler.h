#pragma once

#include "core/records/DailyBonusData.h"
#include "core/records/InGameData.h"
#include "core/records/OffLineData.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// The offline progress store: everything that the player has gained or spent and the backend has not acknowledged.
/// Each change is on disk before its operation returns. The totals that pages show are the player's record, plus this
/// store, plus the level being played.
class UserDataHnadler final : public Component {
 public:
  enum class OfflineDataType {
    KABOOM,
    COIN,
    SLOWTIME,
    LEVELDATA,
    TUTORIALFLAG,
    REFLAG,
    RECOUNT,
    PURCHASE_DATA,
    SESSION_COUNTER,
    RV_LEVEL_DATA,
    RV_KABOOM_DATA,
    RV_SLOWTIME_DATA,
    RV_COIN_DOUBLE,
    DailyBonus,
  };

  // ---- Totals

  /// Never below 0.
  int GetTotalCoin() const;
  /// With what the equipped cannon still grants in this level. Never below 0.
  int GetTotalKaboom() const;
  int GetTotalSlowtime() const;
  int GetSessionCounter() const;
  int GetVideoCounter(int cannonId) const;
  bool CheckPropBuy(int cannonId) const;
  bool GetREFlag() const;

  // ---- Changes

  /// Spending is a negative value. For `PURCHASE_DATA` the value is the cannon that gets one more video.
  void SetOfflineData(int value, OfflineDataType kind);
  void SetOfflineData(const LevelData& progress);
  /// Keeps the best result of each level.
  void SetOffLineScore(const LevelDetails& result);
  /// Adds a level's gains to the offline records.
  void QueueInGameData(const InGameData& gains);
  /// Queues the gains of the level being played and starts a fresh in-game record.
  void SetOfflineInGameData();
  void ResetIngameData();

  /// Call after every change of `m_InGameData`.
  void SaveInGameData();
  void SaveOfflineUSerInventoryFile() const;
  void SaveDailBonusStatusFile() const;
  void ResetDailyBonusStatusData();

  /// Uploads the waiting scores, if that is possible now.
  static void CheckOfflineScoreData();
  void ScoreUpdate(LevelDetails result);

  // ---- Clearing. Each takes out what the backend has acknowledged, and leaves what has been added since.

  /// The deltas, the tutorial flag and the progress.
  void ResetAllOfflineData(const OffLineData& sent);
  void ResetOffLinePurchaseData(const CPlayerPurchaseData& sent);
  void ResetOfflineRVData(const RVData& sent);
  void RemoveLevel(const LevelDetails& sent);
  void ResetRECount();
  void ResetREFlag();

  OffLineData offLineData;
  OffLineUserInventoryData m_offLineUserInventoryData;
  AllOfflineScoreData offlineScoreData;
  InGameData m_InGameData;
  /// Claims whose write to the backend is not yet confirmed.
  AllDailyBonusStatus allDailyBonusStatus;

 private:
  void OnFirstFrame() override;
  void LoadOfflineRecords();

  void Record(int value, OfflineDataType kind);
  void SaveChanges() const;
  void SaveOfflineDataIfStored() const;
};

}  // namespace orbitra
