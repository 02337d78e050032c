#pragma once

#include <string>

#include "core/records/GameTypes.h"
#include "platform/storage/Record.h"

namespace orbitra {

enum class LoginType { NONE, GUEST, FB, APPLE, GOOGLE };

/// The local profile: who plays on this device, and their switches. It holds an access token, so it is never logged.
struct PlayerData {
  /// In characters. The backend takes no shorter name.
  static constexpr std::size_t kShortestName = 3;

  std::string name;
  std::string guestUserName;
  /// The avatar; -1 for none chosen.
  int PlayerProfileID = 0;
  std::string facebookID;
  std::string facebookName;
  std::string fbAccessToken;
  /// The name of the downloaded social picture; never stored.
  std::string fbProfilePic;
  std::string profileImageUrl;
  LoginType loginType = LoginType::NONE;
  LoginType previousLoginType = LoginType::NONE;
  bool isSoundOn = true;
  bool isMusicOn = true;
  bool isVibration = true;
  bool isNotificationOn = true;
  bool privacyPolicyFlag = false;
  CannonType currCannonType = CannonType::RATBERT;
  /// Of the last level finished.
  int currTotalScore = 0;
  int leaderBoardCounter = 0;
  std::string PlayFabId;
  std::string guestPlayfabID;
  int afterLoginType = 0;
  int IsThirdPartyBindAccount = 0;

  ORBITRA_RECORD(name, guestUserName, PlayerProfileID, facebookID, facebookName, fbAccessToken, profileImageUrl,
                 loginType, previousLoginType, isSoundOn, isMusicOn, isVibration, isNotificationOn, privacyPolicyFlag,
                 currCannonType, currTotalScore, leaderBoardCounter, PlayFabId, guestPlayfabID, afterLoginType,
                 IsThirdPartyBindAccount)
};

/// Holds the app's one profile. Whoever changes a field saves at once; nothing is saved at quit.
struct PlayerDataHandler {
  static PlayerData& playerData;

  /// An absent or unreadable profile leaves the one held.
  static void LoadAllPlayerData();
  static void SavePlayerData();
  static PlayerData& GetPlayerData() { return playerData; }
  static void SetPlayerData(const PlayerData& profile) { playerData = profile; }
  /// Back to the defaults, saved.
  static void ResetPlayerData();
};

}  // namespace orbitra
