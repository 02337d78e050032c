/*
 * Ties the app's start to the checks that follow from it. Creation loads the local profile, then
 * copies the package name and version into NetworkConstant and completes the name of the server
 * configuration with the version. Once CGameFSM holds that configuration, the update and
 * maintenance checks compare it with those values and open pages through the UI manager. Each
 * frame also watches the shared record of failed writes and turns it into toasts. The rewarded
 * interstitial callback keeps itself going by passing itself along with each new request.
 */
#include "core/services/AppController.h"

#include <fmt/core.h>

#include <cerrno>
#include <charconv>
#include <optional>

#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "core/pages/CUIManager.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdController.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"
#include "play/levels/GameManager.h"
#include "play/levels/InGameHandler.h"

namespace orbitra {
namespace {

/// "3.2.7" gives 3.2.
std::optional<float> MajorAndMinor(std::string_view version) {
  // A version needs at least one dot, so "3" gives none. The search for the second dot starts
  // behind the first; in "3.2" it finds nothing, and substr then takes the whole text.
  const std::size_t firstDot = version.find('.');
  if (firstDot == std::string_view::npos) return std::nullopt;
  const std::string_view text = version.substr(0, version.find('.', firstDot + 1));
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, std::chars_format::fixed);
  // The number must use up the whole text. "3.x.1" is cut to "3.x", parsing stops at the x, and
  // the result is none rather than 3.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

AppController& AppController::Instance() { return *CGameFSM::Instance().m_APPController; }

void AppController::OnCreate() {
  PlayerDataHandler::LoadAllPlayerData();
  ParseVersion();
}

void AppController::ParseVersion() {
  const AppInfo& app = Services::Get().device->App();
  NetworkConstant::CurrPackageName = app.identifier;
  Log::Info("<color=green> Package Name : {}</color>", app.identifier);

  // On a version that cannot be parsed, CurrentVersion keeps the value it had, and the
  // configuration name below is still built from that.
  if (const std::optional<float> version = MajorAndMinor(app.version)) {
    NetworkConstant::CurrentVersion = *version;
    Log::Info("<color=green> Version : {}</color>", *version);
  } else {
    Log::Info("<color=red> Could not parse Version...</color>");
  }

  NetworkConstant::GetVersionCode = GetVersionCode();
  Log::Info("current Version code : {}", NetworkConstant::GetVersionCode);
  // This appends to a shared name, so ParseVersion must run once, and before anything uses the
  // name to fetch the configuration. A second call would add the version again.
  GameConstants::s_LTD_ServerConfig += fmt::format("{}", NetworkConstant::CurrentVersion);
}

int AppController::GetVersionCode() {
  const int code = Services::Get().device->App().versionCode;
  Log::Info("versionCode:{}", code);
  return code;
}

void AppController::CheckUpdate() {
  const CGameFSM& fsm = CGameFSM::Instance();
  if (fsm.CurrentStateEvent() != StateEvents::MAINMENU_STATE) return;
  Log::Info("currentVersion : {}", NetworkConstant::GetVersionCode);
  // The comparison is strict: with an UpdateVC of 42, code 41 gets the page and code 42 does not.
  // The record's default of 0 asks no app with a positive code to update.
  if (NetworkConstant::GetVersionCode < fsm.m_ServerConfigData.updateGame.UpdateVC) {
    fsm.m_UIManager->ShowPage(EUIPageId::FORCEUPDATE_PAGE);
  }
}

bool AppController::CheckMaintenancePopup() {
  const CGameFSM& fsm = CGameFSM::Instance();
  const bool isUnderMaintenance = fsm.m_ServerConfigData.generalSettings.Maintenance_On_Off == 1;
  if (isUnderMaintenance) fsm.m_UIManager->ShowPage(EUIPageId::UIUnderMaintainance);
  return isUnderMaintenance;
}

void AppController::OnFrame(float frameSeconds) {
  // This stands before the debug test so that players of every build hear of lost progress; only
  // the keys below are for debug builds.
  TellOfWriteTrouble(frameSeconds);
  if (!CGameFSM::Instance().m_DebugBuild) return;
  const Input& input = Engine::Get().input;
  if (input.WasKeyPressed(Key::A) && GameManager::instance) InGameHandler::Get().GoToMainMenu();
  if (input.WasKeyPressed(Key::Z)) CUIManager::Instance().ShowPage(EUIPageId::UIBuyPropUsingAds);
}

void AppController::TellOfWriteTrouble(float frameSeconds) {
  // The notice comes with each new failure, and again now and then for as long as nothing can be written.
  constexpr float kRepeatSeconds = 20;
  // The clock starts at infinity and stays there until the first notice, so the first failure is
  // told without a wait.
  secondsSinceWriteNotice_ += frameSeconds;
  const WriteTrouble& trouble = WriteTroubleSoFar();
  // The count told changes only when a notice goes out. A failure 5 seconds after a notice
  // therefore stays new and is told when the 20 seconds are over, together with any others that
  // came in between.
  const bool isNew = trouble.count != writeTroublesTold_;
  // The first failures come while the start's pages flash by: the menu, where the player settles after the start and
  // after each level, tells it again.
  const bool isInMainMenu = CGameFSM::Instance().CurrentStateEvent() == StateEvents::MAINMENU_STATE;
  // An arrival is recognised by the scene object, not by the state alone, which holds for every
  // frame spent in the menu. The scene must be stored after this comparison, or no arrival would
  // ever be seen.
  const bool hasReachedMainMenu = isInMainMenu && sceneOfMainMenu_ != &Engine::Get().ActiveScene();
  if (isInMainMenu) sceneOfMainMenu_ = Engine::Get().ActiveScene();
  const bool isDue = (isNew || trouble.isLasting) && secondsSinceWriteNotice_ >= kRepeatSeconds;
  // Arriving in the menu skips the 20-second wait, but only while the trouble lasts. A single
  // failure that has since passed is told once.
  if (!isDue && !(hasReachedMainMenu && trouble.isLasting)) return;
  writeTroublesTold_ = trouble.count;
  secondsSinceWriteNotice_ = 0;
  const int error = trouble.error.value();
  // The withheld case is tested first, since it decides the reason whatever the error number says.
  // The last text covers every error that is not listed.
  const char* reason = trouble.isWithheld                                    ? "a file cannot be read"
                       : error == ENOSPC || error == EDQUOT                  ? "the disk is full"
                       : error == EROFS || error == EACCES || error == EPERM ? "the data folder is read-only"
                                                                             : "the data folder cannot be written";
  // Only a new failure goes to the log. The repeats of a lasting one are toasts alone, which keeps
  // the log from filling up.
  if (isNew) Log::Alert("Progress is not being saved in {}: {}", Services::Get().dataFolder.string(), reason);
  ShowToast(fmt::format("Progress not saved: {}", reason));
}

// CLOSED is the only status that leads to a request; the others are just logged. The first request
// has to come from a caller that passes this method as its callback.
void AppController::RewardedInterstitialCallback(AdStatus status) {
  if (status == AdStatus::LOADED) Log::Info("<color=red>Rewrded Interstitial Ad is loaded</color>");
  if (status == AdStatus::FAILED_TO_LOAD) Log::Info("<color=red>Rewrded Interstatial Ad is failed to load</color>");
  if (status == AdStatus::OPENED) Log::Info("<color=red>Rewrded Interstitial Ad is Opened</color>");
  if (status != AdStatus::CLOSED) return;
  adController->RequestRewardedInterstitial({this, &AppController::RewardedInterstitialCallback});
  Log::Info("<color=red>Rewrded Interstitial Ad is closed</color>");
}

}  // namespace orbitra
