/*
 * Fills the board of one level in steps: a tab, Refresh or newly loaded account data leads to
 * LoadFirstPage, which empties the list and asks for the first page, and OnLeaderboardDataLoaded
 * takes the answers. Received entries gather in tempAllPlayersData, while playersDetailsList holds
 * row objects that are reused for later boards, and entry n goes into row n. currentIndex
 * separates the filled rows from the entries still waiting, and scrolling near the end moves it on
 * through LoadPage. currentLBKey and isFBFriends decide which board is asked for, so OpenTab sets
 * both before it loads.
 */
#include "store/social/UILeaderboard.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/calls/PlayfabHandler.h"
#include "backend/social/APILeaderboardDataHandler.h"
#include "backend/social/FacebookManager.h"
#include "backend/social/ProfileImage.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widgets.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/ScoreHandler.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/social/PlayerDetails.h"

namespace orbitra {
namespace {

// Must stay above kMostRowsPerStep. After a first page of 25, at most 15 rows are filled, so
// entries remain and LoadPage can go on to ask for more; were all 25 shown at once, currentIndex
// would equal the received count and LoadPage would return before its request.
constexpr int kEntriesPerPage = 25;
constexpr int kMostEntries = 100;
constexpr int kFewestRowsPerStep = 10;
constexpr int kMostRowsPerStep = 15;
/// How far the list must be scrolled for the next rows.
constexpr float kNearTheEnd = 0.9f;
constexpr float kRefreshLockSeconds = 30;

constexpr const char* kList = "LeaderboardPanel/ScrollView";
constexpr const char* kViewport = "LeaderboardPanel/ScrollView/Viewport";
constexpr const char* kRows = "LeaderboardPanel/ScrollView/Viewport/Content";
constexpr const char* kLoading = "LeaderboardPanel/ScrollView/Viewport/Loading";
/// Never shown: a board without entries stays empty.
constexpr const char* kStatus = "LeaderboardPanel/ScrollView/Viewport/Status";
constexpr const char* kOwnRow = "LeaderboardPanel/SelfData/PlayerDetails";
constexpr const char* kGlobalTab = "LeaderboardPanel/BtnGlobal";
constexpr const char* kFriendsTab = "LeaderboardPanel/BtnFriends";
constexpr const char* kRefresh = "LeaderboardPanel/BtnRefresh";
constexpr const char* kLogin = "LeaderboardPanel/FBLogin/BtnLoginWithFB";

/// How a button that needs the backend begins.
bool ClickOnline() {
  PlayClickSound();
  return Utility::CheckInternet(true);
}

void OnClickButtonBack() {
  PlayClickSound();
  CGameFSM::Instance().ChangeToMainMenuState();
}

void OnClickBtnHome() {
  if (CGameFSM::IsCurrentSceneIsMenu()) return OnClickButtonBack();
  PlayClickSound();
  InGameHandler::Get().GoToMainMenu();
}

void OnClickBtnNext() { OnClickBtnHome(); }

void OnClickBtnFBShare() {
  if (ClickOnline()) FacebookManager::ShareLink(GameConstants::FBShareLink);
}

}  // namespace

// Defined here and not in the header, where PlayerDetails and PlayersLBData are only declared:
// building and destroying the members needs the full types.
UILeaderboard::UILeaderboard() = default;

UILeaderboard::~UILeaderboard() = default;

void UILeaderboard::Init() {
  BindButtons();
  Listen(GetObject().At<ScrollView>(kList).onScroll, &UILeaderboard::LoadPage);
  Listen(APILeaderboardDataHandler::OnLeaderboardDataLoaded, &UILeaderboard::OnLeaderboardDataLoaded);
  Listen(CGameFSM::OnAllPlayfabDataLoaded, &UILeaderboard::OnAllPlayfabDataLoaded);
  Listen(FacebookManager::OnCancelFBLogin, &UILeaderboard::OnFbloginCancel);
  Listen(FacebookManager::OnComplteFBLogin, &UILeaderboard::OnFbLoginComplete);

  DisplayCurrentLevel();
  CheckPreivousState();
  GetObject().At<Button>(kLogin).SetInteractable(true);
  if (Utility::IsInternetAvailable(true)) return OpenTab(false);
  // Each showing starts on the all-players tab, also when it waits for a connection.
  ShowSelectedTab(false);
  SetTabsInteractable(false);
  ShowView(View::Offline);
}

void UILeaderboard::BindButtons() {
  Bind(kRefresh, &UILeaderboard::OnClickBtnRefresh);
  Bind(kGlobalTab, &UILeaderboard::OnCLickBtnGlobal);
  Bind(kFriendsTab, &UILeaderboard::OnClickBtnFBFriends);
  Bind(kLogin, &UILeaderboard::OnClickBtnFBLogin);
  Bind("LeaderboardPanel/OfflinePopup/BtnConnect", &UILeaderboard::OnClickConnectInternet);
  Bind("Bottom/BtnBack", OnClickButtonBack);
  Bind("Bottom/BtnHome", OnClickBtnHome);
  Bind("Bottom/BtnNext", OnClickBtnNext);
  Bind("Bottom/BtnFBShare", OnClickBtnFBShare);
}

void UILeaderboard::OnGameUpdate(float /*a_fDeltaTime*/) {
  GetObject().At<Text>("Coins/Text").SetNumber(AppController::Instance().userDataHnadler->GetTotalCoin());
  GetObject().At<Text>("LevelPanel/BG/BlueBG/Left/TxtBestScoreAmount").SetNumber(tempBestScore);
}

void UILeaderboard::DisplayCurrentLevel() const {
  const int level = GameConstants::currLevel;
  const ScoreData* stored = AppController::Instance().scoreHandler->m_AllScoreData.GetScoreData(level);
  const ScoreData result = stored != nullptr ? *stored : ScoreData{};
  const Object& panel = GetObject().At("LevelPanel/BG");
  panel.At<Text>("LevelNo").SetNumber(level);
  panel.At<Text>("TxtTimeTakenAmount").SetNumber(result.m_TotalTime);
  panel.At<Text>("BlueBG/Right/TxtScoreAmount").SetNumber(result.m_Score);
  panel.At<Text>("BlueBG/Right/TxtTimeBonus").SetNumber(result.m_TimeBonus);
  panel.At<Text>("BlueBG/Right/TxtTotalScoreAmount").SetNumber(result.m_Score + result.m_TimeBonus);
  SetText("LeaderboardPanel/TopPlayer", fmt::format("Top Player (Level-{})", level));
}

void UILeaderboard::CheckPreivousState() const {
  // The buttons depend on where the player came from: a previous state that is none of these three
  // leaves them all hidden.
  const StateEvents before = m_GameFSM().PreviousStateEvent();
  Show("Bottom/BtnFBShare", false);
  Show("Bottom/BtnBack", before == StateEvents::MAINMENU_STATE);
  Show("Bottom/BtnRetryGreen", before == StateEvents::GAME_OVER_STATE);
  Show("Bottom/BtnHome", before == StateEvents::GAME_OVER_STATE);
  Show("Bottom/BtnRetryBlue", before == StateEvents::HIGH_SCORE);
  Show("Bottom/BtnNext", before == StateEvents::HIGH_SCORE);
}

void UILeaderboard::ShowView(View view) const {
  Show(kList, view == View::List);
  Show("LeaderboardPanel/SelfData", view == View::List);
  Show("LeaderboardPanel/FBLogin", view == View::SignIn);
  Show("LeaderboardPanel/OfflinePopup", view == View::Offline);
}

void UILeaderboard::SetLoading(bool isLoading) const {
  Show(kLoading, isLoading);
  Show(kRows, !isLoading);
}

void UILeaderboard::SetTabsInteractable(bool interactable) const {
  for (const char* path : {kRefresh, kGlobalTab, kFriendsTab})
    GetObject().At<Button>(path).SetInteractable(interactable);
}

void UILeaderboard::ShowSelectedTab(bool isFriends) const {
  GetObject().At(kGlobalTab).At("ImgBG/Selected").SetActive(!isFriends);
  GetObject().At(kFriendsTab).At("ImgBG/Selected").SetActive(isFriends);
}

void UILeaderboard::OpenTab(bool isFriends) {
  if (!ClickOnline()) return;
  isFBFriends = isFriends;
  SetTabsInteractable(true);
  // The open tab is turned off after all were turned on, so pressing it cannot load the same board
  // again.
  GetObject().At<Button>(isFriends ? kFriendsTab : kGlobalTab).SetInteractable(false);
  ShowSelectedTab(isFriends);

  // For level 12 the key is L12. Refresh uses it again without rebuilding it.
  currentLBKey = fmt::format("L{}", GameConstants::currLevel);
  LoadFirstPage();
}

void UILeaderboard::OnClickBtnRefresh() {
  if (!ClickOnline()) return;
  SetTabsInteractable(true);
  GetObject().At<Button>(kRefresh).SetInteractable(false);
  ActivateRefreshBtn();
  LoadFirstPage();
}

void UILeaderboard::ActivateRefreshBtn() {
  // An earlier timer has to go first: one from a press at second 0 would free the button at 30,
  // although a press at 20 holds it until 50.
  refreshLock_.Stop();
  refreshLock_ = StartRoutine(StartRefreshTimer());
}

Routine UILeaderboard::StartRefreshTimer() {
  co_await Seconds{kRefreshLockSeconds};
  GetObject().At<Button>(kRefresh).SetInteractable(true);
}

void UILeaderboard::OnClickBtnFBLogin() {
  if (!ClickOnline()) return;
  SetTabsInteractable(true);
  GetObject().At<Button>(kLogin).SetInteractable(false);
  // The friends' board is on its way for as long as the sign-in takes.
  ShowView(View::List);
  Show(kOwnRow, false);
  SetLoading(true);
  m_GameFSM().OnFacebookLoginClick();
}

void UILeaderboard::OnFbloginCancel() {
  // The invitation to sign in comes back with its button working, or there would be no way to try again.
  GetObject().At<Button>(kLogin).SetInteractable(true);
  // In offline play the view stays as it is, and only the button is turned on again.
  if (m_GameFSM().m_PlayGameOffline) return;
  Show(kLoading, false);
  ShowView(View::SignIn);
}

void UILeaderboard::OnAllPlayfabDataLoaded() {
  // The board stays on its level: the one just reached, which the menu moves to, has no score yet.
  const int shownLevel = GameConstants::currLevel;
  AdoptLoadedProgress();
  // Has to come before OpenTab, which makes its key from currLevel.
  GameConstants::currLevel = shownLevel;
  CheckPreivousState();
  if (IsSignedIn()) OpenTab(true);
}

void UILeaderboard::ResetAllPlayers() {
  // OnLeaderboardDataLoaded adds what it is given without comparing it with currentLBKey, so
  // answers to earlier requests must be dropped before the entries are cleared.
  PlayfabHandler::Instance->Call<APILeaderboardDataHandler>().DropPendingAnswers();
  tempAllPlayersData.clear();
  currentIndex = tempStartPos = 0;
  Show(kLoading, false);
  Show(kStatus, false);
  GetObject().At<ScrollView>(kList).SetProgress(0);
  // Every row is hidden, as one without a score may stand between shown ones.
  for (const Ref<PlayerDetails>& row : playersDetailsList) {
    if (row->GetObject().IsActive()) row->GetObject().At<ProfileImage>("Profile").SetUserProfile("", 0);
    row->SetActive(false);
  }
}

void UILeaderboard::LoadFirstPage() {
  ResetAllPlayers();
  // The old rows are already hidden at this point and nothing is asked for. OnAllPlayfabDataLoaded
  // opens this tab again after a sign-in.
  if (isFBFriends && !IsSignedIn()) return ShowView(View::SignIn);
  ShowView(View::List);
  SetLoading(true);

  // Until its entry arrives, the own row must not show that of another board.
  const Object& ownRow = GetObject().At(kOwnRow);
  ownRow.Require<PlayerDetails>().ShowNoEntry();
  ownRow.At<ProfileImage>("Profile").SetUserProfile();
  ownRow.At<Image>("ImgProp").SetSprite(CannonThumbnail(m_GameFSM().m_playerData.m_propID));
  // Set before the request, since SetSelfData replaces it as soon as the player's entry arrives;
  // the other order could overwrite the newer score.
  tempBestScore = m_GameFSM().GetLevelScore(
      APILeaderboardDataHandler::GetStatisticsLBName(LeaderboardType::GLOBALLY, currentLBKey));
  GetLBData(0);
}

void UILeaderboard::GetLBData(int startPosition) const {
  PlayfabHandler::Instance->GetLBData(isFBFriends, LeaderboardType::GLOBALLY, currentLBKey, startPosition,
                                      kEntriesPerPage);
}

void UILeaderboard::OnLeaderboardDataLoaded(const LeaderboardData& data, bool isSelf, int startPosition) {
  if (isSelf) return SetSelfData(data);
  // Read before GetPlayersData adds entries, or it would be false whenever some arrive. For a
  // first page both sides are 0, so the first rows are filled in the same way.
  const bool hadRunOut = currentIndex == std::ssize(tempAllPlayersData);
  if (startPosition == 0) {
    SetLoading(false);
    Show(kStatus, false);
  }
  GetPlayersData(data);
  // A list that has been waiting for this page goes on without being scrolled again.
  if (hadRunOut) ShowPlayerData(currentIndex, RowsPerStep());
}

void UILeaderboard::GetPlayersData(const LeaderboardData& data) {
  // Adding at the end is enough because LoadPage asks only from the number received, so the next
  // page is not requested until this one is in.
  tempAllPlayersData.insert(tempAllPlayersData.end(), data.playersLBData->begin(), data.playersLBData->end());
}

void UILeaderboard::SetSelfData(const LeaderboardData& data) {
  const auto& ownRow = GetObject().At<PlayerDetails>(kOwnRow);
  if (data.selfLBData->empty()) return ownRow.ShowNoEntry();
  tempBestScore = data.selfLBData->front().progression;
  ownRow.SetData(data.selfLBData->front(), true);
}

void UILeaderboard::LoadPage(float progress) {
  const int received = static_cast<int>(tempAllPlayersData.size());
  // With every received entry shown there is nothing to fill; a page still on its way is shown by
  // OnLeaderboardDataLoaded when it arrives.
  if (progress <= kNearTheEnd || currentIndex >= received) return;
  ShowPlayerData(currentIndex, RowsPerStep());
  // Each start is asked for once. With 25 received and tempStartPos 0 it becomes 25 and entries
  // from 25 are requested; further scrolling finds 25 already there and asks nothing until the
  // page arrives. An empty page leaves the number unchanged, which ends the requests.
  if (received < kMostEntries && std::exchange(tempStartPos, received) != received) GetLBData(received);
}

int UILeaderboard::RowsPerStep() const {
  // Taken from the prefab, so that it is known before the first row exists.
  const float rowHeight = _prefabUserData->GetObject().Require<Widget>().GetPlacement().extent[1].units;
  const int rowsInView = static_cast<int>(GetObject().At<Widget>(kViewport).Size().y / rowHeight);
  // A view of 900 with rows of 120 holds 7 whole rows, which becomes 10; one that holds 20 gives
  // 15.
  return std::clamp(rowsInView, kFewestRowsPerStep, kMostRowsPerStep);
}

void UILeaderboard::InitUsers(int count) {
  for (int made = 0; made < count && std::ssize(playersDetailsList) < kMostEntries; ++made) {
    PlayerDetails& row = *playersDetailsList.emplace_back(_prefabUserData.Instantiate(GetObject().At(kRows)));
    row.SetActive(false);
  }
}

void UILeaderboard::ShowPlayerData(int start, int count) {
  const int end = std::min({start + count, static_cast<int>(tempAllPlayersData.size()), kMostEntries});
  // Rows from an earlier board count too: with 40 made and an end of 10 this passes -30, which
  // makes none, and the old ones are reused.
  InitUsers(end - static_cast<int>(playersDetailsList.size()));
  // The member is the loop counter, so it ends on the first entry not yet shown, ready for the
  // next step.
  for (currentIndex = start; currentIndex < end; ++currentIndex) {
    playersDetailsList[currentIndex]->SetData(tempAllPlayersData[currentIndex], false);
  }
}

}  // namespace orbitra
