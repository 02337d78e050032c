/*
 * Turns one request into one answer string. Handle opens the database at need, runs the operation
 * inside a transaction and maps each kind of exception to its answer. The mutex is held
 * throughout, so requests from several threads run one after another on the one connection.
 */
#include "local_backend/LocalBackend.h"

#include <nlohmann/json.hpp>

#include "local_backend/Database.h"
#include "local_backend/Operations.h"
#include "local_backend/Refusal.h"
#include "platform/base/Log.h"

namespace orbitra {

using namespace local_backend;

namespace {

constexpr int kHttpOk = 200;

std::string Success(Json data) { return DumpJson({{"code", kHttpOk}, {"status", "OK"}, {"data", std::move(data)}}); }

std::unique_ptr<Database> WithTables(std::unique_ptr<Database> database) {
  Transaction transaction(*database);
  Account::CreateTables(*database);
  transaction.Commit();
  return database;
}

}  // namespace

LocalBackend::LocalBackend(Path databaseFile, TitleContent content, const Clock& clock, Path gameFolder)
    : databaseFile_(std::move(databaseFile)),
      gameFolder_(std::move(gameFolder)),
      content_(std::move(content)),
      clock_(clock) {}

LocalBackend::~LocalBackend() = default;

std::string LocalBackend::Handle(const BackendRequest& request) {
  const std::scoped_lock lock(mutex_);
  try {
    if (request.body.size() > kMaxRequestSize) throw Refusal("the request is too large");
    Database& database = OpenDatabase();
    // Declared inside the try block: on a throw it is destroyed, and the change undone, before a
    // handler builds the answer.
    Transaction transaction(database);
    Json data = RunOperation({database, content_, clock_.Now()}, request);
    transaction.Commit();
    return Success(std::move(data));
  } catch (const Refusal& refusal) {
    return refusal.Answer();
  } catch (const ScriptFailure& failure) {
    // A failed script is answered with code 200 although its changes are undone; the error travels
    // inside the data.
    return Success({{"Error", {{"Error", failure.error}, {"Message", failure.message}}}});
  } catch (const DatabaseError& error) {
    Log::Alert("The local backend cannot use {}: {}", databaseFile_.string(), error.what());
    return Refusal("the database cannot be used", BackendErrorCode::kServiceUnavailable).Answer();
  } catch (const std::exception& fault) {
    // The change is rolled back; the game keeps it and sends it again, and the server or the game's thread goes on.
    Log::Alert("The local backend failed on {}: {}", request.operation, fault.what());
    return Refusal("the request could not be handled", BackendErrorCode::kServiceUnavailable).Answer();
  }
}

Database& LocalBackend::OpenDatabase() {
  if (database_) return *database_;
  try {
    // database_ is set once the tables exist, so after a throw it stays null and the next request
    // tries again.
    database_ = WithTables(std::make_unique<Database>(databaseFile_));
  } catch (const DatabaseError& error) {
    // The copy is for a game folder that cannot be written; with no folder, or a writable one, the
    // fault goes on to Handle.
    if (gameFolder_.empty() || CanWriteIn(gameFolder_)) throw;
    Log::Alert("The local backend cannot use {} ({}): this run works on a copy that is not kept",
               databaseFile_.string(), error.what());
    database_ = WithTables(Database::CopyInMemory(databaseFile_));
  }
  return *database_;
}

}  // namespace orbitra
