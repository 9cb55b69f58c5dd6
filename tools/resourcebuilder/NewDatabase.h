#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>

#include "glyphdb/Sqlite.h"

// A database file that the resource builder creates from nothing, written
// through the project's SQLite layer. The file is written under a temporary
// name and moved into place by Finish(), so an interrupted build never leaves
// a half-written database where the application would open it. Every failure
// throws BuildError with the database's message; the builder stops.
class NewDatabase {
 public:
  // One bound value of a row: UTF-8 text or an integer.
  using Value = std::variant<std::string, long long>;

  explicit NewDatabase(std::string path);
  ~NewDatabase();
  NewDatabase(const NewDatabase&) = delete;
  NewDatabase& operator=(const NewDatabase&) = delete;

  // Runs fixed SQL (CREATE TABLE, CREATE INDEX, ...).
  void Exec(const std::string& sql);

  // Runs fill inside one transaction and commits it. Statements that fill
  // prepares are finalised before the file is closed.
  void InOneTransaction(const std::function<void()>& fill);

  // One prepared INSERT of this database.
  class Insert {
   public:
    Insert(NewDatabase& db, const std::string& sql);
    // Binds values to the parameters 1, 2, ... runs the statement once and
    // makes it ready for the next row.
    void Run(std::initializer_list<Value> values);

   private:
    const NewDatabase& db_;
    Sqlite::Statement statement_;
  };

  // Compacts and closes the file, then renames it to the final path.
  void Finish();

 private:
  [[noreturn]] void Fail(const std::string& what, const QString& message) const;

  std::string path_;
  std::string tempPath_;
  Sqlite::Connection connection_;
};
