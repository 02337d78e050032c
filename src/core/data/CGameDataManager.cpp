#include "core/data/CGameDataManager.h"

#include <type_traits>

#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

/// Empty for a category that is not content.
std::string CacheFileOf(DataCategories category) {
  switch (category) {
    case DataCategories::MenuMap:
      return GameConstants::s_LTD_MenuMapData;
    case DataCategories::Powerup:
      return GameConstants::s_LTD_PowerUpData;
    case DataCategories::CannonItem:
      return GameConstants::s_LTD_CannonData;
    case DataCategories::Level:
      return GameConstants::s_LTD_LevelData;
    case DataCategories::version:
      return GameConstants::s_LTD_VersionData;
    case DataCategories::GameData:
      return GameConstants::s_LTD_GameData;
    case DataCategories::GameMapData:
      return GameConstants::s_LTD_GameMapData;
    case DataCategories::ServerConfig:
      return GameConstants::s_LTD_ServerConfig;
    case DataCategories::BrandData:
      return GameConstants::s_LTD_BrandData;
    case DataCategories::DailyBonus:
      return GameConstants::s_LTD_DailyBonusData;
    default:
      return "";
  }
}

// Any JSON object reads as a record, absent keys keeping their defaults. Content that holds nothing of its own, or
// leaves out what the game cannot run without, would put zeros in place of the built-in values.
bool ListsNothing(const AllLevelData& levels) { return levels.AllLevel.empty(); }
bool ListsNothing(const CCannonItemStore& cannons) { return cannons.cannonItemList.empty(); }
bool ListsNothing(const CMenuMapData& map) { return map.m_MenuMapData.empty(); }
bool ListsNothing(const CGameEnvirnments& scenery) { return scenery.m_GameMapDataList.empty(); }
bool ListsNothing(const auto&) { return false; }

template <class T>
bool IsEmpty(const T& record) {
  return ListsNothing(record) || ToJson(record) == ToJson(T{});
}

/// A file that holds nothing of its own is set aside and reads as none.
template <class T>
std::optional<T> LoadUnlessEmpty(std::string_view file) {
  std::optional<T> stored = SaveJsonFile::LoadProtected<T>(file);
  if (stored && IsEmpty(*stored)) {
    SaveJsonFile::SetAside(file, "it holds nothing of its own");
    stored.reset();
  }
  return stored;
}

template <class T>
void LoadContent(DataCategories category, std::string_view builtIn, T& record) {
  std::optional<T> stored = LoadUnlessEmpty<T>(CacheFileOf(category));
  if (stored) Log::Info("Category {} Decrypted Data : {}", EnumName(category), ToJson(*stored));
  record = stored ? std::move(*stored) : Assets::Load<T>(builtIn);
}

/// The record is logged after `label`, if there is one.
template <class T>
void SavePlayerFile(std::string_view name, const T& record, const char* label = nullptr) {
  const std::string json = ToJson(record);
  if (label != nullptr) Log::Info("{}{}", label, json);
  SaveJsonFile::SaveProtected(name, json);
}

template <class T>
std::optional<T> LoadPlayerFile(std::string_view name, const char* label = nullptr) {
  // A player's record always holds the ownership of the cannons. Taken for one, a file with nothing of its own would
  // leave the player without power-ups. Another file may well hold nothing but defaults.
  std::optional<T> record;
  if constexpr (std::is_same_v<T, CPlayerData>) {
    record = LoadUnlessEmpty<T>(name);
  } else {
    record = SaveJsonFile::LoadProtected<T>(name);
  }
  if (record && label != nullptr) Log::Info("{}{}", label, ToJson(*record));
  return record;
}

}  // namespace

CGameDataManager::CGameDataManager() : m_AbuseData(Assets::Load<CAbuseData>("content/AbuseWordData.json")) {
  m_Instance = this;
}

void CGameDataManager::SaveLastDownloadedFile(std::string_view text, DataCategories category) const {
  Log::Info("Category {} Data : {}", EnumName(category), text);
  if (const std::string file = CacheFileOf(category); !file.empty()) SaveJsonFile::SaveProtected(file, text);
}

