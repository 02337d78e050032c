/*
 * Carries out one backend request and returns the answer's data. RunOperation parses the body,
 * sends the three logins to Login, and for other names first resolves the ticket to an account.
 * That account goes into a Session, whose overloaded Answer methods are reached through a table
 * keyed by operation name; scripts take their own branch to RunScript. Some checks run after a
 * write, so the code counts on the caller to undo everything when a Refusal is thrown.
 */
#include "local_backend/Operations.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "local_backend/Refusal.h"

namespace orbitra::local_backend {
namespace {

constexpr std::size_t kMaxKeyLength = 100;
constexpr std::size_t kMaxKeysPerAccount = 100;
constexpr std::size_t kMaxUrlLength = 1000;
constexpr int kMinNameLength = 3;
constexpr int kMaxNameLength = 25;

template <class T>
Json AsJson(const T& record) {
  Json json;
  ToJsonValue(record, json);
  return json;
}

// The balances go in whether asked for or not; the other parts depend on their flags.
LoginInfoPayload Payload(const Context& context, const Account& account, const LoginInfoRequest& wanted) {
  LoginInfoPayload payload;
  if (wanted.GetUserAccountInfo) payload.AccountInfo = account.Info();
  if (wanted.GetUserData) payload.UserData = account.AllData().Data;
  if (wanted.GetTitleData) payload.TitleData = context.content.TitleData(wanted.TitleDataKeys);
  if (wanted.GetPlayerStatistics) payload.PlayerStatistics = account.Statistics();
  payload.UserVirtualCurrency = account.AllBalances();
  return payload;
}

// The member pointer picks which field of LoginRequest holds the identity, so one function serves
// the device, social and custom logins. An unknown identity gets an account when CreateAccount is
// set, and is refused otherwise.
Json Login(const Context& context, const Json& body, IdentityKind kind,
           std::optional<std::string> LoginRequest::*identity) {
  const auto request = OrRefuse(FromJsonValue<LoginRequest>(body));
  const std::string secret = (request.*identity).value_or("");
  if (secret.empty()) throw Refusal("the login names no identity");

  std::optional<Account> account = Account::ByIdentity(context.database, context.now, kind, secret);
  const bool isNew = !account;
  if (isNew && !request.CreateAccount) throw Refusal("User not found", BackendErrorCode::kAccountNotFound);
  if (isNew) {
    account = Account::Create(context.database, context.now);
    // Links the identity to the new account, so that the next login with it finds this account
    // instead of making another.
    account->Link(kind, secret);
  }
  LoginResult login = account->OpenSession();
  login.NewlyCreated = isNew;
  login.InfoResultPayload = Payload(context, *account, request.InfoRequestParameters.value_or(LoginInfoRequest{}));
  return AsJson(login);
}

/// The operations of a logged-in player: one `Answer` for each kind of request.
struct Session {
  // Both references point to objects held by RunOperation and its caller, so a Session must not
  // outlive its one request.
  const Context& context;
  Account& caller;

  GetUserDataResult Answer(const GetUserDataRequest& request) {
    if (!request.PlayFabId.empty()) caller.RequireOwnId(request.PlayFabId);
    GetUserDataResult result = caller.AllData();
    // With Keys absent the data is returned whole; a list that is present but empty leaves
    // nothing.
    if (request.Keys) {
      std::erase_if(result.Data,
                    [&](const auto& entry) { return std::ranges::count(*request.Keys, entry.first) == 0; });
    }
    return result;
  }

  UpdateUserDataResult Answer(const UpdateUserDataRequest& request) {
    if (request.Permission != "Public" && request.Permission != "Private") throw Refusal("no such permission");
    UpdateUserDataResult result;
    for (const auto& [key, value] : request.Data) {
      if (key.empty() || key.size() > kMaxKeyLength) throw Refusal("a key is empty or too long");
      // The version reported is that of the last key written; with no data it keeps its default.
      result.DataVersion = caller.SetData(key, value, request.Permission);
    }
    // Counted after the writes, because a write may replace a key or add one. At 101 keys the
    // Refusal undoes the keys just set.
    if (caller.AllData().Data.size() > kMaxKeysPerAccount) throw Refusal("too many keys");
    return result;
  }

