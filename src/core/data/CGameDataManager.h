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

/// Carries downloaded content through the cipher into its stored copy.
class CEncryptData {
 public:
  void SaveLastDownloadedFile(std::string_view text, DataCategories category) const;
  /// Stores the protected text of a content category, in its wrapper, as that category's copy. Any other category is
  /// ignored.
  static void EncryptedData(const std::string& protectedText, DataCategories category);
};

/// Carries the stored copy of a content category into the state machine.
class CDecryptData {
 public:
  /// False when there is no copy, or none that holds the category's record; a damaged one is set aside. The file
  /// layer reads the copy back itself, so that it can set aside the file that the text came from.
  bool LoadLastDownloadedFile(DataCategories category) const;
  /// Takes a content category's text as its record, then brings what depends on that record up to date. Fails, and
  /// changes nothing, when the text is not such a record or holds nothing of its own.
  static Status DecryptedData(const std::string& text, DataCategories category);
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
  /// The built-in text of the power-ups, which never come from a stored copy. Other categories are left as they are.
  void LoadLocalData(DataCategories category) const;
  /// The backend's item catalogue as it ships with the game.
  GetCatalogItemsResult CatlogItemData() const;

  CAbuseData m_AbuseData;
  CEncryptData m_EncryptedData;
  CDecryptData m_DecryptedData;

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
