/*
 * Looks up a cannon by its `ID` field, and its voice by using the id as an array index.
 */
#include "core/records/CCannonItem.h"

#include <algorithm>
#include <array>

#include "core/services/SoundType.h"

namespace orbitra {

const CCannonItem* CCannonItemStore::Find(int id) const {
  const auto found = std::ranges::find(cannonItemList, id, &CCannonItem::ID);
  return found != cannonItemList.end() ? &*found : nullptr;
}

SoundType GetPropSoundType(int id, SoundType fallback) {
  using enum SoundType;
  // The position is the cannon id: 0 gives `Ratbert`, 11 `poppleton`, and 12 or -1 the fallback.
  static constexpr std::array kVoices{Ratbert, DVA,      Stryker, boomer, X_Wing,  mr_tord,
                                      UFO,     pacifire, andy,    Squirt, flipper, poppleton};
  return id >= 0 && id < std::ssize(kVoices) ? kVoices[id] : fallback;
}

}  // namespace orbitra
