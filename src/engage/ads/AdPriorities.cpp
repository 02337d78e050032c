#include "engage/ads/AdPriorities.h"

#include "engage/ads/AdHandler.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace orbitra::AdPriorities {
namespace {

/// Indexes into the adapters.
struct AdPriority {
  std::vector<int> Seq;
  bool isShuffled = false;

  std::vector<int> GetSequence() const {
    std::vector<int> sequence = Seq;
    if (!isShuffled) return sequence;
    const int count = static_cast<int>(sequence.size());
    for (int& entry : sequence) std::swap(entry, sequence[Engine::Get().effectsRandom.Range(0, count)]);
    return sequence;
  }
};

constexpr int kFirstNetworkOnly = 7;

bool HasChoiceOfOrders(AdType adType) { return adType == AdType::INTERSTITIAL || adType == AdType::VIDEO; }

const std::vector<AdPriority>& TableOf(AdType adType) {
  static const std::vector<AdPriority> kFirstOnly = {{.Seq = {0}}};
  static const std::vector<AdPriority> kEveryOrder = {{.Seq = {0, 1, 2}},
                                                      {.Seq = {0, 2, 1}},
                                                      {.Seq = {1, 0, 2}},  //
                                                      {.Seq = {1, 2, 0}},
                                                      {.Seq = {2, 0, 1}},
                                                      {.Seq = {2, 1, 0}},  //
                                                      {.Seq = {0, 1}, .isShuffled = true},
                                                      {.Seq = {0}},
                                                      {.Seq = {2}},
                                                      {.Seq = {1}}};
  return HasChoiceOfOrders(adType) ? kEveryOrder : kFirstOnly;
}

bool HasLoaded(const Ref<AdHandler>& handler, AdType adType) { return handler && handler->IsAdAvailable(adType); }

}  // namespace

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
    if (HasLoaded(handler, adType)) return handler.Get();
  }
  return nullptr;
}

AdHandler* GetAdHandler(int priority, AdType adType, const AdHandlers& adHandlers) {
  const std::vector<AdPriority>& table = TableOf(adType);
  if (priority < 0 || priority >= std::ssize(table) || table[priority].Seq.size() > adHandlers.size()) return nullptr;
  for (const int index : table[priority].GetSequence()) {
    if (index < std::ssize(adHandlers) && HasLoaded(adHandlers[index], adType)) return adHandlers[index].Get();
  }
  return nullptr;
}

}  // namespace orbitra::AdPriorities
