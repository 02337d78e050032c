#pragma once

#include "core/records/GameTypes.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// Rewarded videos watched: for kaboom, for slow time, for a continue, for multiplied coins, and in all.
struct RVData {
  int rvk = 0;
  int rvs = 0;
  int rvl = 0;
  int rvd = 0;
  int trv = 0;

  /// Counts under the kind, if it has a counter of its own, and in the total.
  void Add(RVType kind, int count) {
    if (kind == RVType::Powerup_Kaboom) rvk += count;
    if (kind == RVType::Powerup_Slowtime) rvs += count;
    if (kind == RVType::Replay_Level) rvl += count;
    if (kind == RVType::coin_double) rvd += count;
    trv += count;
  }

  /// Adds what was watched in one level, whose own record keeps no total.
  void AddLevelCounts(const RVData& level) {
    Add(RVType::Powerup_Kaboom, level.rvk);
    Add(RVType::Powerup_Slowtime, level.rvs);
    Add(RVType::Replay_Level, level.rvl);
    Add(RVType::coin_double, level.rvd);
  }

  void operator+=(const RVData& more) {
    *this = {rvk + more.rvk, rvs + more.rvs, rvl + more.rvl, rvd + more.rvd, trv + more.trv};
  }
  void operator-=(const RVData& less) { *this += {-less.rvk, -less.rvs, -less.rvl, -less.rvd, -less.trv}; }

  bool operator==(const RVData&) const = default;
  ORBITRA_RECORD(rvk, rvs, rvl, rvd, trv)
};

}  // namespace orbitra
