#include "screens/menu/CSwipeManager.h"

#include <cmath>

#include "core/states/CGameFSM.h"
#include "platform/scene/Engine.h"

namespace orbitra {

void CSwipeManager::OnFrame(float /*frameSeconds*/) {
  const Input& input = Engine::Get().input;
  if (CGameFSM::Instance().CurrentStateEvent() != StateEvents::MAINMENU_STATE) return fingerDown.reset();
  if (input.WasPointerPressed()) fingerDown = input.PointerPosition();
  // The tap that led here from another state began there, and is no swipe.
  if (!input.WasPointerReleased() || !fingerDown) return;

  const Vec2 travel = input.PointerPosition() - *std::exchange(fingerDown, std::nullopt);
  // A swipe is named by the way the finger went, never by the way the content is pushed: a finger that moves right
  // raises `OnSwipeRight`. The cannon offer's carousel is bound on that understanding, so that it follows the finger.
  if (std::abs(travel.x) > swipeThreshold) (travel.x > 0 ? OnSwipeRight : OnSwipeLeft).Raise();
  if (std::abs(travel.y) > swipeThreshold) (travel.y > 0 ? OnSwipeUp : OnSwipeDown).Raise();
}

}  // namespace orbitra
