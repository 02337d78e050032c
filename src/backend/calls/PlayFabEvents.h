/*
 * Static events keep the logins apart from their listeners: each helper raises one event, and
 * `PlayfabHandler` listens to `OnNewlyCreatedUser` to name the new player.
 */
#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/services/BackendRecords.h"

namespace orbitra {

/// What the logins announce.
struct PlayFabEvents {
  static inline Event<> OnLoginSuccess;
  static inline Event<> OnNewlyCreatedUser;
  // The statistics are passed by reference, so a listener that needs them later must copy them.
  static inline Event<const std::vector<StatisticValue>&> OnGetPlayfabStatistics;

  static void LoginSuccess() { OnLoginSuccess.Raise(); }
  static void NewlyCreatedUser() { OnNewlyCreatedUser.Raise(); }
  static void GetPlayfabStatistics(const std::vector<StatisticValue>& statistics) {
    OnGetPlayfabStatistics.Raise(statistics);
  }
};

}  // namespace orbitra
