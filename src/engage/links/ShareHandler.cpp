#include "engage/links/ShareHandler.h"

#include "core/data/GameConstants.h"
#include "core/services/ToastManager.h"
#include "engage/links/RedirectManager.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"
#include "platform/services/Shell.h"
#include "platform/ui/PngFile.h"
#include "platform/ui/Sprite.h"

namespace orbitra::Kestrova {
namespace {

/// The punctuation that a link may hold as it is, without the marks that end or garble a field: & # % and the +
/// that some mail programs read as a space.
constexpr std::string_view kPlainInMail = "./:?=@!$'()*,;[]";

Path SharedFile(const char* name) {
  const Path folder = Services::Get().dataFolder / "shared";
  // Writing the file reports a folder that could not be made.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder / name;
}

/// A share that fails is told on screen, as a link that cannot be opened is: otherwise the player would wait for a
/// share sheet that never comes.
void TellFailure(const std::string& reason) {
  Log::Error("Sharing failed: {}", reason);
  ShowToast(GameConstants::somethingWentWrong);
}

}  // namespace

void ShareHandler::SendEmail(const std::string& subject, const std::string& msg, const std::string& emailId) {
  RedirectManager::Open(fmt::format("mailto:{}?subject={}&body={}", emailId, EscapeUrlPart(subject, kPlainInMail),
                                    EscapeUrlPart(msg, kPlainInMail)));
}

void ShareHandler::ShareText(const std::string& subject, const std::string& msg, const std::string& appPackageId) {
  Share({.subject = subject, .text = msg, .target = appPackageId});
}

void ShareHandler::ShareTextureWithText(const Sprite& picture, const std::string& shareText,
                                        const std::string& appPackageId) {
  const Path file = SharedFile("Image.png");
  const glm::ivec2 size = picture.Size();
  if (const Status saved = WritePng(file, picture.Rasterize(size.x, size.y)); !saved) return TellFailure(saved.Error());
  Share({.text = shareText, .file = file, .target = appPackageId});
}

void ShareHandler::ShareTexture(const Sprite& picture, const std::string& appPackageId) {
  ShareTextureWithText(picture, "", appPackageId);
}

void ShareHandler::ShareScreenshot(const std::string& subject, const std::string& msg, const std::string& appPackageId,
                                   Callback<> onComplete) {
  StartRoutine(CaptureAndShare({subject, msg, SharedFile("shared img.png"), appPackageId}, std::move(onComplete)));
}

Routine ShareHandler::CaptureAndShare(ShareSheet::Request request, Callback<> onComplete) {
  co_await EndOfFrame{};
  if (const Status saved = Services::Get().shell->SaveScreen(request.file)) {
    Share(request, onComplete);
  } else {
    TellFailure(saved.Error());
    onComplete();
  }
}

void ShareHandler::Share(const ShareSheet::Request& request, Callback<> onComplete) {
  const auto onResult = [onComplete = std::move(onComplete)](const Result<ShareSheet::Outcome>& outcome) {
    if (outcome) {
      Log::Info("Share result: {}, selected app: {}", EnumName(outcome->result), outcome->selectedApp);
      if (!outcome->notice.empty()) ShowToast(outcome->notice);
    } else {
      TellFailure(outcome.Error());
    }
    onComplete();
  };
  Services::Get().shareSheet->Share(request, {this, onResult});
}

bool ShareHandler::isAppInstalled(const std::string& appPackageId) {
  return Services::Get().shareSheet->HasTarget(appPackageId);
}

}  // namespace orbitra::Kestrova
