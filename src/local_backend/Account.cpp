/*
 * Carries out the operations on one player's account as SQL on the tables that CreateTables sets
 * up. An Account comes from Create or from a lookup that found its row, and its methods then
 * filter on id_, counting on that row still being there. Time stamps come from now_, so everything
 * written through one object carries the same instant. Several methods run more than one statement
 * without opening a transaction, so a caller that needs them to succeed or fail together has to
 * hold one. What a request may not do is thrown as a Refusal.
 */
#include "local_backend/Account.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "local_backend/Database.h"
#include "local_backend/Refusal.h"
#include "platform/storage/Secrets.h"

namespace orbitra::local_backend {
namespace {

constexpr int kStartingCoins = 100;
constexpr std::size_t kIdLength = 16;
constexpr std::size_t kTicketLength = 48;
constexpr double kTicketLifeSeconds = 30 * 24 * 3600;

// Adds in 64 bits, because an int overflow would be undefined before it could be noticed.
// 2147483647 + 1 becomes 2147483648, which does not fit an int and is refused.
int CheckedSum(int first, int second) {
  const std::int64_t sum = std::int64_t{first} + second;
  if (!std::in_range<int>(sum)) throw Refusal("the amount is out of range");
  return static_cast<int>(sum);
}

}  // namespace

// Can run at every start, since existing tables are left alone; for the same reason a column added
// here does not reach a table that already exists. The other tables refer to accounts with ON
// DELETE CASCADE, which SQLite honours only while foreign keys are switched on for the connection.
// UNIQUE (kind, hash) lets a secret lead to one account at most, and the index on statistics has
// the sort order that the leaderboards read.
void Account::CreateTables(Database& database) {
  database.RunScript(R"(
    CREATE TABLE IF NOT EXISTS accounts (
      id TEXT PRIMARY KEY, created REAL NOT NULL, last_login REAL, data_version INTEGER NOT NULL DEFAULT 0,
      display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', was_invited INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS identities (
      account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, kind INTEGER NOT NULL, hash TEXT NOT NULL,
      PRIMARY KEY (account, kind), UNIQUE (kind, hash));
    CREATE TABLE IF NOT EXISTS tickets (
      hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, expires REAL NOT NULL);
    CREATE INDEX IF NOT EXISTS tickets_by_account ON tickets (account);
    CREATE TABLE IF NOT EXISTS balances (
      account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, currency TEXT NOT NULL, amount INTEGER NOT NULL,
      PRIMARY KEY (account, currency));
    CREATE TABLE IF NOT EXISTS user_data (
      account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, key TEXT NOT NULL, value TEXT NOT NULL,
      updated REAL NOT NULL, permission TEXT NOT NULL, PRIMARY KEY (account, key));
    CREATE TABLE IF NOT EXISTS statistics (
      account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, name TEXT NOT NULL, value INTEGER NOT NULL,
      PRIMARY KEY (account, name));
    CREATE INDEX IF NOT EXISTS boards ON statistics (name, value DESC, account);
    CREATE TABLE IF NOT EXISTS friends (
      account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      friend TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, PRIMARY KEY (account, friend));
    CREATE INDEX IF NOT EXISTS friends_by_friend ON friends (friend);
    CREATE TABLE IF NOT EXISTS applied_changes (
      account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, id TEXT NOT NULL, PRIMARY KEY (account, id));
  )");
}

Account Account::Create(Database& database, UnixTime now) {
  std::string id = RandomToken(kIdLength);
  std::ranges::transform(id, id.begin(), [](unsigned char digit) { return std::toupper(digit); });
  // The account row goes in first, as the balances refer to it.
  database.Run("INSERT INTO accounts (id, created) VALUES (?, ?)", id, now);
  // Both currencies get a row now, coins with 100 and referrals with 0, because Balance refuses a
  // currency that has none and AddToBalance does not create one.
  database.Run("INSERT INTO balances VALUES (?1, ?2, ?3), (?1, ?4, 0)", id, kCoins, kStartingCoins, kReferrals);
  return {database, now, std::move(id)};
}

std::optional<Account> Account::ById(Database& database, UnixTime now, std::string_view id) {
  Rows rows = database.Query("SELECT id FROM accounts WHERE id = ?", id);
  if (!rows.Next()) return std::nullopt;
  return Account(database, now, rows.Text(0));
}

// The secret is hashed in the same way as in Link, so a change to the hashing in one place would
// lock out the identities already stored.
std::optional<Account> Account::ByIdentity(Database& database, UnixTime now, IdentityKind kind,
                                           std::string_view secret) {
  Rows rows = database.Query("SELECT account FROM identities WHERE kind = ? AND hash = ?", static_cast<int>(kind),
                             Sha256Hex(secret));
  if (!rows.Next()) return std::nullopt;
  return Account(database, now, rows.Text(0));
}

// A ticket is dead from the very second it expires, which matches the `expires <= ?` that
// OpenSession uses to clear old ones.
std::optional<Account> Account::ByTicket(Database& database, UnixTime now, std::string_view ticket) {
  Rows rows = database.Query("SELECT account FROM tickets WHERE hash = ? AND expires > ?", Sha256Hex(ticket), now);
  if (!rows.Next()) return std::nullopt;
  return Account(database, now, rows.Text(0));
}

void Account::RequireOwnId(std::string_view id) const {
  if (id != id_) throw Refusal("the request names another account");
}

void Account::Link(IdentityKind kind, std::string_view secret) {
  // The key (account, kind) has room for one identity of a kind, so the old one has to go first.
  // If another account already holds the same secret, the UNIQUE constraint rejects the insert,
  // and only a rollback by the caller brings the old identity back.
  Unlink(kind);
  database_->Run("INSERT INTO identities VALUES (?, ?, ?)", id_, static_cast<int>(kind), Sha256Hex(secret));
}

void Account::Unlink(IdentityKind kind) {
  database_->Run("DELETE FROM identities WHERE account = ? AND kind = ?", id_, static_cast<int>(kind));
}

// The plain ticket exists only in the returned result, while the table gets its hash. Tickets of
// the account that have not expired are kept, so a login on one device does not end the session on
// another.
LoginResult Account::OpenSession() {
  LoginResult login{.PlayFabId = id_, .SessionTicket = RandomToken(kTicketLength)};
  // Has to be read before the update below, or the result would report this login as the last one.
  // On the first login there is no row, and LastLoginTime keeps its default.
  if (Rows last = database_->Query("SELECT last_login FROM accounts WHERE id = ? AND last_login NOTNULL", id_);
      last.Next()) {
    login.LastLoginTime = ToIso8601(last.Real(0));
  }
  database_->Run("UPDATE accounts SET last_login = ? WHERE id = ?", now_, id_);
  database_->Run("DELETE FROM tickets WHERE account = ? AND expires <= ?", id_, now_);
  database_->Run("INSERT INTO tickets VALUES (?, ?, ?)", Sha256Hex(login.SessionTicket), id_,
                 now_ + kTicketLifeSeconds);
  return login;
}

// One row is enough: the cascades take the identities, tickets, balances, data, statistics,
// applied changes and friendships in both directions with it.
void Account::Delete() { database_->Run("DELETE FROM accounts WHERE id = ?", id_); }

UserAccountInfo Account::Info() const {
  Rows rows = database_->Query("SELECT created, display_name, avatar_url FROM accounts WHERE id = ?", id_);
  rows.Next();
  const std::string created = ToIso8601(rows.Real(0));
  return {id_, created, {rows.Text(1), rows.Text(2), created}};
}

PlayerProfileModel Account::Profile() const {
  const UserTitleInfo title = Info().TitleInfo;
  PlayerProfileModel profile{id_, title.DisplayName, title.AvatarUrl};
  for (const StatisticValue& statistic : Statistics()) {
    profile.Statistics.push_back({statistic.StatisticName, statistic.Value});
  }
  return profile;
}

void Account::SetDisplayName(std::string_view name) {
  database_->Run("UPDATE accounts SET display_name = ? WHERE id = ?", name, id_);
}

void Account::SetAvatarUrl(std::string_view url) {
  database_->Run("UPDATE accounts SET avatar_url = ? WHERE id = ?", url, id_);
}

Balances Account::AllBalances() const {
  Balances balances;
  for (Rows rows = database_->Query("SELECT currency, amount FROM balances WHERE account = ?", id_); rows.Next();) {
    balances[rows.Text(0)] = rows.Int(1);
  }
  return balances;
}

int Account::Balance(const std::string& currency) const {
  const Balances balances = AllBalances();
  const auto found = balances.find(currency);
  if (found == balances.end()) throw Refusal("no such currency");
  return found->second;
}

// The sum is stored before anyone judges it: 100 coins and an amount of -150 leave -50 in the
// table, so a caller that refuses the purchase must also roll back. An unknown currency or an
// overflow throws before anything is written.
int Account::AddToBalance(const std::string& currency, int amount) {
  const int balance = CheckedSum(Balance(currency), amount);
  database_->Run("UPDATE balances SET amount = ? WHERE account = ? AND currency = ?", balance, id_, currency);
  // Only an existing copy is kept in step: the game takes any user data at all as the sign of a known player.
  if (currency == kCoins && Data("coins")) SetData("coins", std::to_string(balance));
  return balance;
}

// The join repeats the account's version on every row. An account without user data yields no row
// at all, so DataVersion then keeps its default.
GetUserDataResult Account::AllData() const {
  GetUserDataResult result;
  for (Rows rows = database_->Query("SELECT key, value, updated, permission, data_version FROM user_data "
                                    "JOIN accounts ON id = account WHERE account = ?",
                                    id_);
       rows.Next();) {
    result.Data[rows.Text(0)] = {rows.Text(1), ToIso8601(rows.Real(2)), rows.Text(3)};
    result.DataVersion = rows.Int(4);
  }
  return result;
}

std::optional<std::string> Account::Data(std::string_view key) const {
  Rows rows = database_->Query("SELECT value FROM user_data WHERE account = ? AND key = ?", id_, key);
  if (!rows.Next()) return std::nullopt;
  return rows.Text(0);
}

// Replaces the whole entry, permission included, so a call without that argument sets it back to
// \"Public\". Every write raises the version by one, even when the value is unchanged.
int Account::SetData(std::string_view key, std::string_view value, std::string_view permission) {
  database_->Run("REPLACE INTO user_data VALUES (?, ?, ?, ?, ?)", id_, key, value, now_, permission);
  Rows version =
      database_->Query("UPDATE accounts SET data_version = data_version + 1 WHERE id = ? RETURNING data_version", id_);
  // The update does not run until this step, so the call is needed for more than reading the
  // result.
  version.Next();
  return version.Int(0);
}

int Account::Count(std::string_view key) const {
  const std::string text = Data(key).value_or("");
  int count = 0;
  // Reads the leading digits and leaves count alone if there are none or the number does not fit:
  // \"12abc\" gives 12, \"abc\" and \"99999999999\" give 0.
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}

void Account::AddToCount(std::string_view key, int amount) {
  // An amount of 0 neither creates the key nor raises the data version.
  if (amount != 0) SetData(key, std::to_string(CheckedSum(Count(key), amount)));
}

Progress Account::Reached() const {
  const auto progress = FromJson<Progress>(Data("level").value_or("{}"));
  return progress ? *progress : Progress{};
}

std::vector<StatisticValue> Account::Statistics() const {
  std::vector<StatisticValue> statistics;
  for (Rows rows = database_->Query("SELECT name, value FROM statistics WHERE account = ? ORDER BY name", id_);
       rows.Next();) {
    statistics.push_back({rows.Text(0), rows.Int(1)});
  }
  return statistics;
}

void Account::SetStatistic(std::string_view name, int value) {
  database_->Run("REPLACE INTO statistics VALUES (?, ?, ?)", id_, name, value);
}

// Keeps the higher value: with 50 stored, 30 changes nothing and 70 replaces it. A missing
// statistic is inserted, even with a negative value. SetStatistic, in contrast, also lowers.
void Account::RaiseStatistic(std::string_view name, int value) {
  database_->Run("INSERT INTO statistics VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = max(value, excluded.value)",
                 id_, name, value);
}

bool Account::HasApplied(std::string_view changeId) const {
  return database_->Query("SELECT 1 FROM applied_changes WHERE account = ? AND id = ?", id_, changeId).Next();
}

void Account::RememberApplied(std::string_view changeId) {
  database_->Run("INSERT OR IGNORE INTO applied_changes VALUES (?, ?)", id_, changeId);
  // Rowids grow with each insert, so the highest ones are the newest, and the 101st change pushes
  // out the account's oldest. An id that was already there keeps its old rowid and does not become
  // newer by being repeated.
  database_->Run(
      "DELETE FROM applied_changes WHERE account = ?1 AND rowid NOT IN "
      "(SELECT rowid FROM applied_changes WHERE account = ?1 ORDER BY rowid DESC LIMIT ?2)",
      id_, kRememberedChanges);
}

std::vector<Account> Account::Friends() const {
  std::vector<Account> friends;
  for (Rows rows = database_->Query("SELECT friend FROM friends WHERE account = ?", id_); rows.Next();) {
    friends.push_back({*database_, now_, rows.Text(0)});
  }
  return friends;
}

bool Account::AcceptInvitation(const Account& inviter) {
  // The flag makes an invitation count once per account, whoever the inviter is, and it is never
  // cleared here.
  if (!database_->Query("SELECT 1 FROM accounts WHERE id = ? AND NOT was_invited", id_).Next()) return false;
  database_->Run("UPDATE accounts SET was_invited = 1 WHERE id = ?", id_);
  // Friendship is stored as two rows, one each way, because Friends looks only at the account
  // column. If the two are friends already, the existing rows stay.
  database_->Run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", id_, inviter.id_);
  return true;
}

}  // namespace orbitra::local_backend
