#include "core/records/CCannonItem.h"

#include <algorithm>
#include <array>

namespace orbitra {

const CCannonItem* CCannonItemStore::Find(int id) const {
  const auto found = std::ranges::find(cannonItemList, id, &CCannonItem::ID);
  return found != cannonItemList.end() ? &*found : nullptr;
}

SoundType GetPropSoundType(int id, SoundType fallback) {
  static constexpr std::array kVoices{7, 8, 9, 10, 13, 12, 11, 14, 15, 16, 17, 18};
  return id >= 0 && id < std::ssize(kVoices) ? static_cast<SoundType>(kVoices[id]) : fallback;
}

}  // namespace orbitra
