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

  void OpenTab(bool isFriends);
  void OnClickBtnRefresh();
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
  void LoadPage(float progress);
  void ShowMoreRows();

  bool isFBFriends = false;
  std::string currentLBKey;
  std::vector<PlayersLBData> tempAllPlayersData;
  std::vector<Ref<PlayerDetails>> playersDetailsList;
  /// The next row to fill.
  int currentIndex = 0;
  /// Where the last further page began.
  int tempStartPos = 0;
  int tempBestScore = 0;
  RoutineHandle refreshLock_;
};

}  // namespace orbitra
