#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/ShareSheet.h"

namespace orbitra {

class Sprite;

namespace Kestrova {

/// Hands texts, pictures and screenshots to the share sheet, and opens mails that are already filled in. An
/// `appPackageId` names the app to share with; empty leaves the choice to the player.
class ShareHandler final : public Component {
 public:
  static inline Ref<ShareHandler> Instance;

  /// Nothing in the subject or the message can add a field to the mail.
  static void SendEmail(const std::string& subject, const std::string& msg, const std::string& emailId);

  void ShareText(const std::string& subject, const std::string& msg, const std::string& appPackageId);
  void ShareText(const std::string& msg, const std::string& appPackageId) { ShareText("", msg, appPackageId); }
  void ShareTextureWithText(const Sprite& picture, const std::string& shareText, const std::string& appPackageId);
  void ShareTexture(const Sprite& picture, const std::string& appPackageId);
  /// Shares this frame once it has been drawn.
  void ShareScreenshot(const std::string& subject, const std::string& msg, const std::string& appPackageId,
                       Callback<> onComplete = {});
  /// The same: the player picks the addressees in the app that the screenshot goes to.
  void ShareScreenshotEmail(const std::string& subject, const std::string& msg,
                            const std::vector<std::string>& /*emailIds*/, const std::string& appPackageId) {
    ShareScreenshot(subject, msg, appPackageId);
  }
  static bool isAppInstalled(const std::string& appPackageId);

 private:
  void OnCreate() override { Instance = this; }
  Routine CaptureAndShare(ShareSheet::Request request, Callback<> onComplete);
  void Share(const ShareSheet::Request& request, Callback<> onComplete = {});
};

}  // namespace Kestrova
}  // namespace orbitra
