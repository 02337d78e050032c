#pragma once

namespace orbitra {

enum class AdType { BANNER, RECTANGLE, INTERSTITIAL, VIDEO, REWARDED_INTERSTITIAL };

}  // namespace orbitra
