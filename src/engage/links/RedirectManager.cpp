/*
 * Leads the player out of the game by handing web and mail addresses to the shell. The store and
 * privacy links go straight to `Open`. Mails get a subject and a body here and pass through
 * `ShareHandler::SendEmail`, which builds the mailto link and calls back into `Open`. Failures of
 * both kinds are therefore handled in one place.
 */
#include "engage/links/RedirectManager.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "core/services/AppController.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "engage/links/ShareHandler.h"
#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/services/Shell.h"

namespace orbitra::RedirectManager {
namespace {

using Kestrova::ShareHandler;

std::string Subject(const std::string& topic) {
  return NetworkConstant::GetProjectName() + topic + NetworkConstant::GetFeedbackType();
}

std::string Body(const std::string& ending) {
  const DeviceInfo& device = Services::Get().device->Info();
  return fmt::format("\nDevice Name: {}\nDevice Model: {}\nOS: {}\n P_ID : {}{}", device.name, device.model,
                     device.operatingSystem, PlayerDataHandler::playerData.PlayFabId, ending);
}

void MailSupport(const std::string& topic) {
  ShareHandler::SendEmail(Subject(topic), Body(NetworkConstant::feedbackDescription), NetworkConstant::emailID);
}

/// What the player can open another way: a mail's address without its prefilled subject and text, or the whole web
/// address. None for one that is not shown, such as one with a space or a control character.
std::string ShownAddress(std::string_view url) {
  constexpr std::string_view kMail = "mailto:";
  constexpr unsigned char kSpace = ' ';
  constexpr unsigned char kDelete = 0x7F;
  // The unsigned type matters: bytes of UTF-8 letters are above 127 and would be negative as
  // signed characters, and so be counted as control characters.
  if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= kSpace || letter == kDelete; })) return {};
  // For "mailto:help?subject=Hi" the "?" is at 11 and the prefix is 7 long, so 4 characters
  // remain: "help". Without a "?" the count is huge and the rest is taken whole.
  if (url.starts_with(kMail)) return std::string(url.substr(kMail.size(), url.find('?') - kMail.size()));
  return std::string(url);
}

}  // namespace

void Open(const std::string& url) {
  ToastManager& toasts = *AppController::Instance().toastManager;
  // Worked out beforehand and moved into the callback, as `url` is a reference that may be gone
  // when the failure is reported.
  std::string address = ShownAddress(url);
  Services::Get().shell->OpenUrl(
      url, {&toasts, [&toasts, address = std::move(address)](const std::string& reason) {
              Log::Error("A link could not be opened: {}", reason);
              const std::string_view notice = GameConstants::linkNotOpened;
              // An address that is not shown leaves the bare notice, without a colon and an empty
              // line.
              toasts.ShowToastMessage(address.empty() ? std::string(notice) : fmt::format("{}:\n{}", notice, address));
            }});
}

void GotoStore() { Open(GameConstants::ANDROID_LINK_PREFIX + Services::Get().device->App().identifier); }

void GotoPrivacyPolicy() {
  Log::Info("******GotoPrivacyPolicy********");
  Open(GameConstants::PRIVACY_POLICY_URL);
}

void GotoComposeMail() { MailSupport(NetworkConstant::FullVersion()); }

void GotoAccontBlockMail() { MailSupport("Unblock User | " + PlayerDataHandler::playerData.name); }

void GotoComposeMailForProgression(const ProgressionLevel& progression) {
  const std::string figures = ToJson(progression);
  // Logged in every build; only the mail depends on the test below.
  Log::Info("Progression Data :{}", figures);
  const CGameFSM& fsm = CGameFSM::Instance();
  if (!fsm.m_DebugBuild) return;
  // The stored level is already one ahead: at 8, the mail names level 7.
  const int levelWon = fsm.m_playerData.m_LevelData.m_Level - 1;
  ShareHandler::SendEmail(Subject(NetworkConstant::FullVersion()),
                          Body(fmt::format("Progresion Level {}\n SubLevelsProgression : {}", levelWon, figures)),
                          NetworkConstant::DesignerEmailID);
}

}  // namespace orbitra::RedirectManager
