#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "drive/BackendLink.h"
#include "drive/Script.h"
#include "local_backend/SimulatedTransport.h"

namespace orbitra {

/// The whole game under the scripted player, with a hand on the road to its backend.
struct Game {
  explicit Game(drive::DriverOptions options = {}) : driver(std::move(options)) {}

  static CGameFSM& Fsm() { return CGameFSM::Instance(); }
  static UserDataHnadler& Store() { return *AppController::Instance().userDataHnadler; }
  static bool IsInMenuScene() { return CGameFSM::IsCurrentSceneIsMenu(); }

  void Play(const std::string& lines) {
    if (const Status outcome = script.Run(lines); !outcome) throw drive::ScriptFailure(outcome.Error());
  }

  /// Waits for the menu scene, and for the answers to what its start asked.
  void Arrive(float seconds = 3) {
    driver.WaitUntil(IsInMenuScene, "the menu scene", seconds);
    driver.Wait(0.2f);
  }

  void StartAs(const std::string& holdings = "") {
    Play("account " + holdings);
    Arrive();
  }

  void Restart(float seconds = 3) {
    driver.Restart();
    Arrive(seconds);
  }

  void ReachLoginPage() { Play("until state AGE_GETTING_STATE\nwait 0.5\ntap BtnOk\nwait 0.6"); }

  CPlayerData OnServer() { return driver.backend->ReadAccount().value().player; }
  std::deque<SimulatedTransport::Exchange>& Pending() { return driver.transport->Pending(); }

  /// Runs frames until `isDone`, showing each answered exchange to `tamper` before it is delivered.
  void Intercept(const std::function<void(SimulatedTransport::Exchange&)>& tamper,
                 const std::function<bool()>& isDone) {
    driver.WaitUntil(
        [&] {
          for (SimulatedTransport::Exchange& exchange : Pending()) {
            if (exchange.answer) continue;
            driver.transport->Apply(exchange);
            tamper(exchange);
          }
          return isDone();
        },
        "the end of the interception");
  }

  drive::Driver driver;
  std::ostringstream output;
  drive::Script script{driver, output};
};

inline bool Mentions(const SimulatedTransport::Exchange& exchange, std::string_view text) {
  return exchange.request.operation == text || exchange.request.body.find(text) != std::string::npos;
}

}  // namespace orbitra
