#include "core/data/CPlayerData.h"

#include <algorithm>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/CompressionHandler.h"
#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/Text.h"
#include "platform/services/BackendRecords.h"

namespace orbitra {
namespace {

int CannonCount() { return static_cast<int>(CGameFSM::Instance().m_AllCannonData.cannonItemList.size()); }

/// A choice that still waits for the backend goes before the stored one.
int ChosenCannon(int stored) {
  const int waiting = UtilityPlayerPrefs::SelectedProp.Get();
  return waiting != UtilityPlayerPrefs::kNoSelectedProp ? waiting : stored;
}

CPropData* PaddedEntry(CPlayerPurchaseData& ownership, int id) {
  ownership.PadTo(CannonCount());
  return ownership.Find(id);
}

bool LacksVideos(const CPlayerPurchaseData& ownership, int id) {
  const CPropData* entry = ownership.Find(id);
  const CCannonItem* cannon = CGameFSM::Instance().m_AllCannonData.Find(id);
  return entry != nullptr && cannon != nullptr && !entry->isBuy && cannon->totalVideo > entry->vCounter;
}

template <class T>
Status Take(Result<T> value, T& field) {
  if (!value) return Failure{value.Error()};
  field = std::move(*value);
  return kOk;
}

Result<std::string> ReadBack(std::string_view wrapper) {
  Result<std::string> text = CompressionHandler::Unseal(wrapper);
  if (text) Log::Info("{}", *text);
  return text;
}

template <class T>
Result<T> ReadBackRecord(std::string_view wrapper) {
  const Result<std::string> text = ReadBack(wrapper);
  if (!text) return Failure{text.Error()};
  return FromJson<T>(*text);
}

/// Older accounts hold their ownership as plain JSON.
Result<CPlayerPurchaseData> ReadOwnership(const std::string& text) {
  Result<CPlayerPurchaseData> ownership = FromJson<CPlayerPurchaseData>(text);
  if (ownership) {
    Log::Info("tempData {}", ownership->m_propData.size());
  } else {
    Log::Info("I am Here ");
  }
  if (!ownership || ownership->m_propData.empty())
    ownership = CompressionHandler::UnsealRecord<CPlayerPurchaseData>(text);
  if (!ownership) return ownership;
  Log::Info("************Purchase Data : {}", ToJson(*ownership));
  ownership->PadTo(CannonCount());
  Log::Info("**********prop data :{}", ownership->m_propData.size());
  return ownership;
}

void TakeNumber(CPlayerData& player, CPlayerData::DataType type, int number) {
  using enum CPlayerData::DataType;
  switch (type) {
    case coins:
      player.m_Coins = number;
      break;
    case TutorialFlag:
      player.m_TutorialFlag = number;
      break;
    case REFlag:
      player.m_ReferalFlag = number;
      break;
    case RECount:
      player.m_RECount = number;
      break;
    case SessionCounter:
      player.m_SessionCounter = number;
      break;
    case kaboom:
      player.m_Kaboom = std::max(number, 0);
      break;
    case slowtime:
      player.m_SlowTime = std::max(number, 0);
      break;
    case NConsecutive:
      GameConstants::nConsecutive = number != 0 ? number : 1;
      break;
    case SelectedProp: {
      // A cannon won offline is not yet in the backend's list, but it is the player's.
      CPlayerPurchaseData ownership = player.m_PurchaseData;
      ownership.Merge(AppController::Instance().userDataHnadler->offLineData.m_PurchaseData);
      const int id = ChosenCannon(number);
      player.m_propID = LacksVideos(ownership, id) ? GameConstants::s_DefaultPropID : id;
      break;
    }
    default:
      break;
  }
}

CPlayerData NewPlayer() {
  const GeneralSettings& settings = CGameFSM::Instance().m_ServerConfigData.generalSettings;
  Log::Info("---------DefaultPropData-----------{}", CannonCount());
  return {.m_Coins = settings.Default_Coin,
          .m_Kaboom = settings.Default_Kaboom,
          .m_SlowTime = settings.Default_Slowtime,
          .m_propID = GameConstants::s_DefaultPropID,
          .m_TutorialFlag = GameConstants::s_DefaultTutorialFlag,
          .m_PurchaseData = CPlayerData::DefaultPurchaseData(),
          .m_SessionCounter = GameConstants::s_DefaulSessionCounter};
}

/// Stands in for a stored record that is there but cannot be read for the moment. A new player's gifts would let the
/// player spend what the backend never gave, so nothing is held that is not known to be there.
CPlayerData UnknownHoldings() {
  CPlayerData player = NewPlayer();
  player.m_Coins = player.m_Kaboom = player.m_SlowTime = 0;
  return player;
}

/// None when the record is missing or damaged; `UnknownHoldings` when it cannot be read for the moment.
std::optional<CPlayerData> StoredRecord(std::string_view name) {
  std::optional<CPlayerData> stored = name == GameConstants::s_LTD_PlayerData
                                          ? CGameFSM::Instance().GameDataManager().GetLTDPlayerData()
                                          : CGameFSM::Instance().GameDataManager().GetOfflinePlayerData();
  if (!stored && SaveJsonFile::CouldNotRead(name)) {
    Log::Alert("The player's record cannot be read, so this run holds only what it gains until the backend tells more");
    return UnknownHoldings();
  }
  return stored;
}

// The record built from a stored one's text, `DecryptedData`, comes down to this: the file layer reads the stored
// record, and of the offline changes only the progress and the tutorial flag are merged in. The totals add the coins,
// power-ups, sessions and videos, which would count twice if the record took them too.
//
// A record saved by an older version with those changes already added in still shows them twice while the player
// stays offline. Nothing in such a file tells it from a record saved since, so no exact correction exists; the next
// login takes the backend's record instead.
void Rebuild(CPlayerData& player, const std::optional<CPlayerData>& stored, const std::optional<OffLineData>& changes) {
  const CPlayerData base = stored ? *stored : NewPlayer();
  player.m_Coins = base.m_Coins;
  // The sub-levels completed on another level mean nothing on this one, so a level that differs brings its own.
  if (!stored || player.m_LevelData.m_Level != base.m_LevelData.m_Level) player.m_LevelData = base.m_LevelData;
  player.m_Kaboom = base.m_Kaboom;
  player.m_SlowTime = base.m_SlowTime;
  player.m_SessionCounter = base.m_SessionCounter;
  player.m_propID = ChosenCannon(base.m_propID);
  player.m_TutorialFlag = base.m_TutorialFlag;
  player.m_PurchaseData = base.m_PurchaseData;
  player.m_PurchaseData.PadTo(CannonCount());
  player.m_RVData = base.m_RVData;

  if (!changes) return;
  Log::Info("There is Offline PlayerData to Add into Player Data");
  Log::Info("{} - 333333 - {}", player.m_Coins, changes->coins);
  player.m_LevelData.Merge(changes->m_LevelData);
  if (changes->TutorialFlag != 0) player.m_TutorialFlag = changes->TutorialFlag;
}

void RecordInGame(const LevelData& progress) {
  UserDataHnadler& store = *AppController::Instance().userDataHnadler;
  store.m_InGameData.UpdateLevelData(progress);
  store.SaveInGameData();
}

}  // namespace

const char* CPlayerData::KeyOf(DataType type) {
  switch (type) {
    case DataType::Id:
      return GameConstants::s_IDKey;
    case DataType::Name:
      return GameConstants::s_NameKey;
    case DataType::coins:
      return GameConstants::s_CoinKey;
    case DataType::level:
      return GameConstants::s_LevelKey;
    case DataType::kaboom:
      return GameConstants::s_KaboomKey;
    case DataType::slowtime:
      return GameConstants::s_SlowTimeKey;
    case DataType::SelectedProp:
      return GameConstants::s_SelectedPropKey;
    case DataType::TutorialFlag:
      return GameConstants::s_TutorialFlag;
    case DataType::PurchaseData:
      return GameConstants::s_PropDataKey;
    case DataType::REFlag:
      return GameConstants::s_ReferalFlag;
    case DataType::RECount:
      return GameConstants::s_RECount;
    case DataType::SessionCounter:
      return GameConstants::s_SessionCounter;
    case DataType::RVData:
      return GameConstants::s_RVDataKey;
    case DataType::DailyBonus:
      return GameConstants::s_DailyBonusClaimStatus;
    case DataType::LastClaimTime:
      return GameConstants::s_lastClaimTime;
    case DataType::NConsecutive:
      return GameConstants::s_NConsecutive;
    default:
      return "";
  }
}

Status CPlayerData::setData(DataType type, const UserDataMap& userData) {
  const auto found = userData.find(KeyOf(type));
  if (type == DataType::None || found == userData.end()) return kOk;
  const std::string& text = found->second.Value;
  switch (type) {
    case DataType::Id:
      m_Id = text;
      return kOk;
    case DataType::Name:
      m_Name = text;
      return kOk;
    case DataType::LastClaimTime:
      lastClaimTime = text;
      return kOk;
    case DataType::level:
      Log::Info("*********m_LevelData************{}", text);
      return Take(FromJson<LevelData>(text), m_LevelData);
    case DataType::PurchaseData:
      return Take(ReadOwnership(text), m_PurchaseData);
    case DataType::RVData:
      return Take(ReadBackRecord<RVData>(text), m_RVData);
    case DataType::DailyBonus:
      return Take(ReadBackRecord<AllDailyBonusStatus>(text), allDailyBonusStatus);
    default:
      break;
  }
  const std::optional<int> number = ParseInt(text);
  if (!number) return Failure{fmt::format("\"{}\" is not a whole number", found->first)};
  TakeNumber(*this, type, *number);
  return kOk;
}

void CPlayerData::setDefaultData() {
  const CGameDataManager& files = CGameFSM::Instance().GameDataManager();
  std::optional<CPlayerData> base = StoredRecord(GameConstants::s_LTD_PlayerData);
  if (!base) {
    Log::Info("check GameConstants.s_OL_PlayerData {}", GameConstants::s_OL_PlayerData);
    const bool isStored = SaveJsonFile::FileExist(GameConstants::s_OL_PlayerData);
    base = StoredRecord(GameConstants::s_OL_PlayerData);
    if (base) Log::Info("File found :::::::::::::::::: {}", GameConstants::s_OL_PlayerData);
    if (isStored && !base) Log::Info("Offline Data is NULL");
  }
  Rebuild(*this, base, files.GetOffLineDataFile());
  // Changes waiting without a record are a player's who has played before, and whose record was lost or set aside.
  if (base || SaveJsonFile::FileExist(GameConstants::s_OfflineData)) return;
  FirebaseManager::instance->LogEventEarnCurrency(CurrencyType::Coins, m_Coins, CurrencyPlacement::coin_free_rewards,
                                                  CurrencySource::free_gift);
}

void CPlayerData::setLTDPlayerData() {
  const CGameDataManager& files = CGameFSM::Instance().GameDataManager();
  const std::optional<OffLineData> changes = files.GetOffLineDataFile();
  std::optional<CPlayerData> base = StoredRecord(GameConstants::s_LTD_PlayerData);
  if (!base && changes) base = StoredRecord(GameConstants::s_OL_PlayerData);
  if (SaveJsonFile::FileExist(GameConstants::s_OfflinePurchaseData)) {
    Log::Info("There is Offline Player purchase Data to Add into Player Data");
  }
  Rebuild(*this, base, changes);
}

void CPlayerData::UpdateSubLevel(int subLevel) {
  m_LevelData.AddSublevel(subLevel);
  RecordInGame(m_LevelData);
}

void CPlayerData::UpdateLevel() {
  ++m_LevelData.m_Level;
  m_LevelData.ClearSublevel();
  // The map's last node only announces levels to come.
  const int nodes = static_cast<int>(CGameFSM::Instance().menuMapLevelList.size());
  if (nodes > 0) m_LevelData.m_Level = std::min(m_LevelData.m_Level, nodes - 1);
  GameConstants::currLevel = m_LevelData.m_Level;
  RecordInGame(m_LevelData);
}

void CPlayerData::SetPropBuyData(CPlayerPurchaseData& ownership, int id) {
  if (CPropData* entry = PaddedEntry(ownership, id)) entry->isBuy = true;
}

void CPlayerData::SetVideoCounter(CPlayerPurchaseData& ownership, int id) {
  if (CPropData* entry = PaddedEntry(ownership, id)) ++entry->vCounter;
}

CPlayerPurchaseData CPlayerData::DefaultPurchaseData() {
  Log::Info("====total cannon from title data======{}", CannonCount());
  CPlayerPurchaseData ownership;
  ownership.PadTo(CannonCount());
  return ownership;
}

CEncryptedData CPlayerData::getEncryptPurchaseData() const {
  return {CompressionHandler::GetEncryptedString(ToJson(m_PurchaseData))};
}

CEncryptedData CPlayerData::getEncryptRVData() const {
  return {CompressionHandler::GetEncryptedString(ToJson(m_RVData))};
}

Result<std::string> CPlayerData::GetDecryptPurchaseData(std::string_view wrapper) { return ReadBack(wrapper); }

Result<std::string> CPlayerData::GetDecryptRVData(std::string_view wrapper) { return ReadBack(wrapper); }

}  // namespace orbitra
