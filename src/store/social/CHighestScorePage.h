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
  /// The picture of the equipped cannon; one without a picture leaves the one shown.
  void SetCannonImage() const;
  /// Counts up to the last level's total; a total of 0 leaves the text as it is.
  void DisplayHighScore();

  Routine CountUpTo(int total);
};

}  // namespace orbitra
