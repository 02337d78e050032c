#pragma once

#include "core/records/CCannonItem.h"

/// The player's hold on a cannon, and the two ways of paying for one. All of it is the same online and offline.
namespace orbitra {

bool IsOwned(const CCannonItem& cannon);
int VideosWatched(const CCannonItem& cannon);
/// Never true for a cannon that no videos unlock.
bool HasAllVideos(const CCannonItem& cannon);
/// Whether the player may equip it, which does not always take owning it.
bool IsUsable(const CCannonItem& cannon);

/// Takes the price, grants the cannon and equips it. Otherwise it changes nothing and returns false: before the
/// account's data has come it says so, and with too few coins it says nothing.
bool BuyWithCoins(const CCannonItem& cannon);
/// Counts a finished video. True when that was the last one needed, and the cannon is granted.
bool PayWithVideo(const CCannonItem& cannon);

}  // namespace orbitra
