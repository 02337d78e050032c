#pragma once

#include <cstddef>

#include "platform/scene/Callback.h"

namespace orbitra {

enum class AdType { BANNER, RECTANGLE, INTERSTITIAL, VIDEO, REWARDED_INTERSTITIAL };
/// For tables that hold one entry for each kind of ad.
inline constexpr std::size_t kAdTypeCount = static_cast<std::size_t>(AdType::REWARDED_INTERSTITIAL) + 1;

enum class AdStatus {
  NONE,
  REQUESTED,
  LOADED,
  FAILED_TO_LOAD,
  OPENED,
  CLOSED,
  LEFT_APP,
  STARTED_PLAYING,
  REWARDED,
  LOADING_TIMEOUT,
  FAILED_TO_SHOW,
};

/// The two ad units that a network may keep for one format.
enum class AdPlacement { RTB, WF };

enum class AdNetworks { Admob, SecondNetwork };

/// A method that hears what becomes of an ad. Two are equal when they name the same method of the same owner, so a
/// listener is removed by naming it again.
class AdListener : public Callback<AdStatus> {
 public:
  AdListener() = default;
  template <class Owner, class Method>
  AdListener(Owner* owner, Method method) : Callback(owner, method), owner_(owner), method_(method) {}

  bool operator==(const AdListener& other) const { return owner_ == other.owner_ && method_ == other.method_; }

 private:
  const Trackable* owner_ = nullptr;
  MethodKey method_;
};

using InterstitialStatusEvent = AdListener;
using VideoStatusEvent = AdListener;
using RIStatusEvent = AdListener;

}  // namespace orbitra
