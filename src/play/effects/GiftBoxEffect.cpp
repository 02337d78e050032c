/*
 * Shows the particles for two seconds, then swaps the game page for the completion page if there
 * is a `GameManager`.
 */
#include "play/effects/GiftBoxEffect.h"

#include "core/pages/CUIManager.h"
#include "platform/base/Log.h"
#include "play/levels/GameManager.h"

namespace orbitra {
namespace {

constexpr float kBurstSeconds = 2;

}  // namespace

void GiftBoxEffect::ShowGiftBoxEffect() {
  Log::Info("********ShowGiftBoxEffect********");
  // An earlier burst still waiting would otherwise hide the particles in the middle of the new
  // one.
  burst_.Stop();
  burst_ = StartRoutine(Burst());
}

Routine GiftBoxEffect::Burst() {
  ShowParticles(true);
  co_await Seconds{kBurstSeconds};
  ShowParticles(false);
  if (!GameManager::instance) co_return;
  CUIManager::Instance().HidePage(EUIPageId::UIGame);
  CUIManager::Instance().ShowPage(EUIPageId::UISublevelCompleted);
}

void GiftBoxEffect::ShowParticles(bool shown) const {
  for (const Ref<Object>& effect : particles) effect->SetActive(shown);
}

}  // namespace orbitra
