#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CPlayerData.h"
#include "core/records/InGameData.h"
#include "core/records/OffLineData.h"
#include "platform/scene/Component.h"
#include "platform/services/BackendRecords.h"

namespace orbitra {

/// Words that a player's name may not be.
struct CAbuseData {
  std::vector<std::string> data;

  ORBITRA_RECORD(data)
};

/// The local data store: the built-in content, the protected copies of downloaded content, and the player's files.
/// A file that is missing or damaged reads as none.
class CGameDataManager final : public Component {
 public:
  static inline Ref<CGameDataManager> m_Instance;

  CGameDataManager();

  // ---- Content

  /// Keeps the JSON of downloaded content for later starts.
  void SaveLastDownloadedFile(std::string_view text, DataCategories category) const;
  /// Loads one category into the state machine, from its stored copy or else from the built-in text.
  void LoadLastDownloadedFile(DataCategories category) const;
  /// The backend's item catalogue as it ships with the game.
  GetCatalogItemsResult CatlogItemData() const;

  CAbuseData m_AbuseData;

  // ---- The player's files

  void SaveOfflineUserInventoryFile(const OffLineUserInventoryData& account) const;
  std::optional<OffLineUserInventoryData> GetOffLineUserInventoryData() const;
  void SaveOfflineDataFile(const OffLineData& changes) const;
  std::optional<OffLineData> GetOffLineDataFile() const;
  void SaveOfflinePurchaseProp(const CPlayerPurchaseData& ownership) const;
  std::optional<CPlayerPurchaseData> GetOffLinePurchaseDataFile() const;
  void SaveLTDPlayerData(const CPlayerData& player) const;
  std::optional<CPlayerData> GetLTDPlayerData() const;
  void SaveInGameDataData(const InGameData& gains) const;
  std::optional<InGameData> GetInGameDataData() const;
  void SaveDailyBonusStatusData(const AllDailyBonusStatus& claims) const;
  std::optional<AllDailyBonusStatus> GetDailyBonusStatusData() const;
  void SaveOfflinePlayerData(const CPlayerData& player) const;
  std::optional<CPlayerData> GetOfflinePlayerData() const;
  void SaveOfflineScoreData(const AllOfflineScoreData& scores) const;
  std::optional<AllOfflineScoreData> GetOfflineScoreData() const;

  // ---- The digit strings in which changes travel to the backend's scripts (DigitStrings.cpp)

  static std::string GetEncryptInGameData(const InGameData& gains);
  static std::string GetEncryptOfflineData(const OffLineData& changes);
  static std::string GetEncryptedScoreData(const LevelDetails& result);
  static std::string GetEncryptedCurrencyData(std::string_view currencyCode, int amount, std::string_view addOrSub);
  /// The numbers 1 to `max` in a random order.
  static std::vector<int> GetUniqueRandomNo(int max);
};

}  // namespace orbitra