void CGameDataManager::LoadLastDownloadedFile(DataCategories category) const {
  CGameFSM& fsm = CGameFSM::Instance();
  switch (category) {
    case DataCategories::MenuMap:
      LoadContent(category, "content/MenuMapData.json", fsm.m_MenuMapData);
      return fsm.setMenuMapLevelList();
    case DataCategories::BrandData:
      LoadContent(category, "content/BrandData.json", fsm.m_AllBrandingData);
      return fsm.setBrandImages();
    case DataCategories::Powerup:
      fsm.m_AllPowerUpData = Assets::Load<CPoweUpItemStore>("content/PowerUpData.json");
      return;
    case DataCategories::CannonItem:
      return LoadContent(category, "content/CannonData.json", fsm.m_AllCannonData);
    case DataCategories::Level:
      return LoadContent(category, "content/LevelData.json", fsm.m_AllLevelData);
    case DataCategories::version:
      return LoadContent(category, "content/VersionData.json", fsm.m_VersionData);
    case DataCategories::GameData:
      return LoadContent(category, "content/GameData.json", fsm.m_ALLGameData);
    case DataCategories::GameMapData:
      return LoadContent(category, "content/GameMapData.json", fsm.m_GameMapData);
    case DataCategories::ServerConfig:
      return LoadContent(category, "content/ServerConfig.json", fsm.m_ServerConfigData);
    case DataCategories::DailyBonus:
      return LoadContent(category, "content/DailyBonusData.json", fsm.m_AllDailyBonusData);
    default:
      return;
  }
}

GetCatalogItemsResult CGameDataManager::CatlogItemData() const {
  return Assets::Load<GetCatalogItemsResult>("content/CatlogItemData.json");
}

void CGameDataManager::SaveOfflineUserInventoryFile(const OffLineUserInventoryData& account) const {
  SavePlayerFile(GameConstants::s_OfflineUserInventoryData, account, " SaveOfflineUserInventoryFile : ");
}

std::optional<OffLineUserInventoryData> CGameDataManager::GetOffLineUserInventoryData() const {
  return LoadPlayerFile<OffLineUserInventoryData>(GameConstants::s_OfflineUserInventoryData);
}

void CGameDataManager::SaveOfflineDataFile(const OffLineData& changes) const {
  SavePlayerFile(GameConstants::s_OfflineData, changes, "SaveOfflineDataFile : ");
}

std::optional<OffLineData> CGameDataManager::GetOffLineDataFile() const {
  return LoadPlayerFile<OffLineData>(GameConstants::s_OfflineData);
}

void CGameDataManager::SaveOfflinePurchaseProp(const CPlayerPurchaseData& ownership) const {
  SavePlayerFile(GameConstants::s_OfflinePurchaseData, ownership, "SaveOfflinePurchaseDataFile : ");
}

std::optional<CPlayerPurchaseData> CGameDataManager::GetOffLinePurchaseDataFile() const {
  return LoadPlayerFile<CPlayerPurchaseData>(GameConstants::s_OfflinePurchaseData, "");
}

void CGameDataManager::SaveLTDPlayerData(const CPlayerData& player) const {
  SavePlayerFile(GameConstants::s_LTD_PlayerData, player);
}

std::optional<CPlayerData> CGameDataManager::GetLTDPlayerData() const {
  return LoadPlayerFile<CPlayerData>(GameConstants::s_LTD_PlayerData, "<color=red>GetLTDPlayerData : </color>");
}

void CGameDataManager::SaveInGameDataData(const InGameData& gains) const {
  SavePlayerFile(GameConstants::s_InGameData, gains);
}

std::optional<InGameData> CGameDataManager::GetInGameDataData() const {
  return LoadPlayerFile<InGameData>(GameConstants::s_InGameData, "<color=red>GetInGameDataData : </color>");
}

void CGameDataManager::SaveDailyBonusStatusData(const AllDailyBonusStatus& claims) const {
  SavePlayerFile(GameConstants::s_DailyBonusClaimStatus, claims, "SaveDailyBonusStatusDataFile : ");
}

std::optional<AllDailyBonusStatus> CGameDataManager::GetDailyBonusStatusData() const {
  return LoadPlayerFile<AllDailyBonusStatus>(GameConstants::s_DailyBonusClaimStatus,
                                             "<color=red>GetDailyBonusStatusData : </color>");
}

void CGameDataManager::SaveOfflinePlayerData(const CPlayerData& player) const {
  SavePlayerFile(GameConstants::s_OL_PlayerData, player, "SaveOfflinePlayerData : ");
}

std::optional<CPlayerData> CGameDataManager::GetOfflinePlayerData() const {
  return LoadPlayerFile<CPlayerData>(GameConstants::s_OL_PlayerData, "");
}

void CGameDataManager::SaveOfflineScoreData(const AllOfflineScoreData& scores) const {
  SavePlayerFile(GameConstants::s_OfflineScoreData, scores, "Save Offline Score Data : ");
}

std::optional<AllOfflineScoreData> CGameDataManager::GetOfflineScoreData() const {
  return LoadPlayerFile<AllOfflineScoreData>(GameConstants::s_OfflineScoreData, "");
}

}  // namespace orbitra
