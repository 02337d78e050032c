/*
 * Wraps SQLite so that statements, connections and transactions release themselves and failures
 * become a DatabaseError. Rows prepares a single statement, takes its values by Bind and is
 * stepped by Next; RunScript runs several statements and drops their results. A Transaction undoes
 * its work when it goes out of scope without a successful Commit.
 */
#include "local_backend/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace orbitra::local_backend {
namespace {

constexpr int kBusyWaitMilliseconds = 5000;

void Check(int outcome) {
  if (outcome != SQLITE_OK) throw DatabaseError(sqlite3_errstr(outcome));
}

/// The file's name as SQLite reads it in a URI.
std::string FileUri(const Path& file, std::string_view parameters) {
  // In a URI these three letters would start an escape, the parameters or a fragment. A file
  // \"a#1.db\" opened with \"mode=ro\" becomes \"file:a%231.db?mode=ro\".
  std::string uri = "file:";
  for (const char letter : file.string()) {
    uri += letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter) : std::string(1, letter);
  }
  return fmt::format("{}?{}", uri, parameters);
}

int CopyInto(sqlite3* copy, const std::string& sourceUri) {
  sqlite3* opened = nullptr;
  const int outcome = sqlite3_open_v2(sourceUri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // Owned before the outcome is looked at, because SQLite usually hands back a connection even
  // when opening fails, and that has to be closed too.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> source(opened, sqlite3_close);
  if (outcome != SQLITE_OK) return outcome;
  sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source.get(), "main");
  if (backup == nullptr) return sqlite3_errcode(copy);
  // -1 copies all pages in one step. The backup must be finished before source is closed, as
  // sqlite3_close turns down a connection that still has one.
  sqlite3_backup_step(backup, -1);
  return sqlite3_backup_finish(backup);
}

}  // namespace

Rows::Rows(sqlite3* database, const char* sql) : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
    throw DatabaseError(sqlite3_errmsg(database));
  }
  statement_.reset(statement);
}

bool Rows::Next() {
  const int outcome = sqlite3_step(statement_.get());
  if (outcome != SQLITE_ROW && outcome != SQLITE_DONE) Check(outcome);
  return outcome == SQLITE_ROW;
}

int Rows::Int(int column) const { return sqlite3_column_int(statement_.get(), column); }

double Rows::Real(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string Rows::Text(int column) const {
  // The text is fetched before its length, since fetching may convert the value and change its
  // size. An SQL NULL comes back as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

void Rows::BindWhole(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement_.get(), index, value)); }

void Rows::Bind(int index, double value) { Check(sqlite3_bind_double(statement_.get(), index, value)); }

void Rows::Bind(int index, std::string_view value) {
  // An empty view may hold a null pointer, which SQLite would bind as NULL and a NOT NULL column
  // would reject. SQLITE_TRANSIENT has the text copied, so a temporary may be passed.
  const char* text = value.empty() ? "" : value.data();
  Check(sqlite3_bind_text(statement_.get(), index, text, static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

Database::Database(const Path& file) : connection_(nullptr, sqlite3_close) {
  if (!file.empty() && !FileExists(file)) {
    if (const Status made = WriteFile(file, ""); !made) throw DatabaseError(made.Error());
  }
  sqlite3* connection = nullptr;
  const int outcome = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
  connection_.reset(connection);
  Check(outcome);
  // Set before the script below, so that its statements also wait up to five seconds for a lock
  // held by another connection.
  sqlite3_busy_timeout(connection, kBusyWaitMilliseconds);
  // The game drops its own copy of a change once it is answered, so a commit has to outlast a power cut.
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

// The copy is detached: changes to it do not reach the file. A missing file gives an empty
// database without tables.
std::unique_ptr<Database> Database::CopyInMemory(const Path& file) {
  auto copy = std::make_unique<Database>(Path());
  if (!FileExists(file)) return copy;
  // A read that needs nothing written beside the file sees the changes still in its journal; where even that cannot
  // be had, the file alone is read.
  if (CopyInto(copy->connection_.get(), FileUri(file, "mode=ro")) != SQLITE_OK) {
    Check(CopyInto(copy->connection_.get(), FileUri(file, "immutable=1")));
  }
  return copy;
}

void Database::RunScript(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

// IMMEDIATE takes the write lock at once, so no other connection can write between a balance being
// read and being updated. Transactions cannot be nested; SQLite refuses a second BEGIN.
Transaction::Transaction(Database& database) : database_(database) { database_.RunScript("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  sqlite3* connection = database_.connection_.get();
  // Autocommit is off only while a transaction is open, so nothing happens after a successful
  // commit. The rollback's outcome is ignored, because a destructor must not throw while another
  // error is on its way.
  if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { database_.RunScript("COMMIT"); }

}  // namespace orbitra::local_backend
