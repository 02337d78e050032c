#pragma once

#include <optional>
#include <vector>

#include "core/services/SoundType.h"
#include "platform/scene/Template.h"
#include "store/catalogue/CannonPage.h"

namespace orbitra {

/// One cell of the store.
class CPropItem final : public Component {
 public:
  void SetCannon(const CCannonItem& cannon);
  /// Sets the lock and the frame's colour from what the player holds now.
  void Refresh(bool isFramed) const;
  /// For as long as the cell lives: the player has just equipped its cannon.
  void TakeOffLock();
  void EnableLockImage() const;
  void DisableLockImage() const;
  /// 0 for the equipped cannon, 1 for any other.
  void SetSelectImageColor(int index) const;
  /// A cannon without a voice of its own repeats the last one that the cell looked up.
  SoundType GetPropSoundType();

  CCannonItem m_cannonItem;
  SoundType soundType = SoundType::Btn_Click;
  Event<CPropItem&> onSelected;

 private:
  void OnCreate() override;
  void OnSelected();
  Routine SpeakNextFrame();

  RoutineHandle voice_;
  bool isLockTakenOff_ = false;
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
  /// `isFramed` says whether the cell's frame shows that it is on show.
  void PutOnShow(CPropItem& cell, bool isFramed);
  void ActiveObjectWithRespectToCannonData();
  /// Puts the tick on the cell of that cannon, and on no other.
  void SetSelectedPropGreenImage(int id) const;
  /// Hides the badges and every action. The name picture stays, as it is shown again at once.
  void disableEveryhting() const;
  void ShowAction() const;
  void SetProgressionBar(int totalVideo, int watchVideo) const;

  void OnAllPlayfabDataLoaded();
  void OnPropSelected(CPropItem& cell);
  void OnPurchasePropsUsingCoins();
  void OnPurchasePropsUsingWatchAds() { OnClickBtnWatchAd(); }
  void OnVideoCounted(const CCannonItem& cannon, bool isGranted) override;
  void OnAllVideoCompleted(const CCannonItem& cannon);
  void OnSelectClick();
  /// Shows that the player now uses the cannon, whose cell loses its lock.
  void Equipped(const CCannonItem& cannon);
  void OnBackClick();

  std::vector<Ref<CPropItem>> m_listOfCanonItemObj;
  /// The cannon whose cell has its frame on; none when the page opened on a cannon that was not to be found.
  std::optional<int> framedId_;
};

}  // namespace orbitra
