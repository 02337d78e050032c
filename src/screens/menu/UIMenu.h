#pragma once

#include <string>
#include <vector>

#include "core/pages/CUIPage.h"
#include "core/records/CMapData.h"

namespace orbitra {

class Animator;
class Button;
class CMapItem;
class CMenuMapManager;
class CoinAnimationParent;
class Image;
class ProfileImage;
class Text;

/// The main menu: the level map and the buttons around it.
///
/// The map is a window of pooled nodes over the level records, with the selected level near its middle. A swipe moves
/// the selection and the camera by one level and recycles a node at the window's edge.
class UIMenu final : public CUIPage {
 public:
  /// None outside the menu scene.
  static UIMenu* Find();

  // ---- The page: UIMenu.cpp

  /// Shown, and not busy with a level-up or the cannon tour.
  bool TakesInput() const { return Active && m_IsSwipeEnable; }
  void SetSelectedProp() const;
  /// Opens the reward page when a friend has joined, and sets the picture on the invite button.
  void CheckReferAndSetImage() const;
  void ShowCoinAnimation() const;
  /// Only notes that the menu's entrance would play: the page comes in by its own motions.
  static void playEntryAnimation();
  /// Lifts the version label, and the buttons above it, clear of the banner.
  void SetVersionNo(bool _isAdAvailble) const;
  void MakeRoomForAd() override { SetVersionNo(true); }

  // ---- The map: UIMenuMap.cpp

  /// Lays the window out around `GameConstants::currLevel` and brings the camera there: by the level-up after a win,
  /// by a flight for the cannon tour (`a_bCameraAnimation`), and otherwise at once.
  void setInitialCameraMove(bool a_bCameraAnimation);
  /// The previous level and the next.
  void OnSwipeUp();
  void OnSwipeDown();
  /// The node that the camera is at, or going to.
  CMapItem* SelectedNode() const { return NodeAt(levelIndex); }

  // ---- The buttons: UIMenuButtons.cpp

  void OnClickBtnPlay();
  /// Makes the tower's level current, and then plays the selected one, as Play does.
  void OnClickTower(int index);
  void OnClickBtnLeaderboard();

  std::vector<Ref<CMapItem>> m_menuObject;
  std::vector<CMapData> menuMapLevelList;
  /// No layout happens before the pool is prepared.
  bool m_bServerDataLoaded = false;
  Ref<Object> m_camera;
  Ref<CMenuMapManager> m_MenuManpManager;
  Ref<CoinAnimationParent> coinAnimationParent;
  Ref<ProfileImage> profileImage;

 private:
  void Init() override;
  void OnEnablePage() override;
  void DeInit() override;
  void OnGameUpdate(float a_fDeltaTime) override;

  static int ReachedLevel();
  void BindWidgets();
  /// The invite button's picture: a coin once the invitation's cannon is owned, the cannon before.
  void SetReferImage() const;
  void ResetAllBtns(bool b);
  void SetLevelText(int _levelNo) const;
  void ShowCoinTotal() const;
  void RotateBranding(float seconds);
  void OnAllPlayfabDataLoaded();
  Routine GreetThenIdle();
  Routine DismissMascot();

  CMapItem* NodeAt(int position) const;
  int PoolSize() const { return static_cast<int>(m_menuObject.size()); }
  int RecordCount() const { return static_cast<int>(menuMapLevelList.size()); }
  void LayOutWindow(bool a_bCameraAnimation);
  void SetLevelObject(CMapItem& item, int _levelIndex, bool a_bCameraAnimation) const;
  bool AcceptsSwipe() const;
  void StepBack();
  void StepForward();
  void FinishStep();
  void PlayMusicOfSelection() const;
  /// Only the place: a flight turns the camera to the anchor's angles.
  void PutCameraAt(int position) const;
  void FlyCameraTo(int position, void (UIMenu::*onArrival)());
  void moveCamera(int _index) { FlyCameraTo(_index, &UIMenu::OnCameraArrived); }
  /// The cannon tour's flight, which goes on with the tour's next stop.
  void moveCameraAnimation(int _index) { FlyCameraTo(_index, &UIMenu::StartTourStep); }
  void OnCameraArrived();
  Routine LevelUp(int position);
  void StartPropTour();
  void StartTourStep();
  Routine TourStep();
  Routine CheckPopups();

  void OnClickBtnPropLevel();
  void OnClickBtnGarage();
  void OnClickBtnSettings();
  void OnClickBtnProfile();
  void OnClickBtnReferAndEarn();
  void OnClickDailyBonus();
  void OnClickBtnExit();
  void OnBrandImageClick();
  void SubmitValue(const std::string& input);

  /// The buttons that wait for the camera.
  std::vector<Ref<Button>> buttons_;
  Ref<Text> txtLevel;
  Ref<Text> txtTotalCoin;
  Ref<Image> m_Branding;
  Ref<Animator> m_spinAnim;
  RoutineHandle mascotRoutine_;
  bool isMascotLeaving_ = false;
  bool m_IsSwipeEnable = false;
  bool ischeckPopups = false;

  /// The selected record, the records of the window (the end is one past the last), and the selected pool position.
  int currentLevel = 0;
  int startIndex = 0;
  int endIndex = 0;
  int levelIndex = 0;
  bool isLaidOut_ = false;

  /// The levels of the cannon tour, and its next stop.
  std::vector<int> m_UnlockNumberList;
  std::size_t m_UnlockPropsIndex = 0;

  /// The brand on show, and for how long it has been.
  std::size_t m_index = 0;
  float m_currentTime = 0;
};

}  // namespace orbitra
