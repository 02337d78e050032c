#pragma once

#include <string>
#include <vector>

#include "core/records/CEncryptedData.h"
#include "core/records/GameTypes.h"
#include "platform/storage/Record.h"

namespace orbitra {

enum class PowerUpType { None, Kaboom, SlowTime };

/// One offer of the power-up pages.
struct CPowerUpItem {
  int ID = 0;
  std::string Name;
  std::string Description;
  PowerUpType powerUpType{};
  float AffectedItem = 0;
  CurrencyType currencyType{};
  int Cost = 0;
  /// The item of the backend's catalogue, and the code of the currency that pays for it.
  std::string ItemId;
  std::string VirtualCurrency;
  /// The uses that one purchase adds, in decimal.
  std::string RewardAmount;

  ORBITRA_RECORD(ID, Name, Description, powerUpType, AffectedItem, currencyType, Cost, ItemId, VirtualCurrency,
                 RewardAmount)
};

struct CPoweUpItemStore {
  std::vector<CPowerUpItem> ListOfPowerUps;

  ORBITRA_RECORD(ListOfPowerUps)
};

/// The catalogue as the content cache keeps it.
using CPoweUpItemStoreDataEncrypted = CEncryptedData;

}  // namespace orbitra
