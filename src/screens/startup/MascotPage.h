#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// A page whose child "Mascot" makes its entrance whenever the page is shown, and then idles.
class MascotPage : public CUIPage {
 private:
  void OnEnablePage() final;
  Routine WaitForIntroAnimationTOOver();
};

}  // namespace orbitra
