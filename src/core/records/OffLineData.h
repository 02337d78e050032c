#pragma once

#include <vector>

#include "core/records/CPlayerPurchaseData.h"
#include "core/records/LevelData.h"
#include "core/records/RVData.h"

namespace orbitra {

/// The changes that the backend has not acknowledged yet. Counts are signed deltas; flags, `RECount` and the level
/// progress are copies.
struct OffLineData {
  int coins = 0;
  int kaboom = 0;
  int slowtime = 0;
  int TutorialFlag = 0;
  /// Empty, or one entry for each cannon of the catalogue.
  CPlayerPurchaseData m_PurchaseData;
  int sessionCounter = 0;
  LevelData m_LevelData;
  RVData m_RVData;
  int RECount = 0;
  int m_ReferalFlag = 0;
  /// The number of the last in-game record queued here (`InGameData::m_Run`). Never sent.
  int m_QueuedRun = 0;

  /// These two first give every cannon of the catalogue an entry; any other id changes nothing.
  void SetVideoCounter(int id);
  void SetPropBuyData(int id);
  bool CheckPropBuy(int id) const { return m_PurchaseData.IsOwned(id); }
  int GetVideoCounter(int id) const { return m_PurchaseData.VideosWatched(id); }
  void SetRVVideoCounter(RVType kind, int count) { m_RVData.Add(kind, count); }

  bool operator==(const OffLineData&) const = default;
  ORBITRA_RECORD(coins, kaboom, slowtime, TutorialFlag, m_PurchaseData, sessionCounter, m_LevelData, m_RVData, RECount,
                 m_ReferalFlag, m_QueuedRun)
};

/// The offline coin account.
struct OffLineUserInventoryData {
  /// The backend's balance as last seen.
  int LTD_Coins = 0;
  /// The change since, not yet applied to that balance.
  int coins = 0;

  ORBITRA_RECORD(LTD_Coins, coins)
};

struct OfflineScoreData {
  /// At most one entry a level.
  std::vector<LevelDetails> levelDetailsList;

  ORBITRA_RECORD(levelDetailsList)
};

/// The best results that wait for upload.
struct AllOfflineScoreData {
  OfflineScoreData m_ScoreData;

  ORBITRA_RECORD(m_ScoreData)
};

}  // namespace orbitra
