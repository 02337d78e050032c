/*
 * Shows a long list of level records with a small pool of map nodes and flies the camera between
 * them. setInitialCameraMove lays the pool over a window of records and picks an entrance for the
 * camera, while a swipe moves the selection by one record and, if the window has to move, reuses
 * the node from one end at the other. Pool order is window order, so currentLevel, the selected
 * record, equals startIndex + levelIndex, where levelIndex is the selected node's place in the
 * pool. OnCameraArrived does what has to wait for the camera, such as the popup check or the prop
 * tour.
 */
#include <algorithm>

#include "core/data/GameConstants.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrateMobile.h"
#include "core/states/CGameFSM.h"
#include "platform/scene/Animator.h"
#include "screens/menu/CMapItem.h"
#include "screens/menu/CMenuMapManager.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIPopupsHandler.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kGiftBoxSeconds = 2;
constexpr float kFlagSeconds = 1;
constexpr float kTourStopSeconds = 3;
constexpr float kPopupDelay = 0.1f;

}  // namespace

// Null for a position outside the pool. PutCameraAt and FlyCameraTo dereference the result
// unchecked, so they need a position inside it.
CMapItem* UIMenu::NodeAt(int position) const {
  return position >= 0 && position < PoolSize() ? m_menuObject[position].Get() : nullptr;
}

void UIMenu::setInitialCameraMove(bool a_bCameraAnimation) {
  if (m_menuObject.empty() || menuMapLevelList.empty() || !m_bServerDataLoaded) return;
  LayOutWindow(a_bCameraAnimation);

  // With the first record selected, levelIndex is 0 and this is null, so the plain win branch runs
  // in place of the level-up scene.
  const CMapItem* wonNode = NodeAt(levelIndex - 1);
  const bool isLevelUp = GameConstants::isWin && GameConstants::currLevel == ReachedLevel() &&
                         GameConstants::currLevel != std::ssize(m_GameFSM().m_AllLevelData.AllLevel);
  if (isLevelUp && wonNode != nullptr) {
    // The layout has just drawn the new level as reached. Both nodes go back to their look from
    // before the win, so that the player sees the change happen; OnCameraArrived gives the
    // selected node its CURRENT_LEVEL look again.
    wonNode->SetColorAndShape(LevelStatus::CURRENT_LEVEL);
    SelectedNode()->SetColorAndShape(LevelStatus::INCOMPLETED);
    if (currentLevel == RecordCount() - 1) SelectedNode()->SetLastLevel();
    PutCameraAt(levelIndex - 1);
    wonNode->ShowGiftBoxEffect();
    StartRoutine(LevelUp(levelIndex));
  } else if (GameConstants::isWin) {
    // Other wins fly in from the node before the selection; the max keeps position 0 from asking
    // for node -1.
    PutCameraAt(std::max(levelIndex - 1, 0));
    moveCamera(levelIndex);
  } else if (a_bCameraAnimation) {
    moveCameraAnimation(levelIndex);
  } else {
    PutCameraAt(levelIndex);
    moveCamera(levelIndex);
    ResetAllBtns(true);
  }
  if (!a_bCameraAnimation) PlayMusicOfSelection();
}

// The window is the run of records [startIndex, endIndex) on the pool's first positions, as near to centred on the
// selection as the ends of the list allow, and the steps below keep it so. Clamping the selection and the window here,
// rather than after each step, means that no jump of the selection (a debug level, the board, a login) can leave the
// camera's node outside the window, where there is no node to fly to. It fills every position of an odd pool as well.
void UIMenu::LayOutWindow(bool a_bCameraAnimation) {
  // currLevel counts from 1 and records from 0. With 5 nodes and 20 records, currLevel 10 gives
  // currentLevel 9, the window [7, 12) and levelIndex 2, while currLevel 20 gives 19, [15, 20) and
  // 4.
  currentLevel = std::clamp(GameConstants::currLevel - 1, 0, RecordCount() - 1);
  // With fewer records than nodes the inner max holds the upper bound at 0, since std::clamp needs
  // low <= high. endIndex then stops at the record count, and the nodes past it are not touched.
  startIndex = std::clamp(currentLevel - PoolSize() / 2, 0, std::max(RecordCount() - PoolSize(), 0));
  endIndex = std::min(startIndex + PoolSize(), RecordCount());
  levelIndex = currentLevel - startIndex;
  for (int record = startIndex; record < endIndex; ++record) {
    SetLevelObject(*NodeAt(record - startIndex), record, a_bCameraAnimation);
  }
  isLaidOut_ = true;
}

