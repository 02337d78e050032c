#pragma once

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

struct LeaderboardData {
  /// The page that has just arrived; empty after an own entry.
  std::vector<PlayersLBData> playersLBData;
  /// The last own entry; empty when the player is not on that board.
  std::vector<PlayersLBData> selfLBData;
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

  void OnFailure(const BackendError& error) override;

 private:
  template <class Request>
  void Fetch(LeaderboardQuery query);
  void SetLBData(const std::vector<PlayerLeaderboardEntry>& entries, bool isSelf);

  LeaderboardData leaderboardData;
  int round_ = 0;
};

}  // namespace orbitra
