#include "local_backend/Database.h"

#include <sqlite3.h>

namespace orbitra::local_backend {
namespace {

constexpr int kBusyWaitMilliseconds = 5000;

void Check(int outcome) {
  if (outcome != SQLITE_OK) throw DatabaseError(sqlite3_errstr(outcome));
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
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

void Rows::BindWhole(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement_.get(), index, value)); }

void Rows::Bind(int index, double value) { Check(sqlite3_bind_double(statement_.get(), index, value)); }

void Rows::Bind(int index, std::string_view value) {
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
  sqlite3_busy_timeout(connection, kBusyWaitMilliseconds);
  // The game drops its own copy of a change once it is answered, so a commit has to outlast a power cut.
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

void Database::RunScript(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

Transaction::Transaction(Database& database) : database_(database) { database_.RunScript("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  sqlite3* connection = database_.connection_.get();
  if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { database_.RunScript("COMMIT"); }

}  // namespace orbitra::local_backend
