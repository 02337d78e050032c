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

 private:
  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  int index;
  std::array<Sprite, 2> sprites;
};

/// Asks for one to five stars. Four or five lead to the game's store page, fewer to a support mail. Once Submit has
/// been pressed, the dialog is not offered again.
class UIRateUs final : public MascotPage {
 public:
  /// Whether to offer the dialog at the current level.
  static bool IsDue();

 private:
  void Init() override;

  void OnClickBtnStarEvent(int _index);
  void Select(int highest);
  void OnclickBtnSubmit();
  void OnClickBtnClose();
  void Close();

  /// Of the highest filled star; -1 for none.
  int selectedIndex = -1;
};

}  // namespace orbitra
