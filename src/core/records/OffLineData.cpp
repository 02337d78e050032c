#include "core/records/OffLineData.h"

#include "core/data/CPlayerData.h"
#include "platform/base/Log.h"

namespace orbitra {

void OffLineData::SetVideoCounter(int id) {
  Log::Info("Offline cannons: {}, one more video for {}", m_PurchaseData.m_propData.size(), id);
  if (CPropData* entry = CPlayerData::PaddedEntry(m_PurchaseData, id)) ++entry->vCounter;
}

void OffLineData::SetPropBuyData(int id) {
  if (CPropData* entry = CPlayerData::PaddedEntry(m_PurchaseData, id)) entry->isBuy = true;
}

}  // namespace orbitra
