#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

// A thin RAII layer over the SQLite C API. Every statement of the application
// runs through it: values from outside are always bound, never pasted into SQL.
namespace Sqlite {

enum class OpenMode {
  ReadWrite,  // an existing file, read and written; a missing file is an error
  ReadOnly,   // an existing file, only read
  Create,     // read and written, created when missing
};

// One database connection. Closed when destroyed.
class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;

  // Opens path (closing what was open before). On failure the connection is
  // closed and LastError() tells why.
  bool Open(const QString& path, OpenMode mode);

  // Closes the connection. Fails (and stays open) while a statement of it is
  // still alive, so that a file is never moved under an open statement.
  bool Close();

  bool IsOpen() const { return db_ != nullptr; }
  const QString& Path() const { return path_; }

  // The message of the last failure on this connection.
  QString LastError() const;
  // Whether the last failed Open found a file that is no intact database
  // (damaged, or not a database at all), rather than one it could not reach.
  bool OpenFailedOnDamage() const;

  // Runs fixed SQL without results or parameters (BEGIN, CREATE TABLE, ...).
  // Never pass text from outside here: use a Statement with bound values.
  bool Exec(const QString& sql);

  // True while an explicit transaction is open.
  bool InTransaction() const;

  // The rows the last finished INSERT, UPDATE or DELETE changed.
  int Changes() const;

  // Copies the whole main database of this connection, as its committed
  // state stands, into target's (replacing target's content) with SQLite's
  // online backup, so that the copy is consistent even while this file is
  // open for writing. False with *error set on failure.
  bool CopyInto(Connection& target, QString* error) const;

  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  QString path_;
  QString error_;
  int openErrorCode_ = 0;
};

enum class StepResult { Row, Done, Error };

// One prepared statement, finalised when destroyed. Bind indexes start at 1,
// column indexes at 0.
class Statement {
 public:
  Statement(Connection& connection, const QString& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // False when the statement could not be prepared (or the connection is closed).
  bool IsValid() const { return stmt_ != nullptr; }

  bool BindText(int index, const QString& value);
  // Binds UTF-8 text without copying it: the bytes must stay unchanged until
  // the statement is reset, bound again or destroyed.
  bool BindUtf8(int index, QByteArrayView utf8);
  bool BindInt(int index, qint64 value);
  bool BindNull(int index);

  StepResult Step();

  // Steps until done; for statements without rows. False on error.
  bool Run();

  // Ready to run again with new bindings.
  void Reset();

  int ColumnCount() const;
  QString ColumnName(int index) const;
  // The column's index by name, or -1.
  int ColumnIndex(const QString& name) const;
  // The column's value as text; NULL reads as "".
  QString ColumnText(int index) const;
  QString ColumnText(const QString& name) const;
  // The column's UTF-8 bytes, valid until the next Step or Reset.
  QByteArrayView ColumnUtf8(int index) const;
  // Whether the column's value is stored as text (not NULL, a number or a
  // blob); ask before reading it, which may convert it.
  bool ColumnIsText(int index) const;

  // Whether the last failure broke a constraint (a duplicate key, say).
  bool FailedOnConstraint() const;
  // Whether the last failure came from a damaged database file.
  bool FailedOnDamage() const;
  // Whether the statement could not be prepared because the database lacks a
  // table or column it names (a fixed statement has no other SQL error).
  bool FailedOnSchema() const;
  // The message of the last failure of this statement.
  const QString& Error() const { return error_; }

 private:
  void RememberError();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  int errorCode_ = 0;
  QString error_;
};

// An explicit transaction. BEGIN runs in the constructor and is checked with
// IsActive(); the destructor rolls back unless Commit() succeeded, so a failed
// bulk change never leaves the shared connection inside a transaction.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool IsActive() const { return active_; }
  // False when COMMIT failed; the transaction is then rolled back.
  bool Commit();
  void Rollback();
  const QString& Error() const { return error_; }

 private:
  Connection& connection_;
  bool active_ = false;
  QString error_;
};

}  // namespace Sqlite
