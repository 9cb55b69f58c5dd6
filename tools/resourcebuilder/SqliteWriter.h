#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

// The small part of SQLite that the resource builder needs: a new database
// file, fixed SQL, prepared statements with bound text, and one transaction.
// Failures throw BuildError with the database's message; the builder stops.
namespace SqliteWriter {

// A database file created from nothing. The file is written under a temporary
// name and moved into place by Finish(), so an interrupted build never leaves a
// half-written database where the application would open it.
class NewDatabase {
 public:
  explicit NewDatabase(std::string path);
  ~NewDatabase();
  NewDatabase(const NewDatabase&) = delete;
  NewDatabase& operator=(const NewDatabase&) = delete;

  void Exec(std::string_view sql);
  sqlite3* Handle() const { return db_; }

  // Closes the connection and renames the temporary file to the final path.
  void Finish();

 private:
  std::string path_;
  std::string tempPath_;
  sqlite3* db_ = nullptr;
};

// One prepared statement, finalised when destroyed.
class Statement {
 public:
  Statement(NewDatabase& db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void BindText(int index, std::string_view value);
  void BindInt(int index, long long value);
  void BindNull(int index);
  // Runs the statement once and resets it for the next row.
  void Run();

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN at construction; COMMIT by Commit(); ROLLBACK when left uncommitted.
class Transaction {
 public:
  explicit Transaction(NewDatabase& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  NewDatabase& db_;
  bool open_ = true;
};

}  // namespace SqliteWriter
