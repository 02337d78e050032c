/*
 * Runs a path level by building one sub-level at a time on a row of bases. The bases and waypoints
 * must be added before the component is enabled, since enabling starts the first sub-level at
 * once. From then on hits lead to `CheckTileCollisionCompleted`, which announces a cleared tower,
 * while `CheckNextLevel` moves on to the next base or wins the level. `currSubLevel` doubles as
 * the index into `baseList`, and the tile count is kept in `GameConstants`.
 */
#include "play/levels/BaseHandler.h"

#include "core/data/GameConstants.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "play/balls/Ball.h"
#include "play/effects/GiftBoxEffect.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/Tile.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

constexpr float kGameOverDelay = 1.5f;
/// Until the player has learnt to aim, a tower begins with this many tiles of one colour.
constexpr int kBeginnersPlainTiles = 2;

}  // namespace

void Base::SetMiddleBox(int subLevel) const {
  const SubLevels& sub = SubLevelAt(subLevel);
  middlerBox->SetEnabled(sub.tower_up_down &&
                         (sub.tower_type == TowerType::TOWER1 || sub.tower_type == TowerType::TOWER7));
}

BaseHandler::BaseHandler() : LevelController(kGameOverDelay) {}

void BaseHandler::AddBaseObject(Base& base) {
  // The size before the append is the new base's position, so `index` and the place in `baseList`
  // agree. Lookups by sub-level or by `baseIndex` depend on that.
  base.SetIndex(static_cast<int>(baseList.size()));
  baseList.emplace_back(base);
}

void BaseHandler::AddPaths() {
  // Cleared first so that a second call does not double the list. Each base adds three waypoints,
  // so the firing spot of base 2 is at 2 * 3 + 1 = 7.
  cannonPaths.clear();
  for (const Ref<Base>& base : baseList) cannonPaths.insert(cannonPaths.end(), base->paths.begin(), base->paths.end());
}

void BaseHandler::SetGameConstant() const {
  // Needs at least one base, as `front()` on an empty list is undefined.
  GameConstants::baseHeight = baseList.front()->baseObject->WorldBounds().Size().y / 2;
}

PlayBase* BaseHandler::BaseAt(int index) const {
  // Null for an index outside the list, including the one just past the end that `currSubLevel`
  // holds once the last base is done.
  return index >= 0 && index < std::ssize(baseList) ? baseList[index].Get() : nullptr;
}

void BaseHandler::OnEnable() {
  // Must come before `LevelStart`, which picks its base and sub-level data by this index.
  GameConstants::currSubLevel = 0;
  SetLevelScale();
  LevelStart();

  Listen(Tile::OnCollideBall, [this](Ball&, Tile& tile, int) { CheckTileCollisionCompleted(tile.baseIndex); });
  Listen(Cylinder::OnCollideBall, [this](Ball& ball, int) {
    // A plain ball that meets the core clears nothing, so only a power-up ball leads to a check
    // here.
    if (ball.isPowerUps) CheckTileCollisionCompleted(ball.index);
  });
  ListenForFailure();
  Listen(PlayBase::OnCollectCoin,
         [this] { baseList.at(GameConstants::currSubLevel)->giftBoxEffect->ShowGiftBoxEffect(); });
}

void BaseHandler::OnDisable() {
  StopListening();
  // The count is global and would otherwise carry over into the next level that is played.
  GameConstants::tileCounter = 0;
  DestroyBaseList();
}

void BaseHandler::DestroyBaseList() {
  for (const Ref<Base>& base : baseList) base->GetObject().Destroy();
  ResetBaseList();
}

void BaseHandler::ResetBaseList() {
  baseList.clear();
  cannonPaths.clear();
}

void BaseHandler::ResetLevel() const {
  for (const Ref<Base>& base : baseList) base->SetActive(false);
}

