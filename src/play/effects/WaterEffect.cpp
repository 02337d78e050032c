#include "play/effects/WaterEffect.h"

#include "core/data/GameConstants.h"
#include "core/services/AudioManager.h"
#include "platform/render/ParticleSystem.h"
#include "play/balls/Ball.h"

namespace orbitra {
namespace {

constexpr std::size_t kMaxLength = 10;

}  // namespace

void WaterEffect::OnBallOutSide(const Ball& ball) {
  // A level of no nature is dressed as the desert, so a ball falls into sand there.
  const bool isWater = GameConstants::natureType == NatureType::Water;
  if (waterEffectList.size() < kMaxLength) {
    waterEffectList.emplace_back((isWater ? waterSplash : sandSplash).Instantiate(GetObject()));
  }
  ParticleSystem& splash = *waterEffectList.at(waterEffectIndex);
  waterEffectIndex = (waterEffectIndex + 1) % kMaxLength;

  // Where the ball fell, on the sea's surface. Its own place in its pool's frame would put the splash beside the pool
  // rather than the ball, since the pools stand on the bases and the cannon.
  const Vec3 landing = ball.GetObject().Position();
  splash.GetObject().SetPosition({landing.x, GetObject().Position().y, landing.z});
  splash.SetActive(true);
  splash.Play();
  PlaySound(isWater ? SoundType::BallWater : SoundType::BallDesert);
}

void WaterEffect::OnDisable() {
  for (const Ref<ParticleSystem>& splash : waterEffectList) splash->SetActive(false);
}

}  // namespace orbitra
