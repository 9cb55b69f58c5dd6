/*
 * Builds an SQLite file under the path plus ".part" and renames it to the path only in Finish,
 * after VACUUM and a successful close. The constructor clears any leftover temporary file, and
 * Exec, InOneTransaction and Insert report failures through Fail as BuildError. The destructor
 * deletes the temporary file only while the connection is still open, that is, when Finish was not
 * reached or failed before closing.
 */
#include "NewDatabase.h"

#include <filesystem>

#include "BuildError.h"

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

NewDatabase::NewDatabase(std::string path)
    : path_(std::move(path)), tempPath_(path_ + ".part") {
  std::error_code ignored;
  // Errors are ignored because a missing leftover file is the usual case.
  std::filesystem::remove(tempPath_, ignored);
  if (!connection_.Open(FromUtf8(tempPath_), Sqlite::OpenMode::Create))
    Fail("cannot create " + tempPath_, connection_.LastError());
}

NewDatabase::~NewDatabase() {
  if (!connection_.IsOpen()) return;
  // An unfinished database is dropped: the connection goes first so that
  // nothing writes the file again after it is removed.
  connection_ = Sqlite::Connection();
  std::error_code ignored;
  std::filesystem::remove(tempPath_, ignored);
}

void NewDatabase::Exec(const std::string& sql) {
  if (!connection_.Exec(FromUtf8(sql)))
    Fail(connection_.LastError().toStdString() + " in", FromUtf8(sql));
}

void NewDatabase::InOneTransaction(const std::function<void()>& fill) {
  Sqlite::Transaction transaction(connection_);
  if (!transaction.IsActive()) Fail("cannot begin a transaction", transaction.Error());
  fill();
  if (!transaction.Commit()) Fail("cannot commit", transaction.Error());
}

NewDatabase::Insert::Insert(NewDatabase& db, const std::string& sql)
    : db_(db), statement_(db.connection_, FromUtf8(sql)) {
  if (!statement_.IsValid()) db_.Fail("cannot prepare " + sql, statement_.Error());
}

void NewDatabase::Insert::Run(std::initializer_list<Value> values) {
  int index = 0;
  for (const Value& value : values) {
    // Parameter indexes are 1-based, so the first value binds to 1.
    ++index;
    const bool bound =
        std::holds_alternative<long long>(value)
            ? statement_.BindInt(index, std::get<long long>(value))
            : statement_.BindText(index, FromUtf8(std::get<std::string>(value)));
    if (!bound) db_.Fail("cannot bind a value", statement_.Error());
  }
  const bool done = statement_.Run();
  // Reset runs before the result is checked, so the statement is ready for the next row either
  // way.
  statement_.Reset();
  if (!done) db_.Fail("cannot insert a row", statement_.Error());
}

void NewDatabase::Finish() {
  Exec("VACUUM");
  // Once the connection is closed, the destructor leaves the temporary file alone, including when
  // the rename below fails.
  if (!connection_.Close()) Fail("cannot close " + tempPath_, connection_.LastError());
  std::error_code error;
  std::filesystem::rename(tempPath_, path_, error);
  if (error)
    throw BuildError("cannot move " + tempPath_ + " to " + path_ + ": " +
                     error.message());
}

void NewDatabase::Fail(const std::string& what, const QString& message) const {
  throw BuildError(path_ + ": " + what + ": " + message.toStdString());
}
