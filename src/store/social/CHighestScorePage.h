#pragma once

#include "store/social/SocialPage.h"

namespace orbitra {

/// Celebrates the total of the last level finished: counts it up within a second, to a fanfare.
class CHighestScorePage final : public SocialPage {
 private:
  void Init() override;
  void OnEnablePage() override;
  void OnDisablePage() override;

  Routine CountUpTo(int total);
};

}  // namespace orbitra
