/*
 * Each show settles one reward in Init, counts it up on screen, and pays it through BackToGame
 * when the player declines the video or finishes it. Until then coinReward only holds the amount;
 * nothing has been credited. SetCoinReward has to run before the count starts, because
 * DisplayCoinAnim takes its target from coinReward. GameConstants::isIngame is false from Init
 * until DeInit.
 */
#include "screens/results/UISubLevelCompleted.h"

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseEvents.h"
#include "platform/ui/Widgets.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelController.h"
#include "play/levels/LevelInPlay.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

constexpr float kCountUpSeconds = 0.5f;
/// From this level on, the plain reward's button comes a moment after the video's.
constexpr int kHoldBackFromLevel = 4;
constexpr float kHoldBackSeconds = 1;

}  // namespace

void UISubLevelCompleted::OnStart() {
  const Object& page = GetObject();
  m_BtnRVCoinDouble = page.At<Button>("Popup/BtnRVCoinDouble");
  m_BtnNoThanks = page.At<Button>("Popup/BtnNoThanks");
  m_TxtCoinReward = page.At<Text>("Popup/Reward/TxtCoinReward");
  m_TxtTotalCoin = page.At<Text>("TopBar/Coins/Text");
}

void UISubLevelCompleted::Init() {
  // A ball that was in the air when the game was paused can still win the coin. This page then ends the pause.
  if (m_GameFSM().CurrentStateEvent() == StateEvents::PAUSE_STATE) {
    // Leave the pause before hiding UIGame, so that the popup stands over the game state and
    // without the HUD.
    m_GameFSM().ChangeToGameState();
    m_UIManager().HidePage(EUIPageId::UIGame);
  }
  Listen(m_BtnNoThanks->onClick, &UISubLevelCompleted::OnClickBtnNoThanks);
  Listen(m_BtnRVCoinDouble->onClick, &UISubLevelCompleted::OnClickBtnRVCoinDouble);
  m_BtnRVCoinDouble->SetInteractable(true);
  m_TxtTotalCoin->SetNumber(UserData().GetTotalCoin());
  SetCoinReward();
  GameConstants::isIngame = false;
}

void UISubLevelCompleted::SetCoinReward() {
  const int subLevel = GameConstants::currSubLevel;
  // A first clear needs both the furthest level reached and a sub-level not yet recorded.
  // Replaying an earlier level, or a recorded sub-level of the current one, pays the flat
  // Completed_SubLevel_Coins instead.
  const bool isFirstClear =
      GameConstants::currLevel == ReachedLevel() && !m_GameFSM().m_playerData.m_LevelData.IsSublevelAvailable(subLevel);
  coinReward = isFirstClear ? SubLevelAt(subLevel).rewardAmount : Rules().Completed_SubLevel_Coins;

  const Object& video = m_BtnRVCoinDouble->GetObject();
  video.At<Text>("Multiplier/TxtCoinMultiplier").SetNumber(Rules().Rv_Coin_Multiplier);
  // The button shows the whole payment, not the extra: a reward of 20 with a multiplier of 3 reads
  // 60, the same product that the video's callback pays.
  video.At<Text>("TxtTotalCoinReward").SetNumber(coinReward * Rules().Rv_Coin_Multiplier);
}

void UISubLevelCompleted::OnEnablePage() {
  StartRoutine(AudioManager::instance().PlaySoundAndAfterCompletePlayMusic(SoundType::HighScore));
  StartRoutine(HoldBackNoThanks());
  DisplayCoinAnim();
}

void UISubLevelCompleted::DisplayCoinAnim() {
  // A reward of nothing is counted too, from 0 to 0: left alone, the text would still show the last stage's reward.
  m_TxtCoinReward->SetNumber(0);
  // This only arms the count; OnFixedStep advances it and writes the text.
  countUp_ = {coinReward, kCountUpSeconds};
}

// Below level 4 there is no wait and the button is there at once. From level 4 on it is hidden for
// one second, and the last line brings it back on either path.
Routine UISubLevelCompleted::HoldBackNoThanks() {
  if (ReachedLevel() >= kHoldBackFromLevel) {
    m_BtnNoThanks->SetActive(false);
    co_await Seconds{kHoldBackSeconds};
  }
  m_BtnNoThanks->SetActive(true);
}

void UISubLevelCompleted::OnGameUpdate(float) { m_TxtTotalCoin->SetNumber(UserData().GetTotalCoin()); }

void UISubLevelCompleted::OnFixedStep(float stepSeconds) {
  if (countUp_.IsRunning()) m_TxtCoinReward->SetNumber(countUp_.Step(stepSeconds));
}

void UISubLevelCompleted::DeInit() { GameConstants::isIngame = true; }

void UISubLevelCompleted::OnDisablePage() { AudioManager::instance().StopSound(SoundType::HighScore); }

void UISubLevelCompleted::OnClickBtnNoThanks() {
  PlayClickSound();
  BackToGame(coinReward);
}

void UISubLevelCompleted::OnClickBtnRVCoinDouble() {
  // The callback reads coinReward when it runs, not at the click, so the value must stay as Init
  // left it until the page closes.
  OfferVideo({&RVData::rvd, FirebaseEvents::RV_COIN_DOUBLE}, *m_BtnRVCoinDouble,
             {this, [this] { BackToGame(coinReward * Rules().Rv_Coin_Multiplier); }});
}

// Credit the coins before SaveInGameData, or the save would miss them. The isWin test has to
// follow CheckNextLevel; when it is set, the HUD is not brought back.
void UISubLevelCompleted::BackToGame(int coins) {
  LevelRecord().UpdateCurrency(coins, CurrencyType::Coins, GameConstants::s_AddVCKey);
  m_UIManager().HidePage(m_pageID);
  UserData().SaveInGameData();
  InGameHandler::Get().Controller().CheckNextLevel();
  if (GameConstants::isWin) return;
  m_UIManager().ShowPage(EUIPageId::UIGame);
  UIGame::Find()->ShowCoinAnimation();
}

}  // namespace orbitra
