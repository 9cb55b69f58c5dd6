/*
 * Wraps one SQLite connection that builds a database under a ".part" name and renames it into
 * place in Finish. Statement and Transaction borrow the same handle. Every Statement must be
 * destroyed and any Transaction committed before Finish, because VACUUM cannot run inside a
 * transaction and sqlite3_close fails while a prepared statement is unfinalised.
 */
#include "SqliteWriter.h"

#include <cstdio>
#include <filesystem>

#include "BuildError.h"

namespace SqliteWriter {

namespace {

// db is null only when SQLite could not allocate a connection, so there is no message to read.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw BuildError(std::string(what) + ": " +
                   (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

NewDatabase::NewDatabase(std::string path)
    : path_(std::move(path)), tempPath_(path_ + ".part") {
  std::error_code ignored;
  // A leftover file from an interrupted build is removed so that the new database starts empty.
  std::filesystem::remove(tempPath_, ignored);
  if (sqlite3_open_v2(tempPath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    Fail(db_, "cannot create " + tempPath_);
  }
}

NewDatabase::~NewDatabase() {
  // A null handle means Finish has already closed and moved the file. Otherwise the build stopped
  // early and the partial file is deleted.
  if (db_ == nullptr) return;
  sqlite3_close(db_);
  std::error_code ignored;
  std::filesystem::remove(tempPath_, ignored);
}

void NewDatabase::Exec(std::string_view sql) {
  char* message = nullptr;
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // SQLite allocated the message, so it is freed before throwing; the error quotes the failing
    // SQL.
    const std::string error = message ? message : "unknown error";
    sqlite3_free(message);
    throw BuildError(path_ + ": " + error + " in: " + text);
  }
}

void NewDatabase::Finish() {
  Exec("VACUUM");
  if (sqlite3_close(db_) != SQLITE_OK) Fail(db_, "cannot close " + tempPath_);
  // Cleared before the rename, so the destructor neither closes the handle again nor deletes the
  // file if the rename throws.
  db_ = nullptr;
  std::error_code error;
  std::filesystem::rename(tempPath_, path_, error);
  if (error)
    throw BuildError("cannot move " + tempPath_ + " to " + path_ + ": " +
                     error.message());
}

Statement::Statement(NewDatabase& db, std::string_view sql) : db_(db.Handle()) {
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_,
                         nullptr) != SQLITE_OK) {
    Fail(db_, "cannot prepare " + std::string(sql));
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::BindText(int index, std::string_view value) {
  if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail(db_, "cannot bind a value");
  }
}

void Statement::BindInt(int index, long long value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
    Fail(db_, "cannot bind a value");
}

void Statement::BindNull(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) Fail(db_, "cannot bind a value");
}

void Statement::Run() {
  const int result = sqlite3_step(stmt_);
  // The statement is reset and cleared before the result is checked, so it can be reused even
  // after a failure, and any parameter not bound for the next row is NULL.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  // Only SQLITE_DONE is accepted, so a statement that yields rows also fails here.
  if (result != SQLITE_DONE) Fail(db_, "cannot insert a row");
}

Transaction::Transaction(NewDatabase& db) : db_(db) { db_.Exec("BEGIN"); }

Transaction::~Transaction() {
  if (!open_) return;
  char* message = nullptr;
  // Errors are ignored because this destructor may run while an exception unwinds and must not
  // throw.
  sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, &message);
  sqlite3_free(message);
}

void Transaction::Commit() {
  db_.Exec("COMMIT");
  // This is set only after COMMIT succeeds. If COMMIT throws, the destructor still rolls back.
  open_ = false;
}

}  // namespace SqliteWriter
