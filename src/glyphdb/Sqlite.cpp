#include "glyphdb/Sqlite.h"

#include <sqlite3.h>

#include <QStringDecoder>
#include <utility>

namespace Sqlite {
namespace {

const QString kNotOpen = QStringLiteral("database is not open");

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// UTF-8 bytes of a value as text. A leading U+FEFF is part of the value, not
// a byte-order mark, so it is kept (QString::fromUtf8 would drop it).
QString DecodeValue(QByteArrayView bytes) {
  QStringDecoder decoder(
      QStringDecoder::Utf8,
      QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  return decoder(bytes);
}

// Each connection is used by the one thread that opened it, so SQLite need
// not lock a mutex around every call on it.
int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::ReadWrite:
      return SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    case OpenMode::ReadOnly:
      return SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    case OpenMode::Create:
      return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  }
  return SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
}

// SQLite's memory statistics take a global lock on every allocation; nothing
// reads them. Only possible before SQLite starts, that is before the first
// connection opens.
void ConfigureOnce() {
  static const bool configured = [] {
    return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  }();
  (void)configured;
}

}  // namespace

// ---------------------------------------------------------------- Connection

Connection::~Connection() {
  // A statement still alive here would be a bug of its owner; close_v2 lets
  // SQLite finish the handle once that statement goes.
  if (db_) sqlite3_close_v2(db_);
}

Connection::Connection(Connection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)),
      openErrorCode_(other.openErrorCode_) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this == &other) return *this;
  if (db_) sqlite3_close_v2(db_);
  db_ = std::exchange(other.db_, nullptr);
  path_ = std::move(other.path_);
  error_ = std::move(other.error_);
  openErrorCode_ = other.openErrorCode_;
  return *this;
}

