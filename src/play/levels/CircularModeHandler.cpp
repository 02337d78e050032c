/*
 * Runs a level whose bases are all in play at once on a turning island. Enabling it builds one
 * base for each sub-level and then subscribes to the hits and coins. A hit adds to its own base's
 * tally, and the hit that fills the tally raises OnTileCollisionCompleted. A collected coin
 * switches the balls off until CheckNextLevel either wins the level or lets the island turn again.
 * GameConstants::currSubLevel names the base that is faced, and the coin and record steps read it,
 * so it must not change between them.
 */
#include "play/levels/CircularModeHandler.h"

#include <optional>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "play/balls/Ball.h"
#include "play/balls/BallController.h"
#include "play/balls/CannonHandler.h"
#include "play/effects/GiftBoxEffect.h"
#include "play/levels/CBaseRotation.h"
#include "play/levels/GameManager.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/TowerHandler.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

// In seconds: how long LevelController waits between a failure and the game-over state.
constexpr float kGameOverDelay = 2;
/// What the HUD's markers are told.
constexpr int kAllRunning = 0;
constexpr int kCurrentCompleted = 1;

// Looked up afresh on each call through the game scene's handler, so the scene and its cannon must
// be in place.
BallPool& CentralPool() { return *InGameHandler::Get().cannonHandler->cBallHandler; }

}  // namespace

void CBase::ResetCBase(bool shown) {
  isCoinCollect = false;
  ResetScript(shown);
}

void CBase::SetMiddleBox(int subLevel) const { middlerBox->SetEnabled(SubLevelAt(subLevel).tower_up_down); }

void CBase::SetmaterialBase() const { baseObject->SetMaterial(GameManager::instance->GroundMaterial()); }

CircularModeHandler::CircularModeHandler() : LevelController(kGameOverDelay) {}

// Gives null for an index outside the list, which covers every index before the bases are built
// and after OnDisable has emptied the list.
PlayBase* CircularModeHandler::BaseAt(int index) const {
  return index >= 0 && index < std::ssize(cBaseList) ? cBaseList[index].Get() : nullptr;
}

bool CircularModeHandler::IsTurning() const { return cBaseRotation->IsTurning(); }

void CircularModeHandler::OnEnable() {
  // The list is filled before anything is listened to, because CountTiles and OnCollectCoin index
  // it with at(), which throws on a missing base.
  CreateCircularList();
  Listen(Tile::OnCollideBall, [this](Ball&, Tile& tile, int removed) { CountTiles(tile.baseIndex, removed); });
  // This event carries no tile, so the base is taken from the ball's own index. Balls that are not
  // power-ups add nothing here.
  Listen(Cylinder::OnCollideBall, [this](Ball& ball, int removed) {
    if (ball.isPowerUps) CountTiles(ball.index, removed);
  });
  ListenForFailure();
  Listen(PlayBase::OnCollectCoin, &CircularModeHandler::OnCollectCoin);
}

void CircularModeHandler::OnDisable() {
  StopListening();
  GameConstants::tileCounter = 0;
  // The exchange empties the member first, so BaseAt already answers null while the old bases are
  // being destroyed.
  for (const Ref<CBase>& base : std::exchange(cBaseList, {})) base->GetObject().Destroy();
}

void CircularModeHandler::CreateCircularList() {
  Log::Info("*****************CreateCircularList*****************");
  // Both counters start again here because a restart disables and enables this same object.
  collectCoinCounter = 0;
  risenBases_ = 0;
  islandGround->SetMaterial(GameManager::instance->GroundMaterial());

  // Must be at least 1, as it divides 360 below; CheckLevel has refused any other count.
  const int count = LevelInPlay().no_of_sublevels;
  // In whole degrees, so the last gap may be a little wider than the others.
  const int step = 360 / count;
  Log::Info("angle : {}", step);
  // With 7 sub-levels the step is 51, so the bases stand at 0, 51 and so on up to 306, and the
  // last gap is 54 degrees.
  for (int index = 0; index < count; ++index) AddBase(index, static_cast<float>(step * index));

  // AddBase leaves currSubLevel at the last base it built, so the first one has to be faced again
  // before the pool is given its colours.
  FaceBase(0);
  CentralPool().SetBallMaterial(cBaseList.front()->ballController->tempBallsMaterialList);
  Log::Info("***********CreateCircularList*************");
  UIGame::Find()->SetSubLevelForCircularLevel(count, kAllRunning);
}

