#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/services/BackendRecords.h"

namespace orbitra::local_backend {

class Database;

inline constexpr const char* kCoins = "CO";
inline constexpr const char* kReferrals = "RE";

enum class IdentityKind { Device, Social, Custom };

/// A level and its finished sub-levels, as the user data "level" holds them.
struct Progress {
  int m_Level = 1;
  std::vector<int> m_Sublevel;
  ORBITRA_RECORD(m_Level, m_Sublevel)
};

/// One player's rows, for the time of one request. Identities and tickets are stored only as hashes.
class Account {
 public:
  static void CreateTables(Database& database);

  static Account Create(Database& database, UnixTime now);
  static std::optional<Account> ById(Database& database, UnixTime now, std::string_view id);
  static std::optional<Account> ByIdentity(Database& database, UnixTime now, IdentityKind kind,
                                           std::string_view secret);
  static std::optional<Account> ByTicket(Database& database, UnixTime now, std::string_view ticket);

  const std::string& Id() const { return id_; }
  /// Refuses a request that names another account.
  void RequireOwnId(std::string_view id) const;

  /// Replaces the account's identity of that kind.
  void Link(IdentityKind kind, std::string_view secret);
  void Unlink(IdentityKind kind);
  LoginResult OpenSession();
  void Delete();

  UserAccountInfo Info() const;
  PlayerProfileModel Profile() const;
  void SetDisplayName(std::string_view name);
  void SetAvatarUrl(std::string_view url);

  Balances AllBalances() const;
  int Balance(const std::string& currency) const;
  /// Returns the new balance, which may be below 0 for a purchase to refuse.
  int AddToBalance(const std::string& currency, int amount);

  GetUserDataResult AllData() const;
  std::optional<std::string> Data(std::string_view key) const;
  /// Returns the new data version.
  int SetData(std::string_view key, std::string_view value, std::string_view permission = "Public");
  /// A key that is missing or no number counts as 0.
  int Count(std::string_view key) const;
  void AddToCount(std::string_view key, int amount);
  Progress Reached() const;

  std::vector<StatisticValue> Statistics() const;
  void SetStatistic(std::string_view name, int value);
  void RaiseStatistic(std::string_view name, int value);

  /// Whether a change with this id has been applied to the account. Only the last `kRememberedChanges` are known: a
  /// change is sent again only while its answer is missing, before anything newer from the same device.
  bool HasApplied(std::string_view changeId) const;
  void RememberApplied(std::string_view changeId);
  static constexpr int kRememberedChanges = 100;

  std::vector<Account> Friends() const;
  /// Makes the two friends. False when this account has been invited before.
  bool AcceptInvitation(const Account& inviter);

 private:
  Account(Database& database, UnixTime now, std::string id) : database_(&database), now_(now), id_(std::move(id)) {}

  Database* database_;
  UnixTime now_;
  std::string id_;
};

}  // namespace orbitra::local_backend
