#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orbitra::local_backend {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The rows of one query.
class Rows {
 public:
  /// Moves to the next row; false after the last.
  bool Next();
  int Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  Rows(sqlite3* database, const char* sql);

  void Bind(int index, std::integral auto value) { BindWhole(index, value); }
  void Bind(int index, double value);
  void Bind(int index, std::string_view value);
  void BindWhole(int index, std::int64_t value);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// One SQLite connection. Values reach a statement only as parameters. Every fault is a `DatabaseError`.
class Database {
 public:
  /// Makes the file, readable by its owner alone, when it is missing. An empty path means a database in memory.
  explicit Database(const Path& file);
  /// For a run that cannot write `file`: a database in memory that starts as a copy of it, or empty when there is
  /// none. Nothing done to it outlasts the run.
  static std::unique_ptr<Database> CopyInMemory(const Path& file);

  template <class... Values>
  [[nodiscard]] Rows Query(const char* sql, const Values&... values) {
    Rows rows(connection_.get(), sql);
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, values), ...);
    return rows;
  }

  template <class... Values>
  void Run(const char* sql, const Values&... values) {
    Query(sql, values...).Next();
  }

  /// Several statements without parameters.
  void RunScript(const char* sql);

 private:
  friend class Transaction;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Undoes what was done in its lifetime, unless committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& database_;
};

}  // namespace orbitra::local_backend
