#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

class Animator;

/// Plays the mascot's "Intro" and, `introSeconds` later when that has ended, its "Loop". Each page's mascot has an
/// intro of its own length.
Routine MascotEntrance(Ref<Animator> mascot, float introSeconds);

/// A page whose child "Mascot" makes its entrance whenever the page is shown, and then idles.
class MascotPage : public CUIPage {
 private:
  void OnEnablePage() final;
  Routine WaitForIntroAnimationTOOver();
};

}  // namespace orbitra
