#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "store/social/SocialPage.h"

namespace orbitra {

class PlayerDetails;
struct LeaderboardData;
struct PlayersLBData;

/// The board of `GameConstants::currLevel`, of all players or of friends, under the player's own results. Entries are
/// fetched and rows are made as the list is scrolled, up to a hundred. An answer for a list that is no longer shown is
/// dropped.
class UILeaderboard final : public SocialPage {
 public:
  UILeaderboard();
  ~UILeaderboard() override;

  Template<PlayerDetails> _prefabUserData;

 private:
  /// What fills the panel under the tabs.
  enum class View { List, SignIn, Offline };

  void Init() override;
  void DeInit() override { ResetAllPlayers(); }
  void OnGameUpdate(float a_fDeltaTime) override;

  void BindButtons();
  void DisplayCurrentLevel() const;
  void CheckPreivousState() const;
  void ShowView(View view) const;
  void SetLoading(bool isLoading) const;
  void SetTabsInteractable(bool interactable) const;
  void ShowSelectedTab(bool isFriends) const;

  void OnCLickBtnGlobal() { OpenTab(false); }
  void OnClickBtnFBFriends() { OpenTab(true); }
  void OnClickConnectInternet() { OnCLickBtnGlobal(); }
  void OpenTab(bool isFriends);
  void OnClickBtnRefresh();
  /// Keeps Refresh off for a while, from the last press.
  void ActivateRefreshBtn();
  Routine StartRefreshTimer();
  void OnClickBtnFBLogin();
  void OnFbloginCancel();
  /// A sign-in empties the rows, which the data that follows it fills again.
  void OnFbLoginComplete() { ResetAllPlayers(); }
  void OnAllPlayfabDataLoaded();

  void ResetAllPlayers();
  void LoadFirstPage();
  void GetLBData(int startPosition) const;
  void OnLeaderboardDataLoaded(const LeaderboardData& data, bool isSelf, int startPosition);
  void SetSelfData(const LeaderboardData& data);
  void GetPlayersData(const LeaderboardData& data);
  void LoadPage(float progress);
  /// How many rows fill the view, within bounds.
  int RowsPerStep() const;
  /// Makes more rows, hidden, up to a row for each entry that can be shown.
  void InitUsers(int count);
  /// Fills the rows from `start` with what has been received, until the count, the entries or the most to show run out.
  void ShowPlayerData(int start, int count);

  bool isFBFriends = false;
  std::string currentLBKey;
  std::vector<PlayersLBData> tempAllPlayersData;
  std::vector<Ref<PlayerDetails>> playersDetailsList;
  /// The next row to fill.
  int currentIndex = 0;
  /// Where the last further page began.
  int tempStartPos = 0;
  /// The player's best score on the board shown. Each first page starts it with the one kept on the device, so that a
  /// board without the player's entry never shows the best score of another level.
  int tempBestScore = 0;
  RoutineHandle refreshLock_;
};

}  // namespace orbitra
