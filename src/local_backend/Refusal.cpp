#include "local_backend/Refusal.h"

namespace orbitra::local_backend {
namespace {

BackendError Describe(int errorCode) {
  using namespace BackendErrorCode;
  const auto badRequest = [](const char* name) { return BackendError{400, "BadRequest", name}; };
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
      return {401, "Unauthorized", "NotAuthenticated"};
    case kInvalidSessionTicket:
      return {401, "Unauthorized", "InvalidSessionTicket"};
    case kServiceUnavailable:
      return {503, "ServiceUnavailable", "ServiceUnavailable"};
    default:
      return badRequest("InvalidParams");
  }
}

}  // namespace

std::string Refusal::Answer() const {
  BackendError error = Describe(errorCode_);
  error.errorCode = errorCode_;
  error.errorMessage = what();
  return ToJson(error);
}

}  // namespace orbitra::local_backend
