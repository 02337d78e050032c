#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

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
  static void CheckMaintenancePopup();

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
};

}  // namespace orbitra
