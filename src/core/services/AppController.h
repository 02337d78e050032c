#pragma once

#include <cstdint>
#include <limits>

#include "platform/scene/Component.h"

namespace orbitra {

enum class AdStatus;
class AdController;
class AudioManager;
class FacebookManager;
class FirebaseManager;
class LevelManager;
class LoginManager;
class PlayfabHandler;
class ScoreHandler;
class ToastManager;
class UserDataHnadler;
namespace Kestrova {
class ShareHandler;
}

/// The hub of the app-wide services, each on a child object named like its class. At creation it loads the local
/// profile and reads the app's version.
class AppController final : public Component {
 public:
  static AppController& Instance();

  /// On the main menu, shows the update page when the server asks for a newer version code.
  static void CheckUpdate();
  /// Shows the maintenance page, and answers true, while the server is under maintenance.
  static bool CheckMaintenancePopup();
  /// Requests the next rewarded interstitial when one has closed.
  void RewardedInterstitialCallback(AdStatus status);

  Ref<FacebookManager> facebookManager;
  Ref<LoginManager> loginManager;
  Ref<ToastManager> toastManager;
  Ref<PlayfabHandler> playfabHandler;
  Ref<LevelManager> levelManager;
  Ref<AudioManager> audioManager;
  Ref<ScoreHandler> scoreHandler;
  Ref<AdController> adController;
  Ref<FirebaseManager> firebaseManager;
  Ref<Kestrova::ShareHandler> shareHandler;
  Ref<UserDataHnadler> userDataHnadler;

 private:
  void OnCreate() override;
  /// The debug keys, and word of files that could not be written.
  void OnFrame(float frameSeconds) override;
  /// A toast, and a line in the log, when a write has failed since the last one told; the toast again on each arrival
  /// in the menu scene while nothing can be written.
  void TellOfWriteTrouble(float frameSeconds);

  static void ParseVersion();
  static int GetVersionCode();

  std::uint64_t writeTroublesTold_ = 0;
  float secondsSinceWriteNotice_ = std::numeric_limits<float>::infinity();
  Ref<Object> sceneOfMainMenu_;
};

}  // namespace orbitra
