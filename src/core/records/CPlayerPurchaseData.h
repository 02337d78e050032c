#pragma once

#include <vector>

#include "platform/storage/Record.h"

namespace orbitra {

/// A player's hold on one cannon.
struct CPropData {
  int id = 0;
  /// Rewarded videos watched towards it.
  int vCounter = 0;
  bool isBuy = false;

  bool operator==(const CPropData&) const = default;
  ORBITRA_RECORD(id, vCounter, isBuy)
};

/// Cannon ownership: one entry for each cannon of the catalogue, in its order. Of two entries with one id the first
/// counts.
struct CPlayerPurchaseData {
  std::vector<CPropData> m_propData;

  const CPropData* Find(int id) const;
  CPropData* Find(int id);
  bool IsOwned(int id) const;
  int VideosWatched(int id) const;
  /// Adds a blank entry for each of the ids 0 to `cannonCount` - 1 that has none.
  void PadTo(int cannonCount);
  /// Adds the videos of `changes` and takes over its cannons.
  void Merge(const CPlayerPurchaseData& changes);

  bool operator==(const CPlayerPurchaseData&) const = default;
  ORBITRA_RECORD(m_propData)
};

}  // namespace orbitra
