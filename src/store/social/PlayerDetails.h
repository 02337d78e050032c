#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace orbitra {

struct PlayersLBData;

/// One row of a leaderboard: in the list, or the player's own under it.
class PlayerDetails final : public Component {
 public:
  /// The first `limit` characters and "...", for a name that has more.
  static std::string GetUsername(std::string_view name, std::size_t limit);

  /// A list row without a score hides itself.
  void SetData(const PlayersLBData& entry, bool isSelf) const;
  /// The own row of a player who is not on the board.
  void ShowNoEntry() const;

  /// The badges of the first ranks, under the rank in its colour.
  std::vector<Sprite> spritesRank;
  std::vector<Color> rankColor;

 private:
  void ShowScore(const PlayersLBData* entry, bool mayHaveBadge) const;
  /// The badge of a rank counted from 0, for one of the first; none for any other rank.
  void SetRankBG(std::optional<int> rank) const;
  void Highlight(bool isOwn) const;
};

}  // namespace orbitra