void CircularModeHandler::AddBase(int index, float yaw) {
  const SubLevels& subLevel = SubLevelAt(index);
  GameConstants::currSubLevel = index;
  SetSubLevelConstants(subLevel);
  Log::Info("ring type : {}", EnumName(subLevel.ring_type));

  CBase& base = baseTemplate.Instantiate(cBaseRotation->GetObject());
  // Appended in sub-level order, so a base's place in the list is its sub-level index; every
  // lookup here counts on that.
  cBaseList.emplace_back(base);
  base.SetIndex(index);
  base.GetObject().SetLocalEuler({0, yaw, 0});
  base.SetmaterialBase();
  base.SetMiddleBox(index);
  base.SetActive(true);
  base.ResetCBase(true);

  // These two kinds get shuffled colours and the others a repeating run, such as 0, 1, 2, 0, 1, 2
  // for three colours. The choice has no effect on a sub-level that lists its own colours.
  const bool isRandom = subLevel.tower_type == TowerType::TOWER1 || subLevel.tower_type == TowerType::TOWER2;
  const std::vector<MaterialPtr> colors =
      CreatingMaterialList(subLevel, isRandom ? ColorOrder::Random : ColorOrder::InTurn);
  Log::Info("---mat list-----{}", colors.size());
  base.BuildSubLevel(colors);
}

// Called once for each base. With 4 bases the first three calls only count, and the fourth raises
// the event.
void CircularModeHandler::OnRingsRisen() {
  if (++risenBases_ == std::ssize(cBaseList)) RingsHandler::OnSubLevelStarted.Raise(GameConstants::currSubLevel);
}

// Moves the sub-level, the tower type and the pool's ball index together, so that they agree on
// one base. An index outside the list throws.
void CircularModeHandler::FaceBase(int index) const {
  GameConstants::currSubLevel = index;
  GameConstants::towerType = cBaseList.at(index)->towerHandler->CurrentTowerType;
  CentralPool().SetBallIndex(index);
}

// Faces the base before filling the pool with the colours its ball controller still has, then
// turns the pool on, since OnCollectCoin may have left it off.
void CircularModeHandler::SetCurrentSubLevel(int index) const {
  FaceBase(index);
  BallPool& pool = CentralPool();
  pool.SetBallMaterial(cBaseList.at(index)->ballController->RemainingBallMatList());
  pool.ResetBallSize();
  pool.isBallEnable = true;
  pool.SetBallColor();
  Log::Info("====Current level : {}=====tower type : {}", index, EnumName(GameConstants::towerType));
  UIGame::Find()->DisplayKaboom();
  UIGame::Find()->StopSlowTimer();
}

void CircularModeHandler::SetLevelScale(int index) const {
  const int colors = SubLevelAt(index).no_of_colors;
  Log::Info("noof color : {}", colors);
  cBaseList.at(index)->WidenDisc(colors);
}

// Compares with >= because one hit can remove several tiles and carry the tally past the target.
bool CircularModeHandler::IsTileCollisionCompleted(int index) const {
  return cBaseList.at(index)->tileCounter >= SubLevelAt(index).no_of_tiles;
}

// Testing before and after the addition makes the event fire once for each base. With 12 tiles and
// a tally of 11, a hit that removes 2 gives 13 and raises it; the next hit returns at the first
// test.
void CircularModeHandler::CountTiles(int baseIndex, int removed) {
  // A kaboom may still meet the core of a cleared tower.
  if (IsTileCollisionCompleted(baseIndex)) return;
  CBase& base = *cBaseList.at(baseIndex);
  base.tileCounter += removed;
  base.SetTileCounterText(base.tileCounter);
  if (!IsTileCollisionCompleted(baseIndex)) return;
  GameConstants::tileCounter = 0;
  Log::Info("OnTileCollisionCompleted   {}", baseIndex);
  OnTileCollisionCompleted.Raise(baseIndex);
}

// Credits the coin to the base that is faced, not to one named by the event. The balls stay off
// until CheckNextLevel or SetCurrentSubLevel turns them on.
void CircularModeHandler::OnCollectCoin() {
  CBase& base = *cBaseList.at(GameConstants::currSubLevel);
  ++collectCoinCounter;
  base.isCoinCollect = true;
  UIGame::Find()->SetSubLevelForCircularLevel(LevelInPlay().no_of_sublevels, kCurrentCompleted);
  cBaseRotation->ResetRotation();
  AppController::Instance().userDataHnadler->SaveInGameData();
  LogSubLevelCompleted();
  Log::Info("Collect coin counter = {}", collectCoinCounter);
  base.giftBoxEffect->ShowGiftBoxEffect();
  CentralPool().isBallEnable = false;
}

void CircularModeHandler::CheckNextLevel() {
  // Comes first because it records currSubLevel, which the winning branch sets back to 0.
  RecordSubLevel();
  // One coin for each base: with 5 bases, the first four coins lead back to play and the fifth
  // wins.
  if (collectCoinCounter == std::ssize(cBaseList)) {
    Log::Info("------Level Completed---------");
    GameConstants::tileCounter = 0;
    GameConstants::currSubLevel = 0;
    return WinLevel();
  }
  CentralPool().isBallEnable = true;
  CentralPool().SetBallColor();
  cBaseRotation->StartRotation();
}

void CircularModeHandler::Skip() {
  GameConstants::isIngame = false;
  GameConstants::tileCounter = 0;
  // WinLevel ends by raising this event, so with nobody listening a skip only stops play and the
  // level is not counted as won.
  if (!OnLevelCompleted.HasListeners()) return;
  GameConstants::currSubLevel = 0;
  WinLevel();
}

}  // namespace orbitra
