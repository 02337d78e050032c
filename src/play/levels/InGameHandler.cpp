/*
 * Builds a level when shown and takes it down when hidden, so a restart is simply one after the
 * other. The map is laid out first, then the cannon and the controller for the level's type are
 * switched on; hiding switches those two off before the scenery goes. Other code reaches the
 * current controller, base and pool through here.
 */
#include "play/levels/InGameHandler.h"

#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "play/balls/BallPool.h"
#include "play/balls/CannonHandler.h"
#include "play/levels/BaseHandler.h"
#include "play/levels/GameManager.h"
#include "play/levels/GameMapManager.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelInPlay.h"
#include "play/levels/ScoreHandler.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

constexpr Vec3 kCannonOnIsland{0, 0.1f, 0};

}  // namespace

InGameHandler& InGameHandler::Get() { return *GameManager::instance->inGameHandler; }

// Returns the first fault found. The layout comes last because it compares its bases with the
// sub-level count, which CheckLevel has confirmed by then.
Status InGameHandler::CheckContent() const {
  if (Status sound = CheckLevel(LevelInPlay()); !sound) return sound;
  if (GameConstants::currLevel == Tuning().TLevel) {
    // TSubLevel counts from 1 and the list from 0, so 1 means the first entry.
    if (Status sound = CheckTutorial(LevelInPlay(), Tuning().TSubLevel - 1); !sound) return sound;
  }
  return GameMapManager::CheckLayout();
}

void InGameHandler::OnEnable() {
  // A fresh list on each start clears the failure counts. It needs an entry for each sub-level
  // because LevelController indexes it by currSubLevel.
  progressionLevel = {.progressionSubLevelList = std::vector<ProgrssionSubLevel>(LevelInPlay().subLevels.size())};
  // A cannon outside the catalogue would fire balls that do not move.
  CGameFSM::Instance().CheckCurrentPropIdInAllCannonData();

  // Comes before the controller is shown: on a path level this is what places the bases in the
  // path's list.
  gameMapManager->CreateGameMap();
  ResetGameEVS(true);
  if (IsCircularLevel()) cannonHandler->GetObject().SetPosition(kCannonOnIsland);
  cannonHandler->SetActive(true);
  Controller().SetActive(true);

  UIGame& hud = *UIGame::Find();
  hud.DisplayScore(0);
  hud.DisplayKaboom();
  hud.DisplaySlowTimer();
  AttempFirebaseEvent();
}

void InGameHandler::OnDisable() {
  // Left on, they would start again before their level is laid out.
  Controller().SetActive(false);
  cannonHandler->SetActive(false);
  for (const Ref<Object>& object : std::exchange(inGameObjects, {})) object->Destroy();
  ResetGameEVS(false);
  GameConstants::isIngame = false;
  GameConstants::currSubLevel = 0;
  // The cannon's own power-ups belong to the level; the menu's totals must not show them.
  GameConstants::propKaboom = 0;
  GameConstants::propSlowTime = 0;
}

void InGameHandler::RestartLevel() {
  // GoToMainMenu reads this flag, so one left from an earlier win would keep the replayed level's
  // gains from being sent.
  GameConstants::isWin = false;
  SetActive(false);
  SetActive(true);
}

void InGameHandler::GoToMainMenu() {
  if (GameManager::instance->IsLeaving()) return;
  // Taken down first: behind the loading page nothing may fail, gain or open a page.
  SetActive(false);
  // A won level has already handed over its gains in WinLevel, so they are not sent a second time.
  if (!GameConstants::isWin) UpdateInGameData();
  GameManager::instance->LoadMenuScene();
}

LevelController& InGameHandler::Controller() const {
  if (IsCircularLevel()) return *circularModeHandler;
  return *baseHandler;
}

// Follows currSubLevel, so the answer changes as soon as another base is faced.
PlayBase* InGameHandler::CurrentBase() const { return Controller().BaseAt(GameConstants::currSubLevel); }

// Answers false when there is no current base, so it can be asked while no level is built.
bool InGameHandler::IsKaboomArmed() const {
  const PlayBase* base = CurrentBase();
  return base != nullptr && base->FiringPool().IsKaboomArmed();
}

void InGameHandler::CalculateScore(bool isWin) const {
  UIGame::Find()->SetTotalTime();
  AppController::Instance().scoreHandler->CalculateTotalScore(isWin);
}

void InGameHandler::UpdateInGameData() { CGameFSM::Instance().SendInGameDataToServer(); }

void InGameHandler::AttempFirebaseEvent() {
  FirebaseManager::instance->LogEvent(FirebaseEvents::LEVEL_ATTEMPT_EVENT, FirebaseEvents::LEVEL_ATTEMPT_PARAMETER,
                                      FirebaseEvents::LEVEL_ATTEMPT_PREEkEY + std::to_string(GameConstants::currLevel));
}

}  // namespace orbitra
