#pragma once

#include <vector>

#include "core/services/SoundType.h"
#include "platform/scene/Template.h"
#include "store/catalogue/CannonPage.h"

namespace orbitra {

/// One cell of the store.
class CPropItem final : public Component {
 public:
  void SetCannon(const CCannonItem& cannon);
  /// Sets the lock, the tick and the frame from what the player holds now.
  void Refresh(bool isOnShow) const;
  SoundType GetPropSoundType() const;

  CCannonItem m_cannonItem;
  Event<CPropItem&> onSelected;

 private:
  void OnCreate() override;
  void OnSelected();
  Routine SpeakNextFrame() const;

  RoutineHandle voice_;
};

/// The cannon store: a cell for each cannon of the catalogue, and one of them on show with the one action that fits it.
/// It borrows the menu's camera for the showcase and lowers the music while it is open.
class UIStore final : public CannonPage {
 public:
  /// Enters the store state with that cannon on show.
  static void OpenOn(int cannonId);

  /// Where the store puts the menu's camera.
  static constexpr Vec3 kCameraPosition{0, 0.8f, -2};
  static constexpr Vec3 kCameraAngles{35, 6, 0};

  Template<CPropItem> cellTemplate;
  /// The cannon that the next opening shows first.
  int selectedPropId = 0;

 private:
  void Init() override;
  void OnEnablePage() override;
  void OnGameUpdate(float a_fDeltaTime) override;
  void DeInit() override;

  void BindButtons();
  void BuildCells();
  CPropItem* CellOf(int cannonId) const;
  void PutOnShow(const CPropItem& cell);
  void ActiveObjectWithRespectToCannonData();
  void ShowAction() const;

  void OnAllPlayfabDataLoaded();
  void OnPropSelected(CPropItem& cell);
  void OnPurchasePropsUsingCoins();
  void OnVideoCounted(const CCannonItem& cannon, bool isGranted) override;
  void OnSelectClick();
  void OnBackClick();

  std::vector<Ref<CPropItem>> m_listOfCanonItemObj;
};

}  // namespace orbitra
