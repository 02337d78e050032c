/*
 * Turns a folder of JSON files into title data and shop items, reading the files again at each
 * call. `TitleData` passes each text through one filter that also seals it, and adds a list of the
 * versions it found.
 */
#include "local_backend/TitleContent.h"

#include <algorithm>

#include "local_backend/Refusal.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::local_backend {
namespace {

struct Source {
  const char* keyPrefix;
  const char* file;
};
constexpr Source kVersionedSources[] = {{"android_v_", "ServerConfig.json"},
                                        {"CannonData_v_", "CannonData.json"},
                                        {"DailyBonus_v_", "DailyBonusData.json"}};

// Serves only to read the version number; what is offered to the player is the file's text as it
// was read.
struct Versioned {
  int playfab_version_code = 0;
  ORBITRA_RECORD(playfab_version_code)
};

struct VersionEntry {
  std::string key;
  int value = 0;
  ORBITRA_RECORD(key, value)
};

struct VersionList {
  int currentPlayfabVersion = 1;
  std::vector<VersionEntry> data;
  ORBITRA_RECORD(currentPlayfabVersion, data)
};

struct ShopFile {
  std::vector<ShopItem> ListOfPowerUps;
  ORBITRA_RECORD(ListOfPowerUps)
};

}  // namespace

TextMap TitleContent::TitleData(const std::optional<std::vector<std::string>>& keys) const {
  TextMap data;
  // Without `keys` everything passes; with an empty list nothing does. Names that match no content
  // are ignored, not reported.
  const auto offer = [&](const std::string& name, const std::string& text) {
    if (!keys || std::ranges::count(*keys, name) > 0) data[name] = TextCipher::Seal(text, key);
  };

  VersionList versions;
  for (const Source& source : kVersionedSources) {
    const auto text = ReadFile(folder / source.file);
    const auto content = FromJson<Versioned>(text ? *text : "");
    // Content that does not parse is missing from both the version list and the data, and the
    // other files are still served.
    if (!content) continue;
    // With `appVersion` "1.0" the second source gets the key "CannonData_v_1.0". The entry is
    // listed even if `keys` leaves its text out.
    versions.data.push_back({source.keyPrefix + appVersion, content->playfab_version_code});
    offer(versions.data.back().key, *text);
  }
  // Must follow the loop, which fills the list.
  offer("PF_Version", ToJson(versions));
  if (const auto levels = ReadFile(folder / "LevelData.json")) offer("LevelDataTest", *levels);
  return data;
}

std::vector<ShopItem> TitleContent::Shop() const {
  const auto text = ReadFile(folder / "PowerUpData.json");
  const auto shop = FromJson<ShopFile>(text ? *text : "");
  return shop ? shop->ListOfPowerUps : std::vector<ShopItem>{};
}

// Returns a copy; if an id occurs twice, the first item in the file wins.
ShopItem TitleContent::FindItem(const std::string& itemId) const {
  for (const ShopItem& item : Shop()) {
    if (item.ItemId == itemId) return item;
  }
  throw Refusal("no such item", BackendErrorCode::kItemNotFound);
}

}  // namespace orbitra::local_backend
