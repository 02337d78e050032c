/*
 * Passes the offline record's own purchase list to `CPlayerData`, which applies the cannon
 * changes.
 */
#include "core/records/OffLineData.h"

#include "core/data/CPlayerData.h"
#include "platform/base/Log.h"

namespace orbitra {

void OffLineData::SetVideoCounter(int id) {
  // Logs the size before the call, so it can be 0.
  Log::Info("Offline cannons: {}, one more video for {}", m_PurchaseData.m_propData.size(), id);
  CPlayerData::SetVideoCounter(m_PurchaseData, id);
}

void OffLineData::SetPropBuyData(int id) { CPlayerData::SetPropBuyData(m_PurchaseData, id); }

}  // namespace orbitra
