#pragma once

#include "store/social/SocialPage.h"

namespace orbitra {

/// Celebrates the total of the last level finished: counts it up within a second, to a fanfare.
class CHighestScorePage final : public SocialPage {
 public:
  /// Handlers that a layout may bind to this page.
  static void OnFacebookLoginClick();
  static void OnGuestClick();

 private:
  void Init() override;
  void OnEnablePage() override;
  void OnDisablePage() override;

  Routine CountUpTo(int total);
};

}  // namespace orbitra