void UIMenu::SetLevelObject(CMapItem& item, int _levelIndex, bool a_bCameraAnimation) const {
  const CMapData& data = menuMapLevelList[_levelIndex];
  const int number = _levelIndex + 1;
  const LevelStatus status = number == ReachedLevel()  ? LevelStatus::CURRENT_LEVEL
                             : number < ReachedLevel() ? LevelStatus::COMPLETED
                                                       : LevelStatus::INCOMPLETED;
  item.SetActive(true);
  item.Place(data);
  item.SetColorAndShape(status);
  MenuManager::instance->cannonsStore->CheckLevelNo(number, item, status, a_bCameraAnimation);

  item.m_CamData->SetLocalPosition(data.m_camPos);
  item.m_CamData->SetEuler(data.m_camRot);
  item.SetRotation();

  const bool isWater = data.m_nature == NatureType::Water;
  // Both grounds are set, because a reused node may still show the other one from its last record.
  item.groundWater->SetActive(isWater);
  item.groundDesert->SetActive(!isWater);
  Object& ground = isWater ? *item.groundWater : *item.groundDesert;
  ground.SetLocalPosition(data.m_GPos);
  ground.SetLocalScale(data.m_GScale);
  ground.SetLocalEuler(data.m_GRot);

  item.SetLevelNumber(std::to_string(number));
  if (number >= RecordCount()) item.SetLastLevel();
  m_MenuManpManager->SetEnviornment(data.m_nature, data.m_nature_no);
}

bool UIMenu::AcceptsSwipe() const { return TakesInput() && isLaidOut_ && !m_GameFSM().ISAnyPageActiveOnMainMenu(); }

void UIMenu::OnSwipeUp() {
  if (!AcceptsSwipe() || currentLevel == 0) return;
  // The selection changes before the window does: StepBack tests the new currentLevel and then
  // lowers either levelIndex or startIndex by one to match it.
  --currentLevel;
  StepBack();
  FinishStep();
}

void UIMenu::OnSwipeDown() {
  if (!AcceptsSwipe() || currentLevel == RecordCount() - 1) return;
  ++currentLevel;
  StepForward();
  FinishStep();
}

void UIMenu::StepBack() {
  if (startIndex == 0 || currentLevel + PoolSize() / 2 > endIndex) {
    --levelIndex;
    return;
  }
  // Reached only with startIndex above 0, when every node holds a record. The window [7, 12)
  // becomes [6, 11): the node of record 11 moves to the front and shows record 6, and levelIndex
  // stays as it is.
  --endIndex;
  // Iterators, not std::ranges::rotate, which clang's tooling cannot read in libstdc++ 12.
  std::rotate(m_menuObject.begin(), m_menuObject.end() - 1, m_menuObject.end());
  SetLevelObject(*m_menuObject.front(), --startIndex, false);
}

void UIMenu::StepForward() {
  // From the first record the selection walks to the middle of the pool, and then the window moves
  // under it: with 5 nodes, levelIndex goes 0, 1, 2 and rests at 2. Once the window touches the
  // end of the list, the selection walks on to the last node.
  if (endIndex == RecordCount() || levelIndex < PoolSize() / 2) {
    ++levelIndex;
    return;
  }
  ++startIndex;
  // Iterators, not std::ranges::rotate, which clang's tooling cannot read in libstdc++ 12.
  std::rotate(m_menuObject.begin(), m_menuObject.begin() + 1, m_menuObject.end());
  SetLevelObject(*m_menuObject.back(), endIndex++, false);
}

void UIMenu::FinishStep() {
  moveCamera(levelIndex);
  SetLevelText(currentLevel);
  PlayMusicOfSelection();
  // The exchange runs only while the object is active, and it lets just the first step start the
  // dismissal; later swipes find the flag already set.
  if (m_spinAnim->GetObject().IsActive() && !std::exchange(isMascotLeaving_, true)) {
    mascotRoutine_.Stop();
    mascotRoutine_ = StartRoutine(DismissMascot());
  }
}

