/*
 * Takes the game scene from its first frame to its exit. A level that fails the content check
 * leads to a message and straight back to the menu. Otherwise the pages and sounds are registered,
 * the app enters the game state, and showing the InGameHandler builds the level. Leaving reverses
 * the registration and loads the menu after a short wait.
 */
#include "play/levels/GameManager.h"

#include "backend/sync/PlayerSync.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "platform/base/Log.h"
#include "play/levels/InGameHandler.h"

namespace orbitra {
namespace {

constexpr float kLeaveSeconds = 0.1f;
/// In `circleLevelMat`.
constexpr int kDesertGround = 0;
constexpr int kWaterGround = 1;

}  // namespace

void GameManager::OnFirstFrame() {
  GameConstants::isWin = false;
  GameConstants::m_IsPrevGamePlayScene = false;
  // Has to come before the handler is shown, because showing it starts building the level at once.
  if (const Status playable = inGameHandler->CheckContent(); !playable) {
    Log::Alert("Level {} cannot be played: {}.", GameConstants::currLevel, playable.Error());
    ShowToast(GameConstants::somethingWentWrong);
    return LoadMenuScene();
  }

  for (const Ref<CUIPage>& page : m_ScenePages) CUIManager::Instance().AddPageIntoList(page.Get(), page->m_pageID);
  AudioManager::instance().AddClips(m_SceneClips);
  AudioManager::instance().PlayMusic(MusicType::GAME);
  CGameFSM::Instance().ChangeToGameState();
  inGameHandler->SetActive(true);
  AdMasterSettings::instance->RequestAllAds();
}

void GameManager::UpdateOfflineData() { CGameFSM::Instance().m_Sync->SendOfflineData(); }

void GameManager::LoadMenuScene() {
  // Set before anything else, so that a second call to InGameHandler::GoToMainMenu returns without
  // leaving twice.
  isLeaving_ = true;
  CGameFSM::Instance().ChangeToLoadingState();
  for (const Ref<CUIPage>& page : m_ScenePages) CUIManager::Instance().RemovePageFromList(page.Get(), page->m_pageID);
  CGameFSM::Instance().CheckFTUEState(false);
  AudioManager::instance().RemoveClips(m_SceneClips);
  StartRoutine(LoadMenuSoon());
}

Routine GameManager::LoadMenuSoon() {
  GameConstants::currSubLevel = 0;
  GameConstants::m_IsPrevGamePlayScene = true;
  co_await Seconds{kLeaveSeconds};
  CGameFSM::Instance().LoadMenuScene();
}

// Every nature except water falls to the first entry. The list must hold both grounds, or at()
// throws.
MaterialPtr GameManager::GroundMaterial() const {
  return circleLevelMat.at(GameConstants::natureType == NatureType::Water ? kWaterGround : kDesertGround);
}

}  // namespace orbitra
