/*
 * Turns a refusal into the JSON error that goes back to the client: Describe picks the HTTP status
 * and names for the code, and Answer adds the code itself and the message.
 */
#include "local_backend/Refusal.h"

namespace orbitra::local_backend {
namespace {

constexpr int kHttpBadRequest = 400;
constexpr int kHttpUnauthorized = 401;
constexpr int kHttpServiceUnavailable = 503;

BackendError Describe(int errorCode) {
  using namespace BackendErrorCode;
  const auto badRequest = [](const char* name) { return BackendError{kHttpBadRequest, "BadRequest", name}; };
  switch (errorCode) {
    case kAccountNotFound:
      return badRequest("AccountNotFound");
    case kLinkedAccountAlreadyClaimed:
      return badRequest("LinkedAccountAlreadyClaimed");
    case kItemNotFound:
      return badRequest("ItemNotFound");
    case kWrongPrice:
      return badRequest("WrongPrice");
    case kInsufficientFunds:
      return badRequest("InsufficientFunds");
    case kNotAuthenticated:
      return {kHttpUnauthorized, "Unauthorized", "NotAuthenticated"};
    case kInvalidSessionTicket:
      return {kHttpUnauthorized, "Unauthorized", "InvalidSessionTicket"};
    case kServiceUnavailable:
      return {kHttpServiceUnavailable, "ServiceUnavailable", "ServiceUnavailable"};
    // kInvalidParams, the constructor's default, lands here, and so does a code without a case.
    default:
      return badRequest("InvalidParams");
  }
}

}  // namespace

std::string Refusal::Answer() const {
  BackendError error = Describe(errorCode_);
  // Describe fills the first three members and leaves these two at their defaults, so both must be
  // set before ToJson.
  error.errorCode = errorCode_;
  error.errorMessage = what();
  return ToJson(error);
}

}  // namespace orbitra::local_backend
