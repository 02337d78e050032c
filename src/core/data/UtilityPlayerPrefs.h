#pragma once

#include "core/records/AllScoreData.h"
#include "core/records/FTUEStatus.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

/// The game's protected preferences, each with `Get()` and `Set(value)`.
namespace orbitra::UtilityPlayerPrefs {

inline constexpr TextPreference PlayerDataJSON{"PlayerDataJSON"};
inline constexpr TextPreference FTUEStatusJSON{"FTUEStatusJSON"};
inline constexpr TextPreference AllScoreDataJson{"AllScoreDataJson"};
inline constexpr TextPreference DailyBonusStatusJSON{"DailyBonusStatusJSON"};
inline constexpr TextPreference FBAcccessToken{"FBAcccessToken"};
/// The account whose progress a social login is about to carry over.
inline constexpr TextPreference TempFBPlayfabId{"TempFBPlayfabId"};
/// The level that the menu's map opens on.
inline constexpr IntPreference MainMenuLevelNo{"MainMenuLevelNo"};
/// 1 once the cannon-unlock camera move has played.
inline constexpr IntPreference UnlockLevelAnimation{"UnlockLevelAnimation"};
/// 1 once the player has rated the game.
inline constexpr IntPreference RateupPopup{"RateupPopup"};
/// A choice of cannon that the backend has not acknowledged yet.
inline constexpr int kNoSelectedProp = -1;
inline constexpr IntPreference SelectedProp{"SelectedProp", kNoSelectedProp};
inline constexpr FlagPreference EditProfilePageShown{"EditProfilePageShown"};
/// 1 once the one-time removal of the stored content, and of the stored item catalogue, has run.
inline constexpr IntPreference Patch_LTD_TitleData_Delete{"Patch_LTD_TitleData_Delete"};
inline constexpr IntPreference Patch_LTD_CatlogItem_Delete{"Patch_LTD_CatlogItem_Delete_1_4"};
inline constexpr IntPreference CanAskPostNotificationPermission{"CAPNP"};

inline void SaveFTUEStatus(const FTUEStatus& status) { FTUEStatusJSON.Set(ToJson(status)); }
inline void SaveAllScoreDataJson(const AllScoreData& history) { AllScoreDataJson.Set(ToJson(history)); }

/// Replaces `record` by the one that the preference holds as JSON, unless that is empty or unreadable.
template <class T>
void LoadRecord(const TextPreference& preference, T& record) {
  const std::string text = preference.Get();
  if (text.empty()) return;
  if (Result<T> stored = FromJson<T>(text)) {
    record = std::move(*stored);
  } else {
    // The parser's reason may quote the text, and the profile holds an access token.
    Log::Alert("The preference \"{}\" is unreadable and is ignored.", preference.key);
  }
}

}  // namespace orbitra::UtilityPlayerPrefs
