/*
 * Fills a leaderboard row from an entry, or from the player's own profile when there is no entry.
 * Both ways set the name, then the highlight, then the score and rank. That order matters, because
 * the highlight recolours the rank text and the badge colour has to go on top of it.
 */
#include "store/social/PlayerDetails.h"

#include "backend/social/APILeaderboardDataHandler.h"
#include "backend/social/ProfileImage.h"
#include "core/data/PlayerData.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/Themes.h"
#include "store/catalogue/CAssetBundleManager.h"

namespace orbitra {
namespace {

constexpr std::size_t kLongestName = 22;

std::string OwnName(const std::string& name) { return "Me(" + name + ")"; }

}  // namespace

std::string PlayerDetails::GetUsername(std::string_view name, std::size_t limit) {
  // Decoding first keeps the cut from splitting a character of several bytes. With a limit of 22,
  // a name of 22 characters stays whole, and one of 23 becomes its first 22 and the dots.
  const std::u32string characters = DecodeUtf8(name);
  return EncodeUtf8(characters.substr(0, limit)) + (characters.size() > limit ? "..." : "");
}

void PlayerDetails::SetData(const PlayersLBData& entry, bool isSelf) const {
  const Object& row = GetObject();
  // A progression of 0 stands for no score: the own row then stays visible, with dashes.
  const bool hasScore = entry.progression != 0;
  SetActive(hasScore || isSelf);

  const std::string name = GetUsername(entry.playerName, kLongestName);
  row.At<Text>("TxtUsername").SetText(isSelf ? OwnName(name) : name);
  Highlight(isSelf || entry.playfabID == PlayerDataHandler::playerData.PlayFabId);
  // The own row goes without a badge even at a top rank.
  ShowScore(hasScore ? &entry : nullptr, !isSelf);
  row.At<ProfileImage>("Profile").SetUserProfile(entry.avatarURL, entry.picID);
  row.At<Image>("ImgProp").SetSprite(CannonThumbnail(entry.propID));
}

void PlayerDetails::ShowNoEntry() const {
  const std::string& name = PlayerDataHandler::playerData.name;
  GetObject().At<Text>("TxtUsername").SetText(name.empty() ? "Me" : OwnName(name));
  Highlight(true);
  ShowScore(nullptr, false);
}

void PlayerDetails::ShowScore(const PlayersLBData* entry, bool mayHaveBadge) const {
  const Object& row = GetObject();
  row.At<Text>("TxtProgression").SetText(entry != nullptr ? std::to_string(entry->progression) : "-");
  // Ranks count from 0, so rank 0 reads as 1. Adding 1LL widens the sum, so the largest int does
  // not overflow.
  row.At<Text>("ImgRankBG/TxtRank").SetText(entry != nullptr ? std::to_string(entry->rank + 1LL) : "-");
  SetRankBG(entry != nullptr && mayHaveBadge ? std::optional(entry->rank) : std::nullopt);
}

void PlayerDetails::SetRankBG(std::optional<int> rank) const {
  // Needs both a sprite and a colour: with 3 sprites and 2 colours, rank 2 gets no badge.
  const bool hasBadge = rank && *rank >= 0 && *rank < std::ssize(spritesRank) && *rank < std::ssize(rankColor);
  GetObject().At<Image>("ImgRankBG").SetSprite(hasBadge ? spritesRank[*rank] : Sprite());
  if (hasBadge) GetObject().At<Text>("ImgRankBG/TxtRank").SetColor(rankColor[*rank]);
}

void PlayerDetails::Highlight(bool isOwn) const {
  GetObject().At("BG/Own").SetActive(isOwn);
  for (const char* path : {"TxtUsername", "TxtProgression", "ImgRankBG/TxtRank"}) {
    GetObject().At<Text>(path).SetColor(ThemeUtility::GetLBTextColor(isOwn ? 1 : 0));
  }
}

}  // namespace orbitra
