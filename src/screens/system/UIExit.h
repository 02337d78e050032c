#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// Asks whether to leave the game. It has one layout that leaves room for an ad and one that does not.
class UIExit final : public CUIPage {
 public:
  void CheckBanner(bool isAdAvailable) const;
  void MakeRoomForAd() override { CheckBanner(true); }

 private:
  void Init() override;
  void DeInit() override;
};

/// The buttons of one of the exit page's layouts.
class ExitPanel final : public Component {
  void OnEnable() override;
  void OnDisable() override { StopListening(); }
};

}  // namespace orbitra
