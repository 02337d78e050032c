/*
 * Init fixes which level was won and clears the score and fireworks, and ShowAnim then starts the
 * count, the sound, the mascot and the coins. OnFixedStep drives the count and lights the
 * fireworks at its end. If the rating dialog is due, ShowAnim is not called from here but waits
 * for that dialog. Home and Next both leave through the ad check to the main menu, while Retry
 * goes straight back into play.
 */
#include "screens/results/UIWinGame.h"

#include "backend/social/FacebookManager.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/LevelManager.h"
#include "core/data/PlayerData.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "engage/links/RedirectManager.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Widgets.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/ScoreHandler.h"
#include "screens/menu/CoinAnimation.h"
#include "screens/menu/UIPopupsHandler.h"
#include "screens/startup/MascotPage.h"

namespace orbitra {
namespace {

constexpr float kCountUpSeconds = 1;
// Passed to MascotEntrance as the wait between this mascot's intro and its loop, so it must match
// the length of the intro.
constexpr float kIntroSeconds = 0.667f;
constexpr float kFireworksPause = 1;

// The flag isForceFullyMainMenu is what sets this apart from OnClickNextLevel, which also ends in
// GoToMainMenu but leaves the flag alone.
void OnClickBtnHome() {
  GameConstants::isForceFullyMainMenu = true;
  GameConstants::currSubLevel = 0;
  PlayClickSound();
  const InterstatialAd& rules = CGameFSM::Instance().m_ServerConfigData.interstatialAd;
  // The move to the menu is in the callback, not after this call, so nothing here may assume that
  // the page has been left when CheckNoAdsPopup returns.
  AdMasterSettings::CheckNoAdsPopup(rules.LevelComplete_HomeBtn_On_Off, rules.LevelComplete_HomeBtn_LevelNo,
                                    rules.Interstitial_Timer,
                                    {AdMasterSettings::instance.Get(), [] {
                                       AdMasterSettings::instance->CheckLevelCompleteHomeBtn();
                                       InGameHandler::Get().GoToMainMenu();
                                     }});
}

// Follows the same path as Home but under the NextBtn rules, so the two buttons can have their ads
// switched on, and their starting levels set, separately.
void OnClickNextLevel() {
  GameConstants::currSubLevel = 0;
  const InterstatialAd& rules = CGameFSM::Instance().m_ServerConfigData.interstatialAd;
  AdMasterSettings::CheckNoAdsPopup(rules.LevelComplete_NextBtn_On_Off, rules.LevelComplete_NextBtn_LevelNo,
                                    rules.Interstitial_Timer,
                                    {AdMasterSettings::instance.Get(), [] {
                                       AdMasterSettings::instance->CheckLevelCompleteNextBtn();
                                       InGameHandler::Get().GoToMainMenu();
                                     }});
}

void OnClickBtnFBShare() {
  PlayClickSound();
  if (Utility::CheckInternet(true)) FacebookManager::ShareLink(GameConstants::FBShareLink);
}

void OnClickBtnProgressionLevel() {
  if (Utility::CheckInternet(true))
    RedirectManager::GotoComposeMailForProgression(InGameHandler::Get().progressionLevel);
}

}  // namespace

void UIWinGame::Init() {
  const Object& page = GetObject();
  Listen(page.At<Button>("BtnRetry").onClick, &UIWinGame::OnClickBtnRetry);
  Listen(page.At<Button>("BtnHome").onClick, OnClickBtnHome);
  Listen(page.At<Button>("BtnNextLevel").onClick, OnClickNextLevel);
  Listen(page.At<Button>("BtnFBShare").onClick, OnClickBtnFBShare);
  Listen(page.At<Button>("BtnLevelProgression").onClick, OnClickBtnProgressionLevel);
  CheckDebugBuild();

  // On the way back from the best-score page the level has moved on already.
  if (m_GameFSM().PreviousStateEvent() != StateEvents::HIGH_SCORE) levelNo = std::max(GameConstants::currLevel, 1) - 1;
  // Counted from 0 inside and from 1 on the banner: a current level of 5 gives levelNo 4 and shows
  // 5. A current level of 0 is raised to 1 first, so levelNo never becomes -1.
  page.At<Text>("Banner/Level/TxtLevelNo").SetNumber(levelNo + 1);
  page.At<Text>("TopBar/Coins/Text").SetNumber(UserData().GetTotalCoin());
  txtCurrScore = page.At<Text>("Score/TxtCurrScore");
  // Each show starts from no score and no fireworks, so that a level won with nothing to count does not show the
  // last win's score.
  txtCurrScore->SetNumber(0);
  ShowFireworks(false);
}

void UIWinGame::CheckDebugBuild() const { GetObject().At("BtnLevelProgression").SetActive(m_GameFSM().m_DebugBuild); }

void UIWinGame::OnEnablePage() { CheckRateusPopupToShow(); }

// Just one of the two happens. ShowAnim must not run behind the dialog as well, or the celebration
// would play twice.
void UIWinGame::CheckRateusPopupToShow() {
  UIPopupsHandler::IsShowRateusPopup() ? m_UIManager().ShowPage(EUIPageId::UIRateUs) : ShowAnim();
}

void UIWinGame::ShowAnim() {
  // With a total of 0 the count never starts, so OnFixedStep returns early each time: the score
  // stays at 0 and the fireworks stay dark.
  if (const int total = PlayerDataHandler::playerData.currTotalScore; total > 0) countUp_ = {total, kCountUpSeconds};
  StartRoutine(AudioManager::instance().PlaySoundAndAfterCompletePlayMusic(SoundType::WinScreen));
  StartRoutine(MascotEntrance(GetObject().At<Animator>("Mascot"), kIntroSeconds));
  coinAnimationParent->ShowCoinAnimation();
}

void UIWinGame::OnFixedStep(float stepSeconds) {
  if (!countUp_.IsRunning()) return;
  txtCurrScore->SetNumber(countUp_.Step(stepSeconds));
  // Asked again after the step, so this is true only in the step that finishes the count, and the
  // fireworks are switched on once.
  if (!countUp_.IsRunning()) ShowFireworks(true);
}

void UIWinGame::ShowFireworks(bool shown) {
  for (const Ref<Object>& fireworks : fireworksEffect) fireworks->SetActive(shown);
}

Routine UIWinGame::ShowFireworks() {
  ShowFireworks(false);
  co_await Seconds{kFireworksPause};
  ShowFireworks(true);
}

void UIWinGame::OnDisablePage() {
  AudioManager::instance().StopSound(SoundType::WinScreen);
  // Drops a count cut short by leaving. Otherwise it could run on at the next show, whose ShowAnim
  // sets a new one only for a total above 0.
  countUp_ = {};
}

void UIWinGame::OnClickBtnRetry() {
  GameConstants::currSubLevel = 0;
  const AppController& app = AppController::Instance();
  // Uses levelNo because the current level may have moved on. Without data for that level the page
  // stays up, and neither the score nor the state is touched.
  if (!app.levelManager->GetLevelData(levelNo)) return;
  // Clear the score and enter the game state first; RestartLevel comes last.
  app.scoreHandler->ResetScore();
  m_GameFSM().ChangeToGameState();
  InGameHandler::Get().RestartLevel();
}

}  // namespace orbitra
