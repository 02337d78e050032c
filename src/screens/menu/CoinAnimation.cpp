/*
 * Scatters coins around their parent and flies each one to its target. Enabling a coin starts its
 * flight, fixed steps carry it on, and landing deactivates it until the next show.
 */
#include "screens/menu/CoinAnimation.h"

#include "core/services/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widget.h"

namespace orbitra {
namespace {

/// In canvas units.
constexpr int kScatter = 400;
constexpr float kLandingDistance = 0.01f;

}  // namespace

void CoinAnimation::OnEnable() {
  SetPosition();
  GetObject().SetLocalScale(firstScale_);
}

void CoinAnimation::SetPosition() {
  Random& random = Engine::Get().effectsRandom;
  const int xPos = random.Range(-kScatter, kScatter);
  const int yPos = random.Range(-kScatter, kScatter);
  GetObject().Require<Widget>().SetAnchoredPosition({xPos, yPos});
}

void CoinAnimation::OnFixedStep(float stepSeconds) {
  Object& coin = GetObject();
  const float distance = glm::distance(target->Position(), coin.Position());
  coin.SetPosition(MoveTowards(coin.Position(), target->Position(), speed * stepSeconds));
  coin.SetLocalScale(coin.LocalScale() - Vec3(reducedSize, reducedSize, 0));
  // The distance was taken before the move, so a coin chimes and hides one step after the step
  // that brings it to the target.
  if (distance > kLandingDistance) return;
  PlaySound(SoundType::Extra_Point);
  SetActive(false);
}

void CoinAnimationParent::ShowCoinAnimation() {
  // Coins still in flight must be switched off first, or switching them on would not run OnEnable
  // again.
  ResetCoins();
  for (const Ref<CoinAnimation>& coin : coinList) coin->SetActive(true);
}

void CoinAnimationParent::LoadCoins() {
  coinList.clear();
  for (Object* child : GetObject().Children()) {
    if (auto* coin = child->Get<CoinAnimation>()) coinList.emplace_back(coin);
  }
}

void CoinAnimationParent::ResetCoins() {
  for (const Ref<CoinAnimation>& coin : coinList) {
    coin->SetActive(false);
    coin->GetObject().Require<Widget>().SetAnchoredPosition({});
  }
}

}  // namespace orbitra
