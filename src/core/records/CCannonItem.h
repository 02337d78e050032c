#pragma once

#include <string>
#include <vector>

#include "core/records/CEncryptedData.h"
#include "core/records/GameTypes.h"
#include "platform/storage/Record.h"

namespace orbitra {

enum class SoundType;

enum class CardType { None, Common, Rare, Epic, legend };

/// One cannon ("prop") of the catalogue.
struct CCannonItem {
  /// Its position in the catalogue.
  int ID = 0;
  std::string Name;
  CurrencyType buyType{};
  /// Power-ups that it brings into every level.
  int noOfKaboom = 0;
  int noOfSlowTime = 0;
  int ballSpeed = 0;
  /// Its price in coins.
  int RquiredCurrency = 0;
  CardType cardType{};
  /// The asset bundles of its picture and its model.
  std::string thumbnail;
  std::string ObjectName;
  /// The videos that unlock it and the level that grants it; 0 for neither.
  int totalVideo = 0;
  int UnlockByLevel = 0;

  ORBITRA_RECORD(ID, Name, buyType, noOfKaboom, noOfSlowTime, ballSpeed, RquiredCurrency, cardType, thumbnail,
                 ObjectName, totalVideo, UnlockByLevel)
};

/// The cannon catalogue, in the order of the store.
struct CCannonItemStore {
  std::vector<CCannonItem> cannonItemList;
  int playfab_version_code = 0;

  /// The first cannon with that id.
  const CCannonItem* Find(int id) const;
  /// Loads every thumbnail, if the game takes its pictures from bundles.
  void getLocalAssetbundle() const;

  ORBITRA_RECORD(cannonItemList, playfab_version_code)
};

/// The catalogue as the content cache keeps it.
using CCannonItemStoreEncrypted = CEncryptedData;

/// The voice of a cannon; `fallback` for an id that has none of its own.
SoundType GetPropSoundType(int id, SoundType fallback);

}  // namespace orbitra
