#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/calls/CPlayFabBase.h"

namespace orbitra {

enum class LeaderboardType { DAILY, WEEKLY, MONTHLY, GLOBALLY };

/// One entry of a board.
struct PlayersLBData {
  /// Empty in the player's own entry.
  std::string playfabID;
  std::string playerName;
  std::string avatarURL;
  /// Counted from 0.
  int rank = 0;
  /// The score.
  int progression = 0;
  int propID = 0;
  int picID = 0;
};

/// A list of entries as one result brought it. It never changes, so a listener may keep it.
using PlayersLBList = std::shared_ptr<const std::vector<PlayersLBData>>;

/// What the boards have brought. Each result puts new lists in, and leaves alone those that it handed out before.
struct LeaderboardData {
  /// The page that has just arrived; empty after an own entry.
  PlayersLBList playersLBData = std::make_shared<const std::vector<PlayersLBData>>();
  /// The last own entry; empty when the player is not on that board.
  PlayersLBList selfLBData = std::make_shared<const std::vector<PlayersLBData>>();
};

/// Fetches boards. Without a login nothing is sent; then, as after a failure, no event follows.
class APILeaderboardDataHandler final : public CallObject<CPlayFabBase::CallType::GetLeaderboard> {
 public:
  /// With whether this is the own entry, and the start position of the request that it answers.
  static inline Event<const LeaderboardData&, bool, int> OnLeaderboardDataLoaded;

  static std::string GetStatisticsLBName(LeaderboardType type, const std::string& key);

  void GetAllPlayerLeaderboard(LeaderboardType type, const std::string& key, int startPosition, int maxCount);
  void GetFBFriendsLBData(LeaderboardType type, const std::string& key, int startPosition, int maxCount);
  void GetSelfLeaderboard(LeaderboardType type, const std::string& key);
  void GetSelfFBLeaderboard(LeaderboardType type, const std::string& key);

  /// No event follows for any request made so far.
  void DropPendingAnswers() { ++round_; }

  /// The failure of every fetch: logged, and nothing else. The hub is not told, and no event follows.
  void OnPlayFabError(const BackendError& error);

 private:
  template <class Request>
  void Fetch(LeaderboardQuery query);
  void SetLBData(const std::vector<PlayerLeaderboardEntry>& entries, bool isSelf);

  LeaderboardData leaderboardData;
  int round_ = 0;
};

}  // namespace orbitra