  GetPlayerStatisticsResult Answer(const GetPlayerStatisticsRequest&) { return {caller.Statistics()}; }

  GetPlayerProfileResult Answer(const GetPlayerProfileRequest& request) {
    if (!request.PlayFabId.empty()) caller.RequireOwnId(request.PlayFabId);
    return {caller.Profile()};
  }

  DisplayNameRecord Answer(const UpdateUserTitleDisplayNameRequest& request) {
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx, so counting the
    // other bytes counts characters: "Zoë" is the four bytes 5A 6F C3 AB, and AB is skipped,
    // giving 3.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto length = std::ranges::count_if(request.DisplayName, startsCharacter);
    if (length < kMinNameLength || length > kMaxNameLength) throw Refusal("a display name has 3 to 25 characters");
    caller.SetDisplayName(request.DisplayName);
    return {request.DisplayName};
  }

  EmptyRecord Answer(const UpdateAvatarUrlRequest& request) {
    if (!request.ImageUrl.starts_with("https://") || request.ImageUrl.size() > kMaxUrlLength) {
      throw Refusal("an avatar needs an https address");
    }
    caller.SetAvatarUrl(request.ImageUrl);
    return {};
  }

  // The four board requests differ in two choices: a page or the places around a player, and
  // everyone or friends.
  GetLeaderboardResult Answer(const GetLeaderboardRequest& request) {
    return BoardPage(context, caller, BoardScope::Everyone, request);
  }
  GetLeaderboardResult Answer(const GetFriendLeaderboardRequest& request) {
    return BoardPage(context, caller, BoardScope::Friends, request);
  }
  GetLeaderboardResult Answer(const GetLeaderboardAroundPlayerRequest& request) {
    return BoardAround(context, caller, BoardScope::Everyone, request);
  }
  GetLeaderboardResult Answer(const GetFriendLeaderboardAroundPlayerRequest& request) {
    return BoardAround(context, caller, BoardScope::Friends, request);
  }

  GetFriendsListResult Answer(const GetFriendsListRequest&) {
    GetFriendsListResult result;
    for (const Account& other : caller.Friends()) {
      result.Friends.push_back({.FriendPlayFabId = other.Id(), .TitleDisplayName = other.Info().TitleInfo.DisplayName});
    }
    return result;
  }

  GetAccountInfoResult Answer(const GetAccountInfoRequest&) { return {caller.Info()}; }

  EmptyRecord Answer(const LinkFacebookAccountRequest& request) {
    if (request.AccessToken.empty()) throw Refusal("no access token");
    const auto holder = Account::ByIdentity(context.database, context.now, IdentityKind::Social, request.AccessToken);
    // Linking again an identity that the caller already holds is accepted; one held by another
    // account is refused.
    if (holder && holder->Id() != caller.Id()) {
      throw Refusal("the identity belongs to another account", BackendErrorCode::kLinkedAccountAlreadyClaimed);
    }
    caller.Link(IdentityKind::Social, request.AccessToken);
    return {};
  }

  EmptyRecord Answer(const UnlinkAndroidDeviceIDRequest&) { return Unlink(IdentityKind::Device); }
  EmptyRecord Answer(const UnlinkFacebookAccountRequest&) { return Unlink(IdentityKind::Social); }
  EmptyRecord Unlink(IdentityKind kind) {
    caller.Unlink(kind);
    return {};
  }

  GetTitleDataResult Answer(const GetTitleDataRequest& request) { return {context.content.TitleData(request.Keys)}; }
  GetTitleNewsResult Answer(const GetTitleNewsRequest&) { return {}; }
  GetTimeResult Answer(const GetTimeRequest&) { return {ToIso8601(context.now)}; }

  GetCatalogItemsResult Answer(const GetCatalogItemsRequest& request) {
    GetCatalogItemsResult result;
    for (const ShopItem& item : context.content.Shop()) {
      result.Catalog.push_back({item.ItemId, request.CatalogVersion, item.Name, {{item.VirtualCurrency, item.Cost}}});
    }
    return result;
  }

  GetUserInventoryResult Answer(const GetUserInventoryRequest&) { return {.VirtualCurrency = caller.AllBalances()}; }

