#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

enum class FTUEState { LOGIN_STATE, GAME_PLAY_STATE, POWERUPS_STATE, MENU_STATE, GAMEOVER_STATE };

/// Shows the hint of one tutorial step over whatever is below, and lets every touch through. A change of step takes
/// effect at the next show.
class CFTUEPage final : public CUIPage {
 public:
  /// Sets the step and shows the page.
  static void Show(FTUEState step);

  FTUEState currFTUEState = FTUEState::LOGIN_STATE;

 private:
  void Init() override;
  void DeInit() override;
  /// Shows the current step's hint, or hides it, and every other hint.
  void ResetAnimation(bool b);
  void ResetAllFingers() const;
};

}  // namespace orbitra
