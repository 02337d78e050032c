/*
 * Finds ownership entries by linear search, treats a missing one as not owned with no videos, and
 * merges changes so that neither count nor ownership goes down.
 */
#include "core/records/CPlayerPurchaseData.h"

#include <algorithm>
#include <utility>

namespace orbitra {

const CPropData* CPlayerPurchaseData::Find(int id) const {
  const auto found = std::ranges::find(m_propData, id, &CPropData::id);
  return found != m_propData.end() ? &*found : nullptr;
}

// `std::as_const` selects the const overload; without it this function would call itself forever.
CPropData* CPlayerPurchaseData::Find(int id) { return const_cast<CPropData*>(std::as_const(*this).Find(id)); }

bool CPlayerPurchaseData::IsOwned(int id) const {
  const CPropData* entry = Find(id);
  return entry != nullptr && entry->isBuy;
}

int CPlayerPurchaseData::VideosWatched(int id) const {
  const CPropData* entry = Find(id);
  return entry != nullptr ? entry->vCounter : 0;
}

void CPlayerPurchaseData::PadTo(int cannonCount) {
  for (int id = 0; id < cannonCount; ++id) {
    if (Find(id) == nullptr) m_propData.push_back({.id = id});
  }
}

void CPlayerPurchaseData::Merge(const CPlayerPurchaseData& changes) {
  for (const CPropData& change : changes.m_propData) {
    CPropData* entry = Find(change.id);
    // Appending may move the entries, so the pointer is looked up anew for each change.
    if (entry == nullptr) entry = &m_propData.emplace_back(CPropData{.id = change.id});
    // 2 videos and a change of 3 give 5; a change of -1 leaves 2.
    entry->vCounter += std::max(0, change.vCounter);
    entry->isBuy = entry->isBuy || change.isBuy;
  }
}

}  // namespace orbitra
