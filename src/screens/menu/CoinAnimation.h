#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace orbitra {

/// One coin of a fly-in. When it is shown it starts from a random spot, flies to its target while it shrinks, chimes
/// and hides.
class CoinAnimation final : public Component {
 public:
  /// `speed` is in canvas units a second; `reducedSize` is the scale lost at each fixed step.
  CoinAnimation(Object& target, float speed, float reducedSize)
      : target(target), speed(speed), reducedSize(reducedSize) {}

  /// Puts the coin at a random spot around its parent's middle, where its flight begins.
  void SetPosition();

 private:
  void OnCreate() override { firstScale_ = GetObject().LocalScale(); }
  void OnEnable() override;
  void OnFixedStep(float stepSeconds) override;

  Ref<Object> target;
  float speed;
  float reducedSize;
  Vec3 firstScale_;
};

/// Flies its children, which are coins, to the coin counter.
class CoinAnimationParent final : public Component {
 public:
  /// Starts every coin anew.
  void ShowCoinAnimation();
  /// Gathers the coins of the children, in their order.
  void LoadCoins();
  void ResetCoins();

  std::vector<Ref<CoinAnimation>> coinList;

 private:
  void OnCreate() override { LoadCoins(); }
  void OnDisable() override { ResetCoins(); }
};

}  // namespace orbitra
