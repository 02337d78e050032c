#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/records/CEncryptedData.h"
#include "core/records/CPlayerPurchaseData.h"
#include "core/records/DailyBonusData.h"
#include "core/records/LevelData.h"
#include "core/records/RVData.h"

namespace orbitra {

struct UserDataRecord;

/// The player's record as the backend last had it: the *base*. Level progress and the tutorial flag made offline are
/// merged in, since merging them twice does no harm. Coins, power-ups, sessions and videos gained since are not: they
/// stay in `UserDataHnadler`, whose totals add them once.
struct CPlayerData {
  /// One value of the backend's user data.
  enum class DataType {
    None,
    Id,
    Name,
    coins,
    level,
    kaboom,
    slowtime,
    SelectedProp,
    TutorialFlag,
    PurchaseData,
    REFlag,
    RECount,
    SessionCounter,
    RVData,
    DailyBonus,
    LastClaimTime,
    NConsecutive,
  };

  std::string m_Id;
  std::string m_Name;
  int m_Coins = 0;
  int m_Kaboom = 0;
  int m_SlowTime = 0;
  /// The selected cannon.
  int m_propID = 0;
  int m_TutorialFlag = 0;
  CPlayerPurchaseData m_PurchaseData;
  int m_ReferalFlag = 0;
  int m_RECount = 0;
  int m_SessionCounter = 0;
  LevelData m_LevelData;
  RVData m_RVData;
  AllDailyBonusStatus allDailyBonusStatus;
  std::string lastClaimTime;

  /// The user-data key of a value; empty for `None`.
  static const char* KeyOf(DataType type);
  /// Copies one value. A missing key changes nothing; neither does an unreadable value, which fails. Copy
  /// `PurchaseData` before `SelectedProp`, which is checked against it.
  Status setData(DataType type, const std::map<std::string, UserDataRecord>& userData);

  /// Builds the record from the stored base, or from the server's defaults when there is none.
  void setDefaultData();
  /// The same for a player who has been online: a record made offline counts only while offline changes go with it.
  void setLTDPlayerData();

  /// These two copy the progress into the in-game record and save that.
  void UpdateSubLevel(int subLevel);
  /// Moves on to the next level, as far as the menu's map goes.
  void UpdateLevel();

  bool CheckPropBuy(int id) const { return m_PurchaseData.IsOwned(id); }
  int GetVideoCounter(int id) const { return m_PurchaseData.VideosWatched(id); }
  /// These two first give every cannon of the catalogue an entry, so that one added since can be owned too; any other
  /// id changes nothing.
  void SetPropBuyData(int id) { SetPropBuyData(m_PurchaseData, id); }
  void SetVideoCounter(int id) { SetVideoCounter(m_PurchaseData, id); }
  /// The same in another list, such as the offline store's.
  static void SetPropBuyData(CPlayerPurchaseData& ownership, int id);
  static void SetVideoCounter(CPlayerPurchaseData& ownership, int id);
  /// Nothing owned and nothing watched, for each cannon of the catalogue.
  static CPlayerPurchaseData DefaultPurchaseData();

  CEncryptedData getEncryptPurchaseData() const;
  CEncryptedData getEncryptRVData() const;
  /// The plain JSON in the wrapper of those two, which is logged.
  static Result<std::string> GetDecryptPurchaseData(std::string_view wrapper);
  static Result<std::string> GetDecryptRVData(std::string_view wrapper);

  ORBITRA_RECORD(m_Id, m_Name, m_Coins, m_Kaboom, m_SlowTime, m_propID, m_TutorialFlag, m_PurchaseData, m_ReferalFlag,
                 m_RECount, m_SessionCounter, m_LevelData, m_RVData, allDailyBonusStatus, lastClaimTime)
};

}  // namespace orbitra
