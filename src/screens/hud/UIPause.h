#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// The pause page. It only chooses between a layout that leaves room for an ad and one that does not.
class UIPause final : public CUIPage {
 public:
  void CheckBanner(bool flag);

 private:
  void Init() override;
  void DeInit() override;
};

/// The buttons of one of the pause page's layouts: back to play, home, and the music and sound switches.
class PausePanel final : public Component {
  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  void OnClickMusic();
  void OnClickSound();
  /// The switch icons as the profile has them.
  void setMusicData() const;
  void setSoundData() const;
};

}  // namespace orbitra