void BaseHandler::SetLevelScale() {
  // All bases are hidden first, so each one is widened while inactive and then switched on at its
  // new size.
  ResetLevel();
  for (const Ref<Base>& base : baseList) {
    base->WidenDisc(SubLevelAt(base->index).no_of_colors);
    base->SetActive(true);
  }
}

void BaseHandler::LevelStart() {
  for (const Ref<Base>& base : baseList) {
    // Scripts and middle boxes go off on every base, and further down they are set up again for
    // the current one alone, so the others stay idle.
    base->ResetScript(false);
    base->middlerBox->SetEnabled(false);
  }
  Log::Info("**************Level Start***************{}", baseList.size());
  Log::Info("Current Level level : {}", GameConstants::currLevel);
  Log::Info("sub level : {}", GameConstants::currSubLevel);

  const SubLevels& subLevel = SubLevelAt(GameConstants::currSubLevel);
  const TowerType kind = subLevel.tower_type;
  SetSubLevelConstants(subLevel);
  Log::Info("GameConstants.noOfTiles : {}", GameConstants::noOfTiles);

  // TOWER2 takes its colours at random, and so does TOWER1 unless it moves up and down. Other
  // towers take them in turn.
  const bool isRandom = kind == TowerType::TOWER2 || (kind == TowerType::TOWER1 && !subLevel.tower_up_down);
  const int plainTiles = CGameFSM::Instance().fTUEStatus.ballHitFTUE ? 0 : kBeginnersPlainTiles;
  Base& base = *baseList.at(GameConstants::currSubLevel);
  base.ResetScript(true);
  base.BuildSubLevel(CreatingMaterialList(subLevel, isRandom ? ColorOrder::Random : ColorOrder::InTurn, plainTiles));
  base.SetMiddleBox(GameConstants::currSubLevel);

  UIGame::Find()->SetSubLevel(LevelInPlay().no_of_sublevels);
  UIGame::Find()->DisplayScore();
}

void BaseHandler::OnRingsRisen() {
  // The first base is opened by the camera, at the end of its flight.
  if (GameConstants::currSubLevel != 0) RingsHandler::OnSubLevelStarted.Raise(GameConstants::currSubLevel);
}

void BaseHandler::CheckTileCollisionCompleted(int baseIndex) {
  Base& base = *baseList.at(baseIndex);
  // A kaboom may still meet the core of a cleared tower, when the count has already started again from nothing.
  if (base.RemainingTiles() == 0) return;
  base.SetTileCounterText(GameConstants::tileCounter);
  if (GameConstants::tileCounter < GameConstants::noOfTiles) return;
  // Set back before the event is raised, so listeners already find the count at zero. With 20
  // tiles, a count of 19 returns above and 20 gets here.
  GameConstants::tileCounter = 0;
  OnTileCollisionCompleted.Raise(baseIndex);
}

void BaseHandler::CheckNextLevel() {
  Log::Info("------CheckNextLevel---------");
  // Logging and recording come before the increment, while `currSubLevel` still names the
  // sub-level just finished.
  LogSubLevelCompleted();
  RecordSubLevel();
  ++GameConstants::currSubLevel;
  GameConstants::isIngame = false;
  Log::Info("============GameConstants.currSubLevel============{}", GameConstants::currSubLevel);
  // With three bases the index runs from 0 to 2. Finishing the third makes it 3, which is no
  // longer below the size, so the level is won.
  if (GameConstants::currSubLevel < std::ssize(baseList)) {
    OnSubLevelCompleted.Raise();
  } else {
    WinLevel();
  }
}

void BaseHandler::Skip() {
  // The base is looked up before `CheckNextLevel` moves the index on. Its rings and counter are
  // put away here because no tower was cleared to do it.
  Base& base = *baseList.at(GameConstants::currSubLevel);
  base.ringsHandler->MoveDown();
  base.tileCounterLabel->SetActive(false);
  CheckNextLevel();
}

}  // namespace orbitra
