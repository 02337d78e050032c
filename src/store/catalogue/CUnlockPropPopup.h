#pragma once

#include "store/catalogue/CannonPage.h"

namespace orbitra {

/// Announces the cannon that the level on the map has granted, and offers to equip it.
class CUnlockPropPopup final : public CannonPage {
 private:
  void Init() override;
  void OnEnablePage() override { LoadPropData(); }
  void AddListeners();
  /// Takes the cannon of the level on the map, which has just been granted.
  void LoadPropData();
  void SetPropData();
  void DisableEverything() const;
  void OnSelectClick();
  void OnCloseClick();
};

/// Shows which levels bring a cannon. Its content comes with the scene.
class CUIPropsPathPopup final : public CUIPage {
 private:
  void Init() override;
};

}  // namespace orbitra