void UIMenu::PlayMusicOfSelection() const { CGameFSM::PlayMusic(menuMapLevelList[currentLevel].m_nature, false); }

void UIMenu::PutCameraAt(int position) const { m_camera->SetPosition(NodeAt(position)->m_CamData->Position()); }

void UIMenu::FlyCameraTo(int position, void (UIMenu::*onArrival)()) {
  const Object& anchor = *NodeAt(position)->m_CamData;
  // An earlier flight is stopped first, so that two tweens never pull the camera to different
  // nodes. Only the position tween carries the callback, which gives one arrival for each flight.
  StopTweens(*m_camera);
  TweenRotation(*m_camera, anchor.Euler(), {.seconds = kFlightSeconds});
  TweenPosition(*m_camera, anchor.Position(), {.seconds = kFlightSeconds, .onComplete = {this, onArrival}});
}

Routine UIMenu::LevelUp(int position) {
  co_await Seconds{kGiftBoxSeconds};
  NodeAt(position - 1)->ShowFlag();
  co_await Seconds{kFlagSeconds};
  moveCamera(position);
}

void UIMenu::OnCameraArrived() {
  SetLevelText(currentLevel);
  // The win is used up here, so later arrivals count as plain ones and do not save the level or
  // play the tower sound again.
  if (!std::exchange(GameConstants::isWin, false)) {
    if (!ischeckPopups) StartRoutine(CheckPopups());
    return;
  }

  UtilityPlayerPrefs::MainMenuLevelNo.Set(GameConstants::currLevel);
  if (GameConstants::currLevel == ReachedLevel()) {
    VibrateMobile::Vibrate(GameConstants::vibrationFrequency);
    PlaySound(SoundType::Tower_Enable);
    // The last record is the "Coming Soon" node after the last level: it keeps its sign and never shows a tower to
    // play.
    if (currentLevel < RecordCount() - 1) SelectedNode()->SetColorAndShape(LevelStatus::CURRENT_LEVEL);
    if (UtilityPlayerPrefs::UnlockLevelAnimation.Get() == 0 &&
        GameConstants::currLevel == m_GameFSM().m_ALLGameData.PropAnimLevelNo) {
      // Stored before the tour begins, so that it is not started a second time. The early return
      // skips ResetAllBtns, which the tour's closing setInitialCameraMove(false) calls instead.
      UtilityPlayerPrefs::UnlockLevelAnimation.Set(1);
      return StartPropTour();
    }
  }
  ResetAllBtns(true);
  StartRoutine(CheckPopups());
}

Routine UIMenu::CheckPopups() {
  ischeckPopups = true;
  co_await Seconds{kPopupDelay};
  UIPopupsHandler::instance->CheckPopupPriority();
}

void UIMenu::StartPropTour() {
  for (const CCannonItem& cannon : MenuManager::instance->cannonsStore->m_ListUnlockPropsByLevel) {
    // Two cannons that unlock at the same level give two equal entries, and so two stops at that
    // level.
    m_UnlockNumberList.push_back(cannon.UnlockByLevel);
  }
  std::ranges::sort(m_UnlockNumberList);
  if (m_UnlockPropsIndex < m_UnlockNumberList.size()) GameConstants::currLevel = m_UnlockNumberList[m_UnlockPropsIndex];
  StartTourStep();
}

void UIMenu::StartTourStep() { StartRoutine(TourStep()); }

Routine UIMenu::TourStep() {
  SelectedNode()->SetPropAnimation(true);
  if (!m_UnlockNumberList.empty()) co_await Seconds{kTourStopSeconds};
  const bool goesOn = m_UnlockPropsIndex < m_UnlockNumberList.size();
  // The index moves on only here. With unlock levels 3 and 7, the first run selects 3, the second
  // 7, and the third finds the list used up, returns to the reached level and asks for the
  // entrance without animation. An empty list does that at once, without the wait.
  GameConstants::currLevel = goesOn ? m_UnlockNumberList[m_UnlockPropsIndex++] : ReachedLevel();
  setInitialCameraMove(goesOn);
}

}  // namespace orbitra
