/*
 * Sends typed requests to the backend and sorts the answers into successes and failures. A request
 * is turned into JSON and goes through the private `Post`, which checks the answer's envelope and
 * hands its "data" to a delivery function that knows the expected type. A successful `Login` fills
 * `ticket_`, which later requests carry; a refusal of that same ticket empties it.
 */
#include "platform/services/BackendClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace orbitra {
namespace {

constexpr int kHttpOk = 200;

struct ScriptError {
  std::string Error;
  std::string Message;
  ORBITRA_RECORD(Error, Message)
};

struct ScriptOutcome {
  std::optional<ScriptError> Error;
  ORBITRA_RECORD(Error)
};

/// The ticket goes back out in a header line, which it must not be able to end.
bool IsSoundTicket(std::string_view ticket) {
  // The empty check is needed because `all_of` is true for an empty range. `isgraph` turns down
  // blanks, line breaks and control characters, and takes an unsigned value because a negative one
  // is undefined.
  return !ticket.empty() && std::ranges::all_of(ticket, [](unsigned char letter) { return std::isgraph(letter) != 0; });
}

// The Android id wins over the access token, and a request with neither counts as a custom login.
const char* LoginOperation(const LoginRequest& request) {
  if (request.AndroidDeviceId) return "LoginWithAndroidDeviceID";
  return request.AccessToken ? "LoginWithFacebook" : "LoginWithCustomID";
}

}  // namespace

std::string BackendError::GenerateErrorReport() const {
  std::string report = fmt::format("{}: {}", error, errorMessage);
  // Faults of one field share a line: "Email" with "taken" and "too long" adds "Email: taken, too
  // long".
  for (const auto& [field, faults] : errorDetails) report += fmt::format("\n{}: {}", field, fmt::join(faults, ", "));
  return report;
}

BackendClient::BackendClient(BackendTransport& transport, std::string titleId)
    : transport_(transport), titleId_(std::move(titleId)) {}

BackendError BackendClient::Unreadable(std::string reason) {
  return {.error = "JsonParseError", .errorCode = BackendErrorCode::kJsonParseError, .errorMessage = std::move(reason)};
}

void BackendClient::Login(LoginRequest request, Callback<const LoginResult&> onSuccess, BackendFailure onFailure) {
  request.TitleId = titleId_;
  const bool needsPayload = request.InfoRequestParameters.has_value();
  const auto deliver = [this, needsPayload, onSuccess = std::move(onSuccess)](const Json& data) -> Status {
    const auto result = FromJsonValue<LoginResult>(data);
    if (!result) return Failure{result.Error()};
    if (result->PlayFabId.empty() || !IsSoundTicket(result->SessionTicket)) return Failure{"no id or no ticket"};
    // Taken for an empty account, this would have the defaults written over the player's data.
    if (needsPayload && !result->InfoResultPayload) return Failure{"no InfoResultPayload"};
    // Stored before the callback runs, so that requests sent from `onSuccess` already carry the
    // new ticket. A login that fails leaves the former ticket in place.
    ticket_ = result->SessionTicket;
    onSuccess(*result);
    return kOk;
  };
  Post({LoginOperation(request), ToJson(request)}, deliver, std::move(onFailure));
}

void BackendClient::ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                                       Callback<const ExecuteCloudScriptResult&> onSuccess, BackendFailure onFailure) {
  Json body{{"FunctionName", request.FunctionName}};
  if (!request.FunctionParameter.empty()) body["FunctionParameter"] = *ParseJson(request.FunctionParameter);
  body["GeneratePlayStreamEvent"] = request.GeneratePlayStreamEvent;

  const auto deliver = [onSuccess = std::move(onSuccess), onFailure](const Json& data) -> Status {
    const auto outcome = FromJsonValue<ScriptOutcome>(data);
    auto result = FromJsonValue<ExecuteCloudScriptResult>(data);
    if (!outcome || !result) return Failure{outcome ? result.Error() : outcome.Error()};
    if (const auto& fault = outcome->Error) {
      // The call itself succeeded, so `code` is 200 and `errorCode` stays 0; the script's name and
      // message tell what went wrong. Returning kOk keeps `Post` from reporting a second failure.
      onFailure({.code = kHttpOk, .error = fault->Error, .errorMessage = fault->Message});
      return kOk;
    }
    // A missing value and a JSON null both leave the text empty.
    if (const Json value = data.value("FunctionResult", Json()); !value.is_null()) {
      result->FunctionResult = DumpJson(value);
    }
    onSuccess(*result);
    return kOk;
  };
  Post({"ExecuteCloudScript", DumpJson(body), ticket_}, deliver, onFailure);
}

void BackendClient::Post(BackendRequest request, Delivery deliver, BackendFailure onFailure) {
  const auto read = [this, ticket = request.ticket, deliver = std::move(deliver),
                     onFailure = std::move(onFailure)](const Result<std::string>& text) {
    if (!text) {
      return onFailure(
          {.error = "ConnectionError", .errorCode = BackendErrorCode::kConnectionError, .errorMessage = text.Error()});
    }
    const Result<Json> answer = ParseJson(*text);
    if (!answer) return onFailure(Unreadable(answer.Error()));
    const auto envelope = FromJsonValue<BackendError>(*answer);
    if (!envelope) return onFailure(Unreadable(envelope.Error()));

    if (envelope->code != kHttpOk) {
      const bool isTicketRefused = envelope->errorCode == BackendErrorCode::kInvalidSessionTicket ||
                                   envelope->errorCode == BackendErrorCode::kNotAuthenticated;
      // An answer may come after a new login. If a request sent with ticket A is refused while
      // `ticket_` is already B, B is kept.
      if (isTicketRefused && ticket == ticket_) ForgetAllCredentials();
      return onFailure(*envelope);
    }
    const auto data = answer->find("data");
    if (data == answer->end()) return onFailure(Unreadable("no data"));
    // A delivery may return a failure only when it has called neither callback; otherwise the
    // caller would hear twice about one request.
    if (const Status delivered = deliver(*data); !delivered) onFailure(Unreadable(delivered.Error()));
  };
  transport_.Post(std::move(request), {&relays_, read});
}

}  // namespace orbitra
