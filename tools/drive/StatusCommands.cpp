/*
 * Puts the visible screen into the status and lets a script compare a part of the status with an
 * expected value. Each comparison has the script build the status anew, so it sees the present
 * state and the keys of all registered reports. A mismatch is thrown as a ScriptFailure, which
 * ends the script.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "drive/Commands.h"
#include "drive/Script.h"
#include "platform/base/EnumName.h"

namespace orbitra::drive {
namespace {

void ReportScreen(Json& status) {
  status["state"] = EnumName(CGameFSM::Instance().CurrentStateEvent());
  status["pages"] = Json::array();
  for (const Ref<CUIPage>& page : CUIManager::Instance().m_UIPages) {
    // Empty slots and inactive pages are left out; the others keep the manager's order.
    if (page && page->Active) status["pages"].push_back(EnumName(page->m_pageID));
  }
  status["scene"] = Engine::Get().ActiveScene().Name();
  status["toast"] = AppController::Instance().toastManager->Message();
}

/// A list is written with commas between its entries, and a text without quotes.
std::string PlainText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_array()) return DumpJson(value);
  std::string text;
  // Nested lists are flattened: ["a",["b","c"]] becomes a,b,c.
  for (const Json& entry : value) text += (text.empty() ? "" : ",") + PlainText(entry);
  return text;
}

void Expect(const Script& script, Arguments& arguments) {
  const std::string key = arguments.Word();
  const std::string expected = arguments.Rest();
  std::string path = "/" + key;
  // Dots become the slashes of a JSON pointer: "pages.0" turns into "/pages/0", the first page.
  std::ranges::replace(path, '.', '/');

  // A missing key falls back to null, so a key that holds null is reported as missing too.
  const Json actual = script.CurrentStatus().value(Json::json_pointer(path), Json());
  if (actual.is_null()) throw ScriptFailure(fmt::format("the status has no key \"{}\"", key));
  const Result<Json> expectedJson = ParseJson(expected);
  // The pages A and B match both A,B and ["A","B"]. Expected text that is not JSON is no error; it
  // just has to match as plain text.
  if (PlainText(actual) == expected || (expectedJson && *expectedJson == actual)) return;
  throw ScriptFailure(fmt::format("{} is {}", key, DumpJson(actual)));
}

}  // namespace

void AddStatusCommands(Script& script) {
  script.AddStatus(ReportScreen);
  script.AddCommand("status", [&](Arguments&) { script.output << DumpJson(script.CurrentStatus()) << std::endl; });
  script.AddCommand("expect", [&](Arguments& arguments) { Expect(script, arguments); });
}

}  // namespace orbitra::drive
