#include "scenes/PageEffects.h"

#include "platform/ui/Layout.h"
#include "screens/menu/CoinAnimation.h"

namespace orbitra {
namespace {

/// Each coin is a little faster than the one before, so that they land one by one.
constexpr float kSlowestCoin = 1250;
constexpr float kSpeedStep = 70;
constexpr float kShrinkPerStep = 0.005f;

}  // namespace

CoinAnimationParent& AddCoinFlyIn(Object& page, Object& target) {
  Object& group = BuildLayout(page, "pages/CoinFlyIn");
  for (int index = 0; index < group.ChildCount(); ++index) {
    group.Child(index).Add<CoinAnimation>(target, kSlowestCoin + kSpeedStep * static_cast<float>(index),
                                          kShrinkPerStep);
  }
  return group.Add<CoinAnimationParent>();
}

}  // namespace orbitra
