/*
 * Fetches leaderboard pages and the player's own entries, and passes them on through
 * OnLeaderboardDataLoaded. The public getters differ in the request type and the query they build;
 * Fetch sends them all and tells the two kinds apart by whether the query has a start position.
 * SetLBData then stores the answer before the event is raised with it.
 */
#include "backend/social/APILeaderboardDataHandler.h"

#include <algorithm>

#include "backend/calls/BackendAccess.h"
#include "core/data/GameConstants.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

// A statistic that the profile lacks reads as 0, which a caller cannot tell from a stored 0.
int ProfileValue(const PlayerProfileModel& profile, std::string_view name) {
  const auto found = std::ranges::find(profile.Statistics, name, &ProfileStatistic::Name);
  return found == profile.Statistics.end() ? 0 : found->Value;
}

}  // namespace

std::string APILeaderboardDataHandler::GetStatisticsLBName(LeaderboardType type, const std::string& key) {
  // The prefixes stand in the order of LeaderboardType, which indexes them: WEEKLY is 1, so the
  // key "Score" becomes "W_Score". A new type needs its prefix at the same place; a value past the
  // end gives an empty name.
  constexpr const char* kPrefixes[] = {"D_", "W_", "M_", "G_"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kPrefixes) ? kPrefixes[index] + key : "";
}

template <class Request>
void APILeaderboardDataHandler::Fetch(LeaderboardQuery query) {
  if (!Backend().IsClientLoggedIn()) return;
  // Copied out now, because the query is moved into the request below.
  const std::optional<int> start = query.StartPosition;
  Log::Info("{} {} {}", query.StatisticName, start.value_or(0), query.MaxResultsCount);
  const auto onResult = [this, start, round = round_](const GetLeaderboardResult& result) {
    // A request made in round 0 and answered after DropPendingAnswers has made it 1 ends here,
    // before the stored lists change.
    if (round != round_) return;
    Log::Info("{}", result.Leaderboard.size());
    for (const PlayerLeaderboardEntry& entry : result.Leaderboard) {
      Log::Info("{} {} {}", entry.StatValue, entry.DisplayName, entry.Position);
    }
    const bool isSelf = !start;
    SetLBData(result.Leaderboard, isSelf);
    // An own entry reports start 0, just as the first page does, so a listener has to go by the
    // flag.
    OnLeaderboardDataLoaded.Raise(leaderboardData, isSelf, start.value_or(0));
  };
  Backend().Send(Request{std::move(query)}, {this, onResult}, {this, &APILeaderboardDataHandler::OnPlayFabError});
}

void APILeaderboardDataHandler::GetAllPlayerLeaderboard(LeaderboardType type, const std::string& key, int startPosition,
                                                        int maxCount) {
  // The start position is set even when it is 0, and that is what marks the query as a page and
  // not as an own entry.
  Fetch<GetLeaderboardRequest>({GetStatisticsLBName(type, key), startPosition, maxCount});
}

void APILeaderboardDataHandler::GetFBFriendsLBData(LeaderboardType type, const std::string& key, int startPosition,
                                                   int maxCount) {
  Fetch<GetFriendLeaderboardRequest>({.StatisticName = GetStatisticsLBName(type, key),
                                      .StartPosition = startPosition,
                                      .MaxResultsCount = maxCount,
                                      .IncludeFacebookFriends = true});
}

void APILeaderboardDataHandler::GetSelfLeaderboard(LeaderboardType type, const std::string& key) {
  // No start position is given, so Fetch treats the answer as the player's own entry; one result
  // is all it needs.
  Fetch<GetLeaderboardAroundPlayerRequest>({.StatisticName = GetStatisticsLBName(type, key), .MaxResultsCount = 1});
}

void APILeaderboardDataHandler::GetSelfFBLeaderboard(LeaderboardType type, const std::string& key) {
  Fetch<GetFriendLeaderboardAroundPlayerRequest>(
      {.StatisticName = GetStatisticsLBName(type, key), .MaxResultsCount = 1});
}

void APILeaderboardDataHandler::SetLBData(const std::vector<PlayerLeaderboardEntry>& entries, bool isSelf) {
  // A fresh vector is filled each time, since listeners may still hold the list from an earlier
  // result.
  auto list = std::make_shared<std::vector<PlayersLBData>>();
  for (const PlayerLeaderboardEntry& entry : entries) {
    list->push_back({.playfabID = isSelf ? "" : entry.PlayFabId,
                     .playerName = entry.DisplayName,
                     .avatarURL = entry.Profile.AvatarUrl,
                     .rank = entry.Position,
                     .progression = entry.StatValue,
                     .propID = ProfileValue(entry.Profile, GameConstants::s_PropIDKey),
                     .picID = ProfileValue(entry.Profile, GameConstants::s_PlayerPicIDKey)});
  }
  // The page is emptied first and then one of the two lists is replaced. A page of 20 entries thus
  // leaves the own entry alone, while an own entry leaves the page empty.
  leaderboardData.playersLBData = std::make_shared<const std::vector<PlayersLBData>>();
  (isSelf ? leaderboardData.selfLBData : leaderboardData.playersLBData) = std::move(list);
}

void APILeaderboardDataHandler::OnPlayFabError(const BackendError& error) {
  Log::Info("leaderboard data failed : {}", error.GenerateErrorReport());
}

}  // namespace orbitra
