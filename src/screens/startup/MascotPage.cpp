/*
 * Runs a mascot's intro and then its loop, for MascotPage and for pages that call MascotEntrance
 * themselves.
 */
#include "screens/startup/MascotPage.h"

#include "platform/scene/Animator.h"

namespace orbitra {
namespace {

constexpr float kIntroSeconds = 1.333f;

}  // namespace

void MascotPage::OnEnablePage() { StartRoutine(WaitForIntroAnimationTOOver()); }

// The reference is taken by value, so the suspended routine keeps its own copy across the wait.
Routine MascotEntrance(Ref<Animator> mascot, float introSeconds) {
  mascot->Play("Intro", false);
  co_await Seconds{introSeconds};
  mascot->Play("Loop", true);
}

Routine MascotPage::WaitForIntroAnimationTOOver() {
  return MascotEntrance(GetObject().At<Animator>("Mascot"), kIntroSeconds);
}

}  // namespace orbitra
