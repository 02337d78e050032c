/*
 * Answers which adapter should show an ad of a given kind, by walking an order of adapter indexes
 * and taking the first that has one loaded. `GetPrioFromJson` supplies a row number for the kind,
 * `TableOf` the table it belongs to, and `GetAdHandler` does the walk. A null result means that no
 * adapter in the order can serve.
 */
#include "engage/ads/AdPriorities.h"

#include "engage/ads/AdHandler.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace orbitra::AdPriorities {
namespace {

/// Indexes into the adapters: a fixed order, or else one that is drawn anew at every reading.
struct AdPriority {
  std::vector<int> Seq;
  std::vector<int> randSeq;

  std::vector<int> GetSequence() const {
    if (!Seq.empty()) return Seq;
    std::vector<int> sequence = randSeq;
    const int count = static_cast<int>(sequence.size());
    // Swaps each entry with one drawn at random, on a copy, so the table stays as written. For {0,
    // 1}, drawing positions 1 and then 0 swaps twice and gives {0, 1} again.
    for (int& entry : sequence) std::swap(entry, sequence[Engine::Get().effectsRandom.Range(0, count)]);
    return sequence;
  }
};

// Row 7 of `kEveryOrder`, counted from 0, which is {0}. Rows inserted before it would change its
// meaning.
constexpr int kFirstNetworkOnly = 7;

bool HasChoiceOfOrders(AdType adType) { return adType == AdType::INTERSTITIAL || adType == AdType::VIDEO; }

const std::vector<AdPriority>& TableOf(AdType adType) {
  static const std::vector<AdPriority> kFirstOnly = {{.Seq = {0}}};
  static const std::vector<AdPriority> kEveryOrder = {{.Seq = {0, 1, 2}},  {.Seq = {0, 2, 1}}, {.Seq = {1, 0, 2}},  //
                                                      {.Seq = {1, 2, 0}},  {.Seq = {2, 0, 1}}, {.Seq = {2, 1, 0}},  //
                                                      {.randSeq = {0, 1}}, {.Seq = {0}},       {.Seq = {2}},
                                                      {.Seq = {1}}};
  return HasChoiceOfOrders(adType) ? kEveryOrder : kFirstOnly;
}

bool HasLoaded(const Ref<AdHandler>& handler, AdType adType) { return handler && handler->IsAdAvailable(adType); }

}  // namespace

// Yields {0, 0, 7, 7, 0}. The cast relies on the kinds being numbered from 0 without gaps.
Slots GetPriorities() {
  Slots slots{};
  for (std::size_t kind = 0; kind < slots.size(); ++kind) slots[kind] = GetPrioFromJson(static_cast<AdType>(kind));
  return slots;
}

int GetPrioFromJson(AdType adType) {
  const int priority = HasChoiceOfOrders(adType) ? kFirstNetworkOnly : 0;
  Log::Info("{} Proirity : {}", EnumName(adType), priority);
  return priority;
}

AdHandler* GetAdHandler(AdType adType, const AdHandlers& adHandlers) {
  for (const Ref<AdHandler>& handler : adHandlers) {
    if (!HasLoaded(handler, adType)) continue;
    Log::Info("{} has a {} loaded", handler->GetHandlerName(), EnumName(adType));
    return handler.Get();
  }
  return nullptr;
}

AdHandler* GetAdHandler(int priority, AdType adType, const AdHandlers& adHandlers) {
  const std::vector<AdPriority>& table = TableOf(adType);
  if (priority < 0 || priority >= std::ssize(table)) return nullptr;
  const std::vector<int> sequence = table[priority].GetSequence();
  // With two adapters, row 0 names three and finds none, even if one has an ad. Row 8 is short
  // enough but names index 2, which the bounds check below skips.
  if (sequence.size() > adHandlers.size()) return nullptr;
  for (const int index : sequence) {
    if (index < std::ssize(adHandlers) && HasLoaded(adHandlers[index], adType)) return adHandlers[index].Get();
  }
  return nullptr;
}

AdHandler* CheckAdHandlerPriority(int priority, AdType adType, const AdHandlers& adHandlers) {
  // The cast turns a negative value into a huge one, so this comparison covers both ends.
  if (static_cast<std::size_t>(adType) >= kAdTypeCount) return nullptr;
  return GetAdHandler(priority, adType, adHandlers);
}

}  // namespace orbitra::AdPriorities
