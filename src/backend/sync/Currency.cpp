#include "backend/calls/BackendAccess.h"
#include "backend/sync/PlayerSync.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/services/AppController.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace orbitra {
namespace {

using Kind = UserDataHnadler::OfflineDataType;

}  // namespace

void CGameFSM::UpdateCurrency(int amount, CurrencyType kind, std::string_view addOrSub) {
  if (kind == CurrencyType::Coins) AddOrSubUserVirtualCurrency(m_VersionData.CoinCode, amount, addOrSub);
}

void CGameFSM::AddOrSubUserVirtualCurrency(const std::string& currency, int amount, std::string_view addOrSub) {
  Log::Info("***AddOrSubUserVirtualCurrency*****{}  --- {}", currency, amount);
  if (currency == m_VersionData.CoinCode) {
    const int change = GameConstants::SignedChange(amount, addOrSub);
    m_APPController->userDataHnadler->SetOfflineData(change, Kind::COIN);
    if (Utility::IsInternetAvailable(false)) m_Sync->SendCoins(change);
  } else if (RequireLogin()) {
    // Another currency is not held in the store, so nothing waits for its reply. The coin balance in it could be one
    // from before a coin change still on its way, and taking it would lose that change.
    const std::string digits = CGameDataManager::GetEncryptedCurrencyData(currency, amount, addOrSub);
    Backend().ExecuteCloudScript({PlayerSync::kCurrencyScript, ToJson(TextMap{{"OD", digits}})}, {}, {});
  }
}

void CGameFSM::purchaseItem(const std::string& catalogVersion, const std::string& itemId, const std::string& currency,
                            int price) {
  m_Sync->Purchase({catalogVersion, itemId, currency, price});
}

void CGameFSM::PurchaseItemSuccess(const PurchaseSucessData& request) {
  if (!m_Sync->EndPurchase()) return;
  const CPowerUpItem* item = PowerUpOnSale(request.ItemId);
  const int amount = item != nullptr ? ParseInt(item->RewardAmount).value_or(0) : 0;
  std::optional<OffLineData> change;
  {
    // The purchase is forgotten as its power-ups reach the store, and they go to the backend once both are on disk: a
    // kill in between would give them twice.
    const SaveJsonFile::SavedTogether together;
    if (item != nullptr) change = RecordPowerUp(*item, amount);
    if (request.VirtualCurrency == m_VersionData.CoinCode) m_playerData.m_Coins -= request.Price;
    m_Sync->SaveRecord();
    m_Sync->ForgetPurchase();
  }
  if (change) m_Sync->SendPowerUp(item->ItemId, *change, amount);
  m_Sync->ContinueBalances();
}

void CGameFSM::GrantPurchasedItem(const std::string& itemId) {
  if (const CPowerUpItem* item = PowerUpOnSale(itemId)) {
    UpdateUserPowerUpData(*item, ParseInt(item->RewardAmount).value_or(0));
  }
}

const CPowerUpItem* CGameFSM::PowerUpOnSale(const std::string& itemId) const {
  for (const CPowerUpItem& item : m_AllPowerUpData.ListOfPowerUps) {
    if (item.ItemId != itemId) continue;
    if (item.powerUpType == PowerUpType::SlowTime) Log::Info("{} {}", item.ItemId, m_playerData.m_SlowTime);
    return &item;
  }
  return nullptr;
}

void CGameFSM::PurchaseItemFailure() {
  if (m_Sync->EndPurchase()) m_Sync->ContinueBalances();
}

// Without a login the change is still held in the store, and the next replay brings it: after a purchase the backend
// has taken the price already.
void CGameFSM::UpdateUserPowerUpData(const CPowerUpItem& item, int amount) {
  if (const std::optional<OffLineData> change = RecordPowerUp(item, amount)) {
    m_Sync->SendPowerUp(item.ItemId, *change, amount);
  }
}

std::optional<OffLineData> CGameFSM::RecordPowerUp(const CPowerUpItem& item, int amount) {
  if (item.powerUpType != PowerUpType::Kaboom && item.powerUpType != PowerUpType::SlowTime) return std::nullopt;
  const bool isKaboom = item.powerUpType == PowerUpType::Kaboom;
  m_APPController->userDataHnadler->SetOfflineData(amount, isKaboom ? Kind::KABOOM : Kind::SLOWTIME);
  return OffLineData{.kaboom = isKaboom ? amount : 0, .slowtime = isKaboom ? 0 : amount};
}

void CGameFSM::UpdatePowerupAfterUserUsed(PowerUpType type, int amount) {
  for (const CPowerUpItem& item : m_AllPowerUpData.ListOfPowerUps) {
    if (item.powerUpType == type) UpdateUserPowerUpData(item, amount);
  }
}

void CGameFSM::SendInGameDataToServer() {
  UserDataHnadler& store = *m_APPController->userDataHnadler;
  const InGameData gains = store.m_InGameData;
  store.SetOfflineInGameData();
  if (!Utility::IsInternetAvailable(false)) return;

  if (gains.m_RvData != RVData{}) setRVData();
  const bool isNothingNew = gains.m_Coins == 0 && gains.m_Kaboom == 0 && gains.m_SlowTime == 0 &&
                            gains.m_ScoreDetails.score < 1 &&
                            gains.m_LevelData.m_Level < m_playerData.m_LevelData.m_Level;
  if (!isNothingNew) m_Sync->SendLevel(gains);
}

void CGameFSM::AddPlayerRVCount(RVType kind, int count) {
  UserDataHnadler& store = *m_APPController->userDataHnadler;
  store.offLineData.SetRVVideoCounter(kind, count);
  Log::Info("{}", ToJson(store.offLineData.m_RVData));
  GameDataManager().SaveOfflineDataFile(store.offLineData);
}

void CGameFSM::SentOfflineDataToServer() { m_Sync->SendBacklog(); }

void CGameFSM::SyncOfflineData() {
  if (m_APPController->userDataHnadler->m_InGameData != InGameData{}) SendInGameDataToServer();
  m_Sync->Replay();
}

}  // namespace orbitra