bool Connection::Open(const QString& path, OpenMode mode) {
  ConfigureOnce();
  if (db_ && !Close()) return false;
  error_.clear();
  openErrorCode_ = 0;
  sqlite3* db = nullptr;
  const QByteArray file = path.toUtf8();
  const int rc = sqlite3_open_v2(file.constData(), &db, OpenFlags(mode), nullptr);
  if (rc != SQLITE_OK) {
    error_ = db ? QString::fromUtf8(sqlite3_errmsg(db))
                : QString::fromUtf8(sqlite3_errstr(rc));
    openErrorCode_ = rc;
    sqlite3_close(db);
    return false;
  }
  sqlite3_extended_result_codes(db, 1);
  // SQLite reads the file only at the first statement; reading the schema
  // here makes a file that is no database fail at the open.
  if (const int schema =
          sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
      schema != SQLITE_OK) {
    error_ = QString::fromUtf8(sqlite3_errmsg(db));
    openErrorCode_ = schema;
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  path_ = path;
  return true;
}

bool Connection::Close() {
  if (!db_) return true;
  if (sqlite3_close(db_) != SQLITE_OK) {
    error_ = QString::fromUtf8(sqlite3_errmsg(db_));
    return false;
  }
  db_ = nullptr;
  return true;
}

QString Connection::LastError() const {
  if (!error_.isEmpty()) return error_;
  if (!db_) return kNotOpen;
  return QString::fromUtf8(sqlite3_errmsg(db_));
}

bool Connection::Exec(const QString& sql) {
  if (!db_) {
    error_ = kNotOpen;
    return false;
  }
  char* message = nullptr;
  const QByteArray text = sql.toUtf8();
  if (sqlite3_exec(db_, text.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
    error_ =
        message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_free(message);
    return false;
  }
  error_.clear();
  return true;
}

bool Connection::OpenFailedOnDamage() const { return IsDamage(openErrorCode_); }

bool Connection::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

int Connection::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

bool Connection::CopyInto(Connection& target, QString* error) const {
  if (!db_ || !target.db_) {
    *error = kNotOpen;
    return false;
  }
  sqlite3_backup* backup = sqlite3_backup_init(target.db_, "main", db_, "main");
  if (!backup) {
    *error = QString::fromUtf8(sqlite3_errmsg(target.db_));
    return false;
  }
  // One step copies every page under one read lock of the source.
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (stepped == SQLITE_DONE && finished == SQLITE_OK) return true;
  // A fatal step leaves its message on the target; a busy source only its code.
  *error = QString::fromUtf8(finished != SQLITE_OK ? sqlite3_errmsg(target.db_)
                                                   : sqlite3_errstr(stepped));
  return false;
}

// ----------------------------------------------------------------- Statement

Statement::Statement(Connection& connection, const QString& sql)
    : db_(connection.Handle()) {
  if (!db_) {
    error_ = kNotOpen;
    return;
  }
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr) !=
      SQLITE_OK) {
    RememberError();
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

bool Statement::FailedOnConstraint() const {
  return (errorCode_ & 0xff) == SQLITE_CONSTRAINT;
}

bool Statement::FailedOnDamage() const { return IsDamage(errorCode_); }

bool Statement::FailedOnSchema() const {
  return stmt_ == nullptr && (errorCode_ & 0xff) == SQLITE_ERROR;
}

void Statement::RememberError() {
  errorCode_ = sqlite3_extended_errcode(db_);
  error_ = QString::fromUtf8(sqlite3_errmsg(db_));
}

bool Statement::BindText(int index, const QString& value) {
  if (!stmt_) return false;
  const QByteArray text = value.toUtf8();
  if (sqlite3_bind_text(stmt_, index, text.constData(), int(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    RememberError();
    return false;
  }
  return true;
}

bool Statement::BindUtf8(int index, QByteArrayView utf8) {
  if (!stmt_) return false;
  // A null pointer would bind NULL: an empty text stays a text.
  const char* bytes = utf8.data() ? utf8.data() : "";
  if (sqlite3_bind_text(stmt_, index, bytes, int(utf8.size()), SQLITE_STATIC) !=
      SQLITE_OK) {
    RememberError();
    return false;
  }
  return true;
}

bool Statement::BindInt(int index, qint64 value) {
  if (!stmt_) return false;
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
    RememberError();
    return false;
  }
  return true;
}

bool Statement::BindNull(int index) {
  if (!stmt_) return false;
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) {
    RememberError();
    return false;
  }
  return true;
}

StepResult Statement::Step() {
  if (!stmt_) {
    if (error_.isEmpty()) error_ = kNotOpen;
    return StepResult::Error;
  }
  switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW:
      return StepResult::Row;
    case SQLITE_DONE:
      return StepResult::Done;
    default:
      RememberError();
      // Resetting ends the failed statement so that it holds no lock.
      sqlite3_reset(stmt_);
      return StepResult::Error;
  }
}

bool Statement::Run() {
  for (;;) {
    switch (Step()) {
      case StepResult::Row:
        continue;
      case StepResult::Done:
        return true;
      case StepResult::Error:
        return false;
    }
  }
}

void Statement::Reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

QString Statement::ColumnName(int index) const {
  if (!stmt_) return {};
  return QString::fromUtf8(sqlite3_column_name(stmt_, index));
}

int Statement::ColumnIndex(const QString& name) const {
  const int count = ColumnCount();
  for (int i = 0; i < count; ++i) {
    if (name.compare(ColumnName(i), Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

QString Statement::ColumnText(int index) const {
  if (!stmt_ || index < 0 || index >= ColumnCount()) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  if (!text) return {};
  return DecodeValue(QByteArrayView(text, sqlite3_column_bytes(stmt_, index)));
}

QByteArrayView Statement::ColumnUtf8(int index) const {
  if (!stmt_) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  if (!text) return {};
  return QByteArrayView(text, sqlite3_column_bytes(stmt_, index));
}

bool Statement::ColumnIsText(int index) const {
  return stmt_ && sqlite3_column_type(stmt_, index) == SQLITE_TEXT;
}

QString Statement::ColumnText(const QString& name) const {
  return ColumnText(ColumnIndex(name));
}

// --------------------------------------------------------------- Transaction

Transaction::Transaction(Connection& connection) : connection_(connection) {
  active_ = connection_.Exec(QStringLiteral("BEGIN TRANSACTION"));
  if (!active_) error_ = connection_.LastError();
}

Transaction::~Transaction() { Rollback(); }

bool Transaction::Commit() {
  if (!active_) {
    if (error_.isEmpty()) error_ = QStringLiteral("no transaction is open");
    return false;
  }
  if (connection_.Exec(QStringLiteral("COMMIT"))) {
    active_ = false;
    return true;
  }
  error_ = connection_.LastError();
  Rollback();
  return false;
}

void Transaction::Rollback() {
  if (!active_) return;
  active_ = false;
  // A failed COMMIT may already have ended the transaction; only roll back
  // what is still open.
  if (connection_.InTransaction()) connection_.Exec(QStringLiteral("ROLLBACK"));
}

}  // namespace Sqlite
