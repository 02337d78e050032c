/*
 * Gives scripts their hold on the backend: `account` prepares a returning player, `backend` makes
 * the transport refuse or dawdle, and a status hook reports what the server holds. `account`
 * writes one `CPlayerData` both to the server, through the driver's `BackendLink`, and to the
 * local files, so that the two agree when the game next starts. The hook asks the server through
 * the same link and does not look at the game's own copy.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/states/CGameFSM.h"
#include "drive/BackendLink.h"
#include "drive/Commands.h"
#include "drive/Script.h"
#include "local_backend/SimulatedTransport.h"
#include "platform/base/Text.h"

namespace orbitra::drive {
namespace {

// Takes one word such as "coins=250" and writes the number through the pointer to the matching
// field. Words are applied in turn, so a repeated name overwrites the earlier number.
void ApplyHolding(CPlayerData& player, const std::string& word) {
  const std::map<std::string, int*> holdings = {{"level", &player.m_LevelData.m_Level},
                                                {"coins", &player.m_Coins},
                                                {"kaboom", &player.m_Kaboom},
                                                {"slowtime", &player.m_SlowTime},
                                                {"cannon", &player.m_propID}};
  // Without an equals sign `find` gives `npos`, and `npos + 1` wraps to 0, so both halves are the
  // whole word. "coins" is then a known name but no number, and is turned down below.
  const std::size_t equals = word.find('=');
  const auto holding = holdings.find(word.substr(0, equals));
  const std::optional<int> value = ParseInt(word.substr(equals + 1));
  if (holding == holdings.end() || !value || *value < 0) throw ScriptFailure(fmt::format("cannot read \"{}\"", word));
  *holding->second = *value;
  if (holding->first == "cannon") player.SetPropBuyData(*value);
}

/// The app is started only to lend its files and its key, and ended again before it has left the splash.
void BeginAsReturningGuest(Driver& driver, Arguments& arguments) {
  if (driver.HasStarted()) throw ScriptFailure("\"account\" must come before anything that starts the game");
  driver.Start();
  CPlayerData player;
  // Defaults come first, so that the script's words override them.
  player.setDefaultData();
  player.m_TutorialFlag = 1;
  while (!arguments.IsEmpty()) ApplyHolding(player, arguments.Word());

  // The server comes first because its answer supplies the id that the login file must hold.
  const std::string id = driver.backend->WriteAccount(player);
  SaveJsonFile::Save(GameConstants::s_DeviceLoginFileName, ToJson(TextMap{{"PlayFabId", id}}));
  CGameDataManager::m_Instance->SaveLTDPlayerData(player);
  GameConstants::IsShownAgeScreen.Set(true);
  UtilityPlayerPrefs::SaveFTUEStatus({true, true, true});
  UtilityPlayerPrefs::MainMenuLevelNo.Set(player.m_LevelData.m_Level);
  driver.Kill();
}

void SetBehaviour(SimulatedTransport& transport, Arguments& arguments) {
  const std::string behaviour = arguments.Choice({"ok", "failing", "delay"});
  // Both fields are set on every call, so behaviours replace each other: "delay 2" also ends a
  // refusal, and "ok" clears both. Only "delay" reads a number.
  transport.isRefusing = behaviour == "failing";
  transport.delaySeconds = behaviour == "delay" ? arguments.Number() : 0;
}

void ReportServer(Driver& driver, Json& status) {
  const std::optional<ServerAccount> account = driver.backend->ReadAccount();
  // Without an account the status simply has no "server" entry.
  if (!account) return;
  const CPlayerData& player = account->player;
  Json owned = Json::array();
  for (const CPropData& cannon : player.m_PurchaseData.m_propData) {
    if (cannon.isBuy) owned.push_back(cannon.id);
  }
  status["server"] = {{"coins", player.m_Coins},
                      {"kaboom", player.m_Kaboom},
                      {"slowtime", player.m_SlowTime},
                      {"reached", player.m_LevelData.m_Level},
                      {"owned", owned},
                      {"name", account->login.InfoResultPayload->AccountInfo.TitleInfo.DisplayName}};
}

}  // namespace

void AddBackendCommands(Script& script) {
  Driver& driver = script.driver;
  script.AddCommand("account", [&](Arguments& arguments) { BeginAsReturningGuest(driver, arguments); });
  script.AddCommand("backend", [&](Arguments& arguments) { SetBehaviour(*driver.transport, arguments); });
  script.AddStatus([&](Json& status) { ReportServer(driver, status); });
}

}  // namespace orbitra::drive
