/*
 * Starts the game in two steps. OnCreate publishes the machine as S_FSM and gives the backend its
 * title id. OnFirstFrame then runs Init, which starts the UI manager, registers the states and
 * loads local data, before it asks for the splash state.
 */
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"

namespace orbitra {
namespace {

constexpr int kLowEndFrameRate = 45;
constexpr int kLowEndQualityLevel = 6;

}  // namespace

// Any type other than Dev and Stagging gets the production id.
const std::string& CGameFSM::TitleId() const {
  if (m_connectionType == ConnectionType::Dev) return DevID;
  return m_connectionType == ConnectionType::Stagging ? StaggingID : ProductionID;
}

void CGameFSM::OnCreate() {
  S_FSM = this;
  if (m_connectionType == ConnectionType::Production && !m_DebugBuild) Log::SetMinimumLevel(Log::Level::Error);
  Services::Get().backend->SetTitleId(TitleId());
  Log::Info("*******SERVER TYPE**********{}", EnumName(m_connectionType));
  Log::Info("*******Playfab Game ID**********{}", TitleId());
}

void CGameFSM::OnFirstFrame() {
  Log::SetEnabled(true);
  // Must precede the first transition, since TransitionTo ignores an event whose state is not
  // registered yet.
  Init();
  ChangeToSplashScreenState();
  LoadFTUEStatus();
  if (Utility::IsLowerEnd()) {
    Engine::Get().targetFrameRate = kLowEndFrameRate;
    Engine::Get().qualityLevel = kLowEndQualityLevel;
  }
}

void CGameFSM::Init() {
  m_selectedPic = PlayerDataHandler::playerData.PlayerProfileID;
  m_UIManager = CUIManager::Instance();
  m_UIManager->m_bGenuineStart = true;
  m_UIManager->DoStart();
  // Meant to run once: registering the same events again makes AddTransition throw.
  setupStates();
  if (Preferences::Get().HasKey(UtilityPlayerPrefs::FBAcccessToken.key)) {
    GameConstants::s_Facebooktoken = UtilityPlayerPrefs::FBAcccessToken.Get();
  }

  if (!m_DebugBuild) {
    for (const Ref<Object>& object : m_DebugObjects) object->SetActive(false);
    // Undoes the SetEnabled(true) from OnFirstFrame, so the Info lines of SetOfflineTitleData
    // below stay silent outside debug builds.
    Log::SetEnabled(false);
  }
  SetOfflineTitleData();
}

void CGameFSM::OnAppQuit() { Log::Info("OnApplication Quit Called"); }

}  // namespace orbitra
