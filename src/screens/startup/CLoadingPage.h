#pragma once

#include "screens/startup/MascotPage.h"

namespace orbitra {

/// Waits for the player's data. At start-up it then leads on to the next scene; shown over another page, during a
/// sign-in or a logout, it just goes away.
class CLoadingPage final : public MascotPage {
 public:
  /// Only logs the progress bar's ends: the page shows its animation, not a measure of the wait.
  void UpdateLoader(int a_loadingammount) const;

  float startvalue = 0;
  float lastvalue = 0;

 private:
  void OnBackKey() override;
  void Init() override;
  void OnAllPlayfabDataLoaded();
};

}  // namespace orbitra
