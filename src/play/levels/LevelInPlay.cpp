/*
 * Reads the level, the tuning and the lesson flags from shared instances and `GameConstants` at
 * each call, and keeps no state of its own. The two lesson checks share one tutorial check and
 * then part by the `fTUEStatus` flags.
 */
#include "play/levels/LevelInPlay.h"

#include "core/data/GameConstants.h"
#include "core/data/LevelManager.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "platform/scene/Engine.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

const Level& LevelInPlay() { return AppController::Instance().levelManager->currLevel; }

const SubLevels& SubLevelAt(int baseIndex) { return LevelInPlay().subLevels.at(baseIndex); }

const CGameData& Tuning() { return CGameFSM::Instance().m_ALLGameData; }

bool IsCircularLevel() { return GameConstants::levelType == LevelType::CIRCULAR_LEVEL; }

int GetRandomNumber(int least, int limit) { return Engine::Get().random.Range(least, limit); }

bool IsTutorialSubLevel() {
  // `currSubLevel` counts from 0 and `TSubLevel` from 1, so a `TSubLevel` of 3 matches a
  // `currSubLevel` of 2.
  return GameConstants::currLevel == Tuning().TLevel && GameConstants::currSubLevel + 1 == Tuning().TSubLevel;
}

bool IsAimLesson() { return IsTutorialSubLevel() && !CGameFSM::Instance().fTUEStatus.ballHitFTUE; }

bool IsKaboomLesson() {
  const FTUEStatus& done = CGameFSM::Instance().fTUEStatus;
  // `ballHitFTUE` must be set here and unset for the aim lesson, so the two are never on together.
  if (!IsTutorialSubLevel() || !done.ballHitFTUE || done.powerUpsKaboomFTUE) return false;
  const PlayBase* base = InGameHandler::Get().CurrentBase();
  return base != nullptr && base->RemainingTiles() > 0;
}

}  // namespace orbitra
