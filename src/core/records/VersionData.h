#pragma once

#include <string>
#include <vector>

#include "platform/storage/Record.h"

namespace orbitra {

/// The version that the backend holds of one versioned title-data key.
struct VersionData {
  std::string key;
  int value = 0;

  ORBITRA_RECORD(key, value)
};

/// The backend's list of content versions.
struct PF_Version {
  int currentPlayfabVersion = 0;
  std::vector<VersionData> data;

  ORBITRA_RECORD(currentPlayfabVersion, data)
};

/// The catalogue version and the currency codes that purchases name.
struct CVersionData {
  std::string CatalogVersion;
  std::string CoinCode;
  std::string DiamondCode;

  ORBITRA_RECORD(CatalogVersion, CoinCode, DiamondCode)
};

}  // namespace orbitra