  PurchaseItemResult Answer(const PurchaseItemRequest& request) {
    const ShopItem item = context.content.FindItem(request.ItemId);
    // The client must name the currency and price it expects, so a purchase made with an outdated
    // price is refused rather than charged at the new one.
    if (request.VirtualCurrency != item.VirtualCurrency || request.Price != item.Cost) {
      throw Refusal("that is not the item's price", BackendErrorCode::kWrongPrice);
    }
    // The debit comes first and the resulting balance is tested. With 30 held and a cost of 50 the
    // balance becomes -20, and the Refusal takes the debit back.
    if (caller.AddToBalance(item.VirtualCurrency, -item.Cost) < 0) {
      throw Refusal("the balance is too low", BackendErrorCode::kInsufficientFunds);
    }
    return {{{item.ItemId, item.Name}}};
  }
};

using Operation = std::function<Json(Session&, const Json& body)>;

// Expands to one table entry for each Request type, keyed by its kOperation. The lambda parses the
// body to that type and overload resolution picks the Answer, so a new operation needs its record,
// an Answer and a place in the list of RunOperation.
template <class... Request>
std::map<std::string, Operation> OperationsFor() {
  return {{Request::kOperation, [](Session& session, const Json& body) {
             return AsJson(session.Answer(OrRefuse(FromJsonValue<Request>(body))));
           }}...};
}

Json ExecuteCloudScript(Session& session, const Json& body) {
  // A missing FunctionName yields null here and is refused with the same message as one that is
  // not a string.
  const Json name = body.value("FunctionName", Json());
  if (!name.is_string()) throw Refusal("no FunctionName");
  std::vector<ScriptLog> logs;
  Json result = RunScript(session.context, session.caller, name, body.value("FunctionParameter", Json()), logs);
  Json logged = Json::array();
  for (ScriptLog& line : logs) logged.push_back(AsJson(line));
  return {{"FunctionName", name},
          {"FunctionResult", std::move(result)},
          {"Logs", std::move(logged)},
          {"ExecutionTimeSeconds", 0}};
}

}  // namespace

Json RunOperation(const Context& context, const BackendRequest& request) {
  static const auto kOperations =
      OperationsFor<GetUserDataRequest, UpdateUserDataRequest, GetPlayerStatisticsRequest, GetPlayerProfileRequest,
                    UpdateUserTitleDisplayNameRequest, UpdateAvatarUrlRequest, GetLeaderboardRequest,
                    GetFriendLeaderboardRequest, GetLeaderboardAroundPlayerRequest,
                    GetFriendLeaderboardAroundPlayerRequest, GetFriendsListRequest, GetAccountInfoRequest,
                    LinkFacebookAccountRequest, UnlinkAndroidDeviceIDRequest, UnlinkFacebookAccountRequest,
                    GetTitleDataRequest, GetTitleNewsRequest, GetTimeRequest, GetCatalogItemsRequest,
                    GetUserInventoryRequest, PurchaseItemRequest>();

  const Json body = OrRefuse(ParseJson(request.body));
  if (!body.is_object()) throw Refusal("the request is not an object");

  const std::string& name = request.operation;
  // Logins come before the ticket check, since they are what opens a session.
  if (name == "LoginWithAndroidDeviceID")
    return Login(context, body, IdentityKind::Device, &LoginRequest::AndroidDeviceId);
  if (name == "LoginWithFacebook") return Login(context, body, IdentityKind::Social, &LoginRequest::AccessToken);
  if (name == "LoginWithCustomID") return Login(context, body, IdentityKind::Custom, &LoginRequest::CustomId);

  if (request.ticket.empty()) throw Refusal("no session ticket", BackendErrorCode::kNotAuthenticated);
  // Resolved before the name is looked up, so an unknown operation without a valid ticket is
  // answered with the ticket error.
  std::optional<Account> caller = Account::ByTicket(context.database, context.now, request.ticket);
  if (!caller) throw Refusal("the session ticket is not valid", BackendErrorCode::kInvalidSessionTicket);

  Session session{context, *caller};
  if (name == "ExecuteCloudScript") return ExecuteCloudScript(session, body);
  const auto operation = kOperations.find(name);
  if (operation == kOperations.end()) throw Refusal("no such operation");
  return operation->second(session, body);
}

}  // namespace orbitra::local_backend
