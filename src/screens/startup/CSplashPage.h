#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// The first thing on screen. It leads to the age gate on the first run and to the login check ever after.
class CSplashPage final : public CUIPage {
 public:
  /// To the age gate on the first run, else to the login check. Does nothing once the splash has been left.
  static void WaitAndLoad();

 private:
  void Init() override;
};

/// For a splash animation to call at its end.
class SplashAnim final : public Component {
 public:
  static void OnSplashScreenComplete() { CSplashPage::WaitAndLoad(); }
};

}  // namespace orbitra
