/*
 * Moves game content and the player's records between disk and memory. Downloaded content goes
 * through the cipher into a sealed file for its category; on loading, that copy is parsed into the
 * matching record of CGameFSM, and the built-in text stands in when no usable copy is found. The
 * player's records take a shorter path: each is turned into JSON, stored through SaveJsonFile, and
 * comes back as an optional. The content loaders hand back no record but write straight into the
 * CGameFSM singleton, so a successful load replaces what the game holds there at once.
 */
#include "core/data/CGameDataManager.h"

#include <type_traits>

#include "core/data/CompressionHandler.h"
#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/Assets.h"
#include "platform/storage/ProtectedFile.h"

namespace orbitra {
namespace {

/// Empty for a category that is not content.
std::string CacheFileOf(DataCategories category) {
  // These cases must match those of WithRecordOf. A category named here but not there would have
  // its copy accepted by DecryptedData without filling any record, and the built-in text would
  // then be skipped.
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
// Catches the types without an overload of their own. A new overload has to stand above IsEmpty:
// argument-dependent lookup does not reach into this unnamed namespace, so one declared further
// down would be passed over silently for this one.
bool ListsNothing(const auto&) { return false; }

template <class T>
bool IsEmpty(const T& record) {
  // The comparison catches a text such as {}, which parses into a record equal to T{}.
  // ListsNothing catches the record that has some fields set but lacks its essential list, for
  // example level data with an empty AllLevel.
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
  // With none returned for a hollow player record, CPlayerData::setDefaultData goes on to the next
  // stored record instead of building on defaults.
  return stored;
}

/// Calls `use` with the state machine's record of a content category and the name of its built-in text. False for a
/// category that is not content.
template <class Use>
bool WithRecordOf(DataCategories category, Use&& use) {
  // The records differ in type, so `use` must be generic. It runs before this function returns,
  // which lets DecryptedData's lambda write to a local by reference.
  CGameFSM& fsm = CGameFSM::Instance();
  switch (category) {
    case DataCategories::MenuMap:
      use(fsm.m_MenuMapData, "content/MenuMapData.json");
      return true;
    case DataCategories::Powerup:
      use(fsm.m_AllPowerUpData, "content/PowerUpData.json");
      return true;
    case DataCategories::CannonItem:
      use(fsm.m_AllCannonData, "content/CannonData.json");
      return true;
    case DataCategories::Level:
      use(fsm.m_AllLevelData, "content/LevelData.json");
      return true;
    case DataCategories::version:
      use(fsm.m_VersionData, "content/VersionData.json");
      return true;
    case DataCategories::GameData:
      use(fsm.m_ALLGameData, "content/GameData.json");
      return true;
    case DataCategories::GameMapData:
      use(fsm.m_GameMapData, "content/GameMapData.json");
      return true;
    case DataCategories::ServerConfig:
      use(fsm.m_ServerConfigData, "content/ServerConfig.json");
      return true;
    case DataCategories::BrandData:
      use(fsm.m_AllBrandingData, "content/BrandData.json");
      return true;
    case DataCategories::DailyBonus:
      use(fsm.m_AllDailyBonusData, "content/DailyBonusData.json");
      return true;
    default:
      return false;
  }
}

/// What is built from a category's record follows each load of it.
void AfterReading(DataCategories category) {
  if (category == DataCategories::MenuMap) CGameFSM::Instance().setMenuMapLevelList();
  if (category == DataCategories::BrandData) CGameFSM::Instance().setBrandImages();
}

void TakeBuiltIn(DataCategories category) {
  // The built-in text is the last resort, so it is taken without the emptiness test that a stored
  // copy has to pass. T comes from the record and selects the type to parse.
  const bool isContent =
      WithRecordOf(category, []<class T>(T& record, const char* builtIn) { record = Assets::Load<T>(builtIn); });
  if (isContent) AfterReading(category);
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
  // Decided at compile time: GetLTDPlayerData and GetOfflinePlayerData take the first branch, the
  // other getters the second.
  if constexpr (std::is_same_v<T, CPlayerData>) {
    record = LoadUnlessEmpty<T>(name);
  } else {
    record = SaveJsonFile::LoadProtected<T>(name);
  }
  // The test is on the pointer, not on the text: leaving the label out is what keeps a record out
  // of the log.
  if (record && label != nullptr) Log::Info("{}{}", label, ToJson(*record));
  return record;
}

}  // namespace

CGameDataManager::CGameDataManager() : m_AbuseData(Assets::Load<CAbuseData>("content/AbuseWordData.json")) {
  // The instance constructed last is the one reached through m_Instance.
  m_Instance = this;
}

void CEncryptData::SaveLastDownloadedFile(std::string_view text, DataCategories category) const {
  Log::Info("Category {} Data : {}", EnumName(category), text);
  // EncryptedData is static so that it can be passed as a plain callback, which receives the
  // protected text and writes the file.
  CompressionHandler::GetEncryptedString(text, category, EncryptedData);
}

void CEncryptData::EncryptedData(const std::string& protectedText, DataCategories category) {
  const std::string file = CacheFileOf(category);
  if (file.empty()) return;
  // LoadLastDownloadedFile builds the same path and uses the same key. Both ask for the folder at
  // the time of the call, so a copy is found only while ConnectionTypeFolder gives the folder it
  // was written to.
  ProtectedFile::WriteSealed(SaveJsonFile::ConnectionTypeFolder() / file, ToJson(CEncryptedData{protectedText}),
                             Services::Get().contentKey);
}

bool CDecryptData::LoadLastDownloadedFile(DataCategories category) const {
  const std::string file = CacheFileOf(category);
  return !file.empty() &&
         ProtectedFile::Read(SaveJsonFile::ConnectionTypeFolder() / file, Services::Get().contentKey,
                             [category](const std::string& text) { return DecryptedData(text, category); });
}

Status CDecryptData::DecryptedData(const std::string& text, DataCategories category) {
  Log::Info("Category {} Decrypted Data : {}", EnumName(category), text);
  // Stays kOk for a category that is not content, since the lambda is then never called.
  Status outcome = kOk;
  WithRecordOf(category, [&]<class T>(T& record, const char* /*builtIn*/) {
    // Parsed into a separate value first, so that a failure halfway leaves the record in use
    // untouched.
    Result<T> read = FromJson<T>(text);
    if (!read) {
      outcome = Failure{read.Error()};
    } else if (IsEmpty(*read)) {
      outcome = Failure{"it holds nothing of its own"};
    } else {
      record = std::move(*read);
    }
  });
  // Has to wait until the record is moved in, because the derived lists are built from it.
  if (outcome) AfterReading(category);
  return outcome;
}

void CGameDataManager::SaveLastDownloadedFile(std::string_view text, DataCategories category) const {
  m_EncryptedData.SaveLastDownloadedFile(text, category);
}

void CGameDataManager::LoadLastDownloadedFile(DataCategories category) const {
  // Tested first, so that a stored copy of the power-ups is not read even if one exists.
  if (category == DataCategories::Powerup) return LoadLocalData(category);
  // Whichever source supplies the record also runs AfterReading, so callers need not refresh the
  // derived lists.
  if (!m_DecryptedData.LoadLastDownloadedFile(category)) TakeBuiltIn(category);
}

void CGameDataManager::LoadLocalData(DataCategories category) const {
  if (category == DataCategories::Powerup) TakeBuiltIn(category);
}

// Parses the asset anew at each call and keeps nothing, so a caller that needs the catalogue often
// should hold on to the result.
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

// CPlayerData's Rebuild merges only the level progress and the tutorial flag from this record;
// none means there is nothing to merge.
std::optional<OffLineData> CGameDataManager::GetOffLineDataFile() const {
  return LoadPlayerFile<OffLineData>(GameConstants::s_OfflineData);
}

// Writes the whole ownership record, not a difference, so the change must be made in memory first.
// GrantCannons marks all its new cannons and then calls this once.
void CGameDataManager::SaveOfflinePurchaseProp(const CPlayerPurchaseData& ownership) const {
  SavePlayerFile(GameConstants::s_OfflinePurchaseData, ownership, "SaveOfflinePurchaseDataFile : ");
}

std::optional<CPlayerPurchaseData> CGameDataManager::GetOffLinePurchaseDataFile() const {
  return LoadPlayerFile<CPlayerPurchaseData>(GameConstants::s_OfflinePurchaseData, "");
}

void CGameDataManager::SaveLTDPlayerData(const CPlayerData& player) const {
  SavePlayerFile(GameConstants::s_LTD_PlayerData, player);
}

// None does not tell a missing file from one that cannot be read for the moment. StoredRecord in
// CPlayerData.cpp asks SaveJsonFile::CouldNotRead about the same name to tell them apart.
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
  // The same constant is the user data key of DataType::DailyBonus in CPlayerData::KeyOf, so
  // changing it would alter both the local file name and the backend key.
  SavePlayerFile(GameConstants::s_DailyBonusClaimStatus, claims, "SaveDailyBonusStatusDataFile : ");
}

std::optional<AllDailyBonusStatus> CGameDataManager::GetDailyBonusStatusData() const {
  return LoadPlayerFile<AllDailyBonusStatus>(GameConstants::s_DailyBonusClaimStatus,
                                             "<color=red>GetDailyBonusStatusData : </color>");
}

void CGameDataManager::SaveOfflinePlayerData(const CPlayerData& player) const {
  SavePlayerFile(GameConstants::s_OL_PlayerData, player, "SaveOfflinePlayerData : ");
}

// The second choice after GetLTDPlayerData. Both files hold a CPlayerData, so only the name keeps
// them apart.
std::optional<CPlayerData> CGameDataManager::GetOfflinePlayerData() const {
  return LoadPlayerFile<CPlayerData>(GameConstants::s_OL_PlayerData, "");
}

void CGameDataManager::SaveOfflineScoreData(const AllOfflineScoreData& scores) const {
  SavePlayerFile(GameConstants::s_OfflineScoreData, scores, "Save Offline Score Data : ");
}

// Scores that equal the defaults still come back as a record, because the emptiness test applies
// to CPlayerData alone.
std::optional<AllOfflineScoreData> CGameDataManager::GetOfflineScoreData() const {
  return LoadPlayerFile<AllOfflineScoreData>(GameConstants::s_OfflineScoreData, "");
}

}  // namespace orbitra
