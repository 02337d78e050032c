/*
 * Defines the data that `BackendClient` turns into JSON and reads back. `BackendClient::Send`
 * works with any request that has a `Result` type and a `kOperation` name, so a new operation
 * needs only its records here. Logins and server-side scripts have neither and go through client
 * methods of their own. ORBITRA_RECORD lists the fields that take part in the conversion, so a new
 * field has to be added there as well. Optional fields keep "not given" apart from an empty or
 * zero value.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/Record.h"

/// The requests and results of the backend's operations, as they travel. A request names its `Result`.
namespace orbitra {

namespace BackendErrorCode {
/// These two are the client's own: no answer came, or one that cannot be read.
inline constexpr int kConnectionError = 2;
inline constexpr int kJsonParseError = 3;
// From here on the numbers are the backend's and are compared with the `errorCode` of its answers,
// so they cannot be renumbered.
inline constexpr int kInvalidParams = 1000;
inline constexpr int kAccountNotFound = 1001;
inline constexpr int kLinkedAccountAlreadyClaimed = 1012;
inline constexpr int kItemNotFound = 1047;
inline constexpr int kWrongPrice = 1053;
inline constexpr int kInsufficientFunds = 1059;
// This code and kInvalidSessionTicket make the client forget its ticket, provided that the refused
// request carried the current one.
inline constexpr int kNotAuthenticated = 1074;
inline constexpr int kInvalidSessionTicket = 1100;
inline constexpr int kServiceUnavailable = 1123;
}  // namespace BackendErrorCode

// Serves twice: as the envelope read from every parsed answer, where a `code` of 200 means
// success, and as the failure handed to callers. A script's own error also arrives with 200, so in
// a failure `code` alone does not show what happened.
struct BackendError {
  /// The HTTP status; 0 when there was none.
  int code = 0;
  std::string status;
  /// The name of `errorCode`.
  std::string error;
  // Stays 0 for an error raised by a script, which has only a name and a message.
  int errorCode = 0;
  std::string errorMessage;
  // Maps a field of the request to its faults. The map is ordered, so the report lists the fields
  // by name.
  std::map<std::string, std::vector<std::string>> errorDetails;
  ORBITRA_RECORD(code, status, error, errorCode, errorMessage, errorDetails)

  std::string GenerateErrorReport() const;
};

// Base of the requests that take no parameters, and `Result` of the operations whose answer holds
// nothing to read.
struct EmptyRecord {
  void Describe(RecordVisitor&) {}
};

using TextMap = std::map<std::string, std::string>;
/// Amounts by currency code.
using Balances = std::map<std::string, int>;

// Player data

struct UserDataRecord {
  // Always text; numbers or structures have to be encoded by whoever stores them.
  std::string Value;
  std::string LastUpdated;
  std::string Permission;
  ORBITRA_RECORD(Value, LastUpdated, Permission)
};
using UserDataMap = std::map<std::string, UserDataRecord>;

struct GetUserDataResult {
  UserDataMap Data;
  int DataVersion = 0;
  ORBITRA_RECORD(Data, DataVersion)
};

struct GetUserDataRequest {
  using Result = GetUserDataResult;
  static constexpr const char* kOperation = "GetUserData";
  std::string PlayFabId;
  /// All keys when absent.
  std::optional<std::vector<std::string>> Keys;
  ORBITRA_RECORD(PlayFabId, Keys)
};

// Brings back the version but not the stored values, so a caller that keeps a copy has to update
// it itself.
struct UpdateUserDataResult {
  int DataVersion = 0;
  ORBITRA_RECORD(DataVersion)
};

struct UpdateUserDataRequest {
  using Result = UpdateUserDataResult;
  static constexpr const char* kOperation = "UpdateUserData";
  // Plain texts go out, whereas reading the same keys gives a `UserDataRecord` for each.
  TextMap Data;
  // Applies to the whole request. Keys that need different permissions have to go in separate
  // requests, and data that is not meant to be public needs this set.
  std::string Permission = "Public";
  ORBITRA_RECORD(Data, Permission)
};

// Statistics, profiles and boards

struct StatisticValue {
  // The same type is read from the backend and sent to it, so a change to its fields affects both
  // directions.
  std::string StatisticName;
  int Value = 0;
  int Version = 0;
  ORBITRA_RECORD(StatisticName, Value, Version)
};

struct GetPlayerStatisticsResult {
  std::vector<StatisticValue> Statistics;
  ORBITRA_RECORD(Statistics)
};

struct GetPlayerStatisticsRequest : EmptyRecord {
  using Result = GetPlayerStatisticsResult;
  static constexpr const char* kOperation = "GetPlayerStatistics";
};

struct UpdatePlayerStatisticsRequest {
  using Result = EmptyRecord;
  static constexpr const char* kOperation = "UpdatePlayerStatistics";
  std::vector<StatisticValue> Statistics;
  ORBITRA_RECORD(Statistics)
};

// Not interchangeable with `StatisticValue`: the name travels under a different key and there is
// no version.
struct ProfileStatistic {
  std::string Name;
  int Value = 0;
  ORBITRA_RECORD(Name, Value)
};

// Used both as the answer to a profile request and inside leaderboard entries, where the query's
// `ProfileConstraints` choose what is shown.
struct PlayerProfileModel {
  std::string PlayerId;
  std::string DisplayName;
  std::string AvatarUrl;
  std::vector<ProfileStatistic> Statistics;
  ORBITRA_RECORD(PlayerId, DisplayName, AvatarUrl, Statistics)
};

struct GetPlayerProfileResult {
  PlayerProfileModel PlayerProfile;
  ORBITRA_RECORD(PlayerProfile)
};

struct GetPlayerProfileRequest {
  using Result = GetPlayerProfileResult;
  static constexpr const char* kOperation = "GetPlayerProfile";
  std::string PlayFabId;
  ORBITRA_RECORD(PlayFabId)
};

struct DisplayNameRecord {
  std::string DisplayName;
  ORBITRA_RECORD(DisplayName)
};

// The request and its answer have the same shape, so the base is also the `Result`; a field added
// to the base would appear in both.
struct UpdateUserTitleDisplayNameRequest : DisplayNameRecord {
  using Result = DisplayNameRecord;
  static constexpr const char* kOperation = "UpdateUserTitleDisplayName";
};

struct UpdateAvatarUrlRequest {
  using Result = EmptyRecord;
  static constexpr const char* kOperation = "UpdateAvatarUrl";
  // Goes out under this name but comes back as `AvatarUrl` in profiles.
  std::string ImageUrl;
  ORBITRA_RECORD(ImageUrl)
};

struct PlayerLeaderboardEntry {
  std::string PlayFabId;
  std::string DisplayName;
  // The entry does not say which statistic this belongs to; the caller has to remember the
  // `StatisticName` it asked for.
  int StatValue = 0;
  /// Counted from 0.
  int Position = 0;
  PlayerProfileModel Profile;
  ORBITRA_RECORD(PlayFabId, DisplayName, StatValue, Position, Profile)
};

struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  ORBITRA_RECORD(Leaderboard)
};

// Everything is on by default, so an untouched query asks for the avatar, the name and the
// statistics.
struct PlayerProfileViewConstraints {
  bool ShowAvatarUrl = true;
  bool ShowDisplayName = true;
  bool ShowStatistics = true;
  ORBITRA_RECORD(ShowAvatarUrl, ShowDisplayName, ShowStatistics)
};

/// What the four leaderboard requests share. Those around the player have no start position.
struct LeaderboardQuery {
  using Result = GetLeaderboardResult;
  std::string StatisticName;
  // Optional because 0 is a real position, the first. With 10 results a page, 0 asks for positions
  // 0 to 9, and the next page starts at 10.
  std::optional<int> StartPosition;
  int MaxResultsCount = 10;
  PlayerProfileViewConstraints ProfileConstraints;
  // Matters to the friend boards; left unset, it keeps the other queries from stating a choice.
  std::optional<bool> IncludeFacebookFriends;
  ORBITRA_RECORD(StatisticName, StartPosition, MaxResultsCount, ProfileConstraints, IncludeFacebookFriends)
};

// Like the three requests below, adds only the operation's name. Fields and `Result` come from the
// base, so a change there reaches all four.
struct GetLeaderboardRequest : LeaderboardQuery {
  static constexpr const char* kOperation = "GetLeaderboard";
};
struct GetLeaderboardAroundPlayerRequest : LeaderboardQuery {
  static constexpr const char* kOperation = "GetLeaderboardAroundPlayer";
};
struct GetFriendLeaderboardRequest : LeaderboardQuery {
  static constexpr const char* kOperation = "GetFriendLeaderboard";
};
struct GetFriendLeaderboardAroundPlayerRequest : LeaderboardQuery {
  static constexpr const char* kOperation = "GetFriendLeaderboardAroundPlayer";
};

struct UserFacebookInfo {
  std::string FacebookId;
  std::string FullName;
  ORBITRA_RECORD(FacebookId, FullName)
};

struct FriendInfo {
  // The id to pass as `PlayFabId` in other requests.
  std::string FriendPlayFabId;
  std::string Username;
  std::string TitleDisplayName;
  UserFacebookInfo FacebookInfo;
  ORBITRA_RECORD(FriendPlayFabId, Username, TitleDisplayName, FacebookInfo)
};

struct GetFriendsListResult {
  std::vector<FriendInfo> Friends;
  ORBITRA_RECORD(Friends)
};

struct GetFriendsListRequest {
  using Result = GetFriendsListResult;
  static constexpr const char* kOperation = "GetFriendsList";
  bool IncludeFacebookFriends = true;
  std::optional<bool> IncludeSteamFriends;
  ORBITRA_RECORD(IncludeFacebookFriends, IncludeSteamFriends)
};

// Accounts

struct UserTitleInfo {
  std::string DisplayName;
  std::string AvatarUrl;
  std::string Created;
  ORBITRA_RECORD(DisplayName, AvatarUrl, Created)
};

struct UserAccountInfo {
  std::string PlayFabId;
  // Separate from the `Created` in `TitleInfo`; the two need not agree.
  std::string Created;
  UserTitleInfo TitleInfo;
  ORBITRA_RECORD(PlayFabId, Created, TitleInfo)
};

struct GetAccountInfoResult {
  UserAccountInfo AccountInfo;
  ORBITRA_RECORD(AccountInfo)
};

struct GetAccountInfoRequest : EmptyRecord {
  using Result = GetAccountInfoResult;
  static constexpr const char* kOperation = "GetAccountInfo";
};

/// What a login is to bring along.
struct LoginInfoRequest {
  // Setting `InfoRequestParameters` makes the client insist on a payload, even if every flag is
  // false. A login that needs nothing should leave the optional unset.
  bool GetUserAccountInfo = false;
  bool GetUserData = false;
  bool GetTitleData = false;
  std::optional<std::vector<std::string>> TitleDataKeys;
  bool GetUserVirtualCurrency = false;
  bool GetPlayerStatistics = false;
  ORBITRA_RECORD(GetUserAccountInfo, GetUserData, GetTitleData, TitleDataKeys, GetUserVirtualCurrency,
                 GetPlayerStatistics)
};

// Has no mark of which parts were requested, so a reader has to go by the flags it sent.
struct LoginInfoPayload {
  UserAccountInfo AccountInfo;
  UserDataMap UserData;
  TextMap TitleData;
  Balances UserVirtualCurrency;
  std::vector<StatisticValue> PlayerStatistics;
  ORBITRA_RECORD(AccountInfo, UserData, TitleData, UserVirtualCurrency, PlayerStatistics)
};

// The client hands this on only with a non-empty `PlayFabId` and a ticket of visible characters.
struct LoginResult {
  std::string PlayFabId;
  /// A secret: never to be logged or stored.
  std::string SessionTicket;
  bool NewlyCreated = false;
  std::string LastLoginTime;
  /// Present when the request asked for anything.
  std::optional<LoginInfoPayload> InfoResultPayload;
  ORBITRA_RECORD(PlayFabId, SessionTicket, NewlyCreated, LastLoginTime, InfoResultPayload)
};

/// A login by the one of the three identities that is set. The client fills in `TitleId`.
struct LoginRequest {
  std::string TitleId;
  std::optional<std::string> AndroidDeviceId;
  std::optional<std::string> AccessToken;
  std::optional<std::string> CustomId;
  // Off by default, so an unknown identity creates nothing and is answered with kAccountNotFound.
  bool CreateAccount = false;
  std::optional<LoginInfoRequest> InfoRequestParameters;
  ORBITRA_RECORD(TitleId, AndroidDeviceId, AccessToken, CustomId, CreateAccount, InfoRequestParameters)
};

struct LinkFacebookAccountRequest {
  using Result = EmptyRecord;
  static constexpr const char* kOperation = "LinkFacebookAccount";
  std::string AccessToken;
  ORBITRA_RECORD(AccessToken)
};

// Needs no parameters, as the ticket tells whose account is meant. The derived types differ only
// in the operation's name.
struct UnlinkRequest : EmptyRecord {
  using Result = EmptyRecord;
};
struct UnlinkAndroidDeviceIDRequest : UnlinkRequest {
  static constexpr const char* kOperation = "UnlinkAndroidDeviceID";
};
struct UnlinkFacebookAccountRequest : UnlinkRequest {
  static constexpr const char* kOperation = "UnlinkFacebookAccount";
};
struct UnlinkAppleRequest : UnlinkRequest {
  static constexpr const char* kOperation = "UnlinkApple";
};
struct UnlinkGoogleAccountRequest : UnlinkRequest {
  static constexpr const char* kOperation = "UnlinkGoogleAccount";
};

struct AddUsernamePasswordRequest {
  using Result = EmptyRecord;
  static constexpr const char* kOperation = "AddUsernamePassword";
  std::string Email;
  // Plain text within the JSON body, so the serialised request must not be logged.
  std::string Password;
  std::string Username;
  ORBITRA_RECORD(Email, Password, Username)
};

// The title's content

struct GetTitleDataResult {
  TextMap Data;
  ORBITRA_RECORD(Data)
};

struct GetTitleDataRequest {
  using Result = GetTitleDataResult;
  static constexpr const char* kOperation = "GetTitleData";
  /// All keys when absent.
  std::optional<std::vector<std::string>> Keys;
  ORBITRA_RECORD(Keys)
};

struct TitleNewsItem {
  std::string NewsId;
  std::string Timestamp;
  std::string Title;
  std::string Body;
  ORBITRA_RECORD(NewsId, Timestamp, Title, Body)
};

struct GetTitleNewsResult {
  std::vector<TitleNewsItem> News;
  ORBITRA_RECORD(News)
};

struct GetTitleNewsRequest : EmptyRecord {
  using Result = GetTitleNewsResult;
  static constexpr const char* kOperation = "GetTitleNews";
};

struct GetTimeResult {
  /// ISO 8601, in UTC.
  std::string Time;
  ORBITRA_RECORD(Time)
};

struct GetTimeRequest : EmptyRecord {
  using Result = GetTimeResult;
  static constexpr const char* kOperation = "GetTime";
};

// Items and currencies

struct CatalogItem {
  std::string ItemId;
  std::string CatalogVersion;
  std::string DisplayName;
  // An item may be priced in several currencies. A purchase names one of them together with its
  // amount.
  Balances VirtualCurrencyPrices;
  ORBITRA_RECORD(ItemId, CatalogVersion, DisplayName, VirtualCurrencyPrices)
};

struct GetCatalogItemsResult {
  std::vector<CatalogItem> Catalog;
  ORBITRA_RECORD(Catalog)
};

struct GetCatalogItemsRequest {
  using Result = GetCatalogItemsResult;
  static constexpr const char* kOperation = "GetCatalogItems";
  std::string CatalogVersion;
  ORBITRA_RECORD(CatalogVersion)
};

// Has no id of its own, so two copies of one item look the same.
struct ItemInstance {
  std::string ItemId;
  std::string DisplayName;
  ORBITRA_RECORD(ItemId, DisplayName)
};

struct GetUserInventoryResult {
  std::vector<ItemInstance> Inventory;
  Balances VirtualCurrency;
  ORBITRA_RECORD(Inventory, VirtualCurrency)
};

struct GetUserInventoryRequest : EmptyRecord {
  using Result = GetUserInventoryResult;
  static constexpr const char* kOperation = "GetUserInventory";
};

struct PurchaseItemResult {
  std::vector<ItemInstance> Items;
  ORBITRA_RECORD(Items)
};

struct PurchaseItemRequest {
  using Result = PurchaseItemResult;
  static constexpr const char* kOperation = "PurchaseItem";
  std::string CatalogVersion;
  std::string ItemId;
  std::string VirtualCurrency;
  // The price the player was shown, not an order to charge it. The backend compares it with the
  // catalog and answers kWrongPrice if they differ.
  int Price = 0;
  ORBITRA_RECORD(CatalogVersion, ItemId, VirtualCurrency, Price)
};

struct ModifyUserVirtualCurrencyResult {
  std::string VirtualCurrency;
  // The total after the change: a balance of 50 and an `Amount` of 20 give 70.
  int Balance = 0;
  ORBITRA_RECORD(VirtualCurrency, Balance)
};

// Adds to the balance instead of setting it, so sending it twice pays twice.
struct AddUserVirtualCurrencyRequest {
  using Result = ModifyUserVirtualCurrencyResult;
  static constexpr const char* kOperation = "AddUserVirtualCurrency";
  std::string VirtualCurrency;
  int Amount = 0;
  ORBITRA_RECORD(VirtualCurrency, Amount)
};

// Server-side scripts

struct ExecuteCloudScriptRequest {
  // The type has no ORBITRA_RECORD because the client builds the body by hand: `FunctionParameter`
  // must go in as a JSON value, not as a quoted string.
  std::string FunctionName;
  /// The JSON text of the argument object; empty for none.
  std::string FunctionParameter;
  bool GeneratePlayStreamEvent = false;
};

struct ScriptLog {
  std::string Level;
  std::string Message;
  ORBITRA_RECORD(Level, Message)
};

// `FunctionResult` is kept out of the record because a script may return any JSON type; the client
// fills it in from the raw answer.
struct ExecuteCloudScriptResult {
  /// The JSON text of what the script returned; empty for nothing.
  std::string FunctionResult;
  std::vector<ScriptLog> Logs;
  double ExecutionTimeSeconds = 0;
  ORBITRA_RECORD(Logs, ExecutionTimeSeconds)
};

}  // namespace orbitra
