#include "screens/startup/MascotPage.h"

#include "platform/scene/Animator.h"

namespace orbitra {
namespace {

constexpr float kIntroSeconds = 1.333f;

}  // namespace

void MascotPage::OnEnablePage() { StartRoutine(WaitForIntroAnimationTOOver()); }

Routine MascotPage::WaitForIntroAnimationTOOver() {
  const Ref<Animator> m_spinAnim = GetObject().At<Animator>("Mascot");
  m_spinAnim->Play("Intro", false);
  co_await Seconds{kIntroSeconds};
  m_spinAnim->Play("Loop", true);
}

}  // namespace orbitra
