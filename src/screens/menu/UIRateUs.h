#pragma once

#include <array>
#include <vector>

#include "platform/ui/Sprite.h"
#include "screens/startup/MascotPage.h"

namespace orbitra {

/// One star button of the rating dialog.
class Star final : public Component {
 public:
  /// With the tapped star's position.
  static inline Event<int> OnClickBtnStarEvent;

  /// The empty picture, then the filled one.
  Star(int position, std::array<Sprite, 2> pictures) : index(position), sprites(std::move(pictures)) {}

  void SetImage(int spriteIndex);
  void OnClickBtnStar() const;

 private:
  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  int index;
  std::array<Sprite, 2> sprites;
};

/// Asks for one to five stars. Four or five lead to the game's store page, fewer to a support mail. Once Submit has
/// been pressed, the dialog is not offered again.
class UIRateUs final : public MascotPage {
 private:
  void Init() override;

  void OnClickBtnStarEvent(int _index);
  /// Every star shows picture `_index`: 0 empty, 1 filled.
  void ResetImage(int _index) const;
  Star& StarAt(int index) const;
  void OnclickBtnSubmit();
  void OnClickBtnClose();
  /// Starts the win page's celebration when the dialog closes over it.
  void CheckWinScreen() const;

  /// Of the highest filled star; -1 for none.
  int selectedIndex = -1;
};

}  // namespace orbitra
