#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/BackendRecords.h"
#include "platform/storage/Files.h"

namespace orbitra::local_backend {

/// A power-up offer of "PowerUpData.json".
struct ShopItem {
  std::string ItemId;
  std::string Name;
  std::string VirtualCurrency;
  int Cost = 0;
  int powerUpType = 0;
  ORBITRA_RECORD(ItemId, Name, VirtualCurrency, Cost, powerUpType)
};

/// What the backend offers every player, made from a folder of content files. They are read at each request, so a file
/// whose "playfab_version_code" is raised reaches the players at their next login.
struct TitleContent {
  Path folder;
  /// The text cipher's key, which the players' game must share.
  std::string key;
  /// The version whose title-data keys are served, as in "1.0".
  std::string appVersion;

  /// Protected texts, for those of `keys` that exist or for all.
  TextMap TitleData(const std::optional<std::vector<std::string>>& keys) const;
  std::vector<ShopItem> Shop() const;
  /// Refuses an unknown id.
  ShopItem FindItem(const std::string& itemId) const;
};

}  // namespace orbitra::local_backend
