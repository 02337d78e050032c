#pragma once

#include <array>
#include <vector>

#include "engage/ads/AdTypes.h"

namespace orbitra {

class AdHandler;

/// One adapter for each network, in the networks' order. An entry may be empty.
using AdHandlers = std::vector<Ref<AdHandler>>;

/// Chooses the network that shows an ad. Each kind of ad has a table of orders in which to ask the adapters, and a
/// priority is a row of that table.
namespace AdPriorities {

/// One priority for each `AdType`.
using Slots = std::array<int, kAdTypeCount>;

Slots GetPriorities();
int GetPrioFromJson(AdType adType);

/// The first adapter that has such an ad loaded, or none.
AdHandler* GetAdHandler(AdType adType, const AdHandlers& adHandlers);
/// The same in the order of that priority. An order for more networks than there are finds none.
AdHandler* GetAdHandler(int priority, AdType adType, const AdHandlers& adHandlers);
/// The same, and none for a value beyond the last kind.
AdHandler* CheckAdHandlerPriority(int priority, AdType adType, const AdHandlers& adHandlers);

}  // namespace AdPriorities
}  // namespace orbitra
