/*
 * Exercises the Sqlite wrapper's Connection, Statement and Transaction types against real database
 * files in a temporary folder that the fixture makes fresh for each test. The tests cover the open
 * modes, parameter binding and column reads, and the error text left after a failure. They also
 * check that a connection refuses to close while a Statement on it is alive. Transactions are
 * checked for rolling back unless committed, for refusing to nest, and for rolling back when the
 * commit itself fails. Error checks match fragments of the messages the SQLite library produces,
 * such as "readonly" or "UNIQUE".
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "glyphdb/Sqlite.h"

namespace {

class SqliteTest : public ::testing::Test {
 protected:
  // Every test writes under dir_, so a temporary folder that could not be made stops the test
  // before any database is opened.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // Only builds a path inside the temporary folder; no file exists there until a Connection opens
  // it in Create mode.
  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  QTemporaryDir dir_;
};

TEST_F(SqliteTest, OpenModes) {
  Sqlite::Connection db;
  // Read-write without create and read-only both refuse a missing file.
  EXPECT_FALSE(db.Open(Path("missing.sqlite"), Sqlite::OpenMode::ReadWrite));
  EXPECT_FALSE(db.LastError().isEmpty());
  EXPECT_FALSE(db.Open(Path("missing.sqlite"), Sqlite::OpenMode::ReadOnly));
  // Neither refused open may leave an empty file behind, so Create is the only mode that makes a
  // new database.
  EXPECT_FALSE(QFile::exists(Path("missing.sqlite")));

  ASSERT_TRUE(db.Open(Path("t.sqlite"), Sqlite::OpenMode::Create));
  ASSERT_TRUE(db.Exec("CREATE TABLE t (a TEXT)"));
  ASSERT_TRUE(db.Close());
  EXPECT_FALSE(db.IsOpen());

  ASSERT_TRUE(db.Open(Path("t.sqlite"), Sqlite::OpenMode::ReadOnly));
  EXPECT_FALSE(db.Exec("INSERT INTO t VALUES ('x')"));
  EXPECT_TRUE(db.LastError().contains("readonly"));
  // Open on a connection that is still open read-only switches it to read-write without an
  // explicit Close in between.
  ASSERT_TRUE(db.Open(Path("t.sqlite"), Sqlite::OpenMode::ReadWrite));
  EXPECT_TRUE(db.Exec("INSERT INTO t VALUES ('x')"));
}

TEST_F(SqliteTest, BoundValuesAreStoredLiterally) {
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(Path("t.sqlite"), Sqlite::OpenMode::Create));
  ASSERT_TRUE(db.Exec("CREATE TABLE t (a TEXT, b INTEGER, c TEXT)"));
  // A leading U+FEFF is part of the value.
  const QString tricky = QStringLiteral("\uFEFFit's 100% ; DROP TABLE t; -- 漢字");
  {
    // Scoped so the insert statement is gone before the select is prepared; placeholder numbers
    // start at 1.
    Sqlite::Statement insert(db, "INSERT INTO t VALUES (?1, ?2, ?3)");
    ASSERT_TRUE(insert.IsValid());
    ASSERT_TRUE(insert.BindText(1, tricky));
    ASSERT_TRUE(insert.BindInt(2, 42));
    ASSERT_TRUE(insert.BindNull(3));
    ASSERT_TRUE(insert.Run());
  }
  Sqlite::Statement select(db, "SELECT a, b, c FROM t WHERE a = ?1");
  ASSERT_TRUE(select.BindText(1, tricky));
  ASSERT_EQ(select.Step(), Sqlite::StepResult::Row);
  EXPECT_EQ(select.ColumnText(0), tricky);
  // Lookup by column name ignores case, so "B" finds column b and the integer reads back as text.
  EXPECT_EQ(select.ColumnText("B"), "42");
  EXPECT_EQ(select.ColumnText("c"), "");  // NULL reads as empty text
  EXPECT_EQ(select.ColumnText("nope"), "");
  // Column indexes start at 0, while binding indexes start at 1.
  EXPECT_EQ(select.ColumnName(1), "b");
  EXPECT_EQ(select.Step(), Sqlite::StepResult::Done);

  // Reset clears the bindings; the statement runs again.
  select.Reset();
  ASSERT_TRUE(select.BindText(1, "absent"));
  EXPECT_EQ(select.Step(), Sqlite::StepResult::Done);
}

TEST_F(SqliteTest, FailuresReportMessages) {
  Sqlite::Connection closed;
  // Preparing against a connection that was never opened yields an invalid statement whose Step
  // reports Error, with a message, instead of a row.
  Sqlite::Statement onClosed(closed, "SELECT 1");
  EXPECT_FALSE(onClosed.IsValid());
  EXPECT_EQ(onClosed.Step(), Sqlite::StepResult::Error);
  EXPECT_FALSE(onClosed.Error().isEmpty());
  EXPECT_FALSE(closed.Exec("SELECT 1"));

  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(Path("t.sqlite"), Sqlite::OpenMode::Create));
  Sqlite::Statement bad(db, "SELECT * FROM nowhere");
  EXPECT_FALSE(bad.IsValid());
  EXPECT_TRUE(bad.Error().contains("no such table"));

  ASSERT_TRUE(db.Exec("CREATE TABLE t (a TEXT PRIMARY KEY)"));
  Sqlite::Statement insert(db, "INSERT INTO t VALUES (?1)");
  insert.BindText(1, "x");
  EXPECT_TRUE(insert.Run());
  // Reset is needed before the same statement can run a second time; the duplicate key then fails
  // at Run, not at BindText.
  insert.Reset();
  insert.BindText(1, "x");
  EXPECT_FALSE(insert.Run());
  EXPECT_TRUE(insert.Error().contains("UNIQUE"));
}

TEST_F(SqliteTest, CloseRefusedWhileAStatementLives) {
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(Path("t.sqlite"), Sqlite::OpenMode::Create));
  {
    Sqlite::Statement open(db, "SELECT 1");
    // While this statement lives, Close fails and the connection stays usable; after the scope
    // ends, Close succeeds.
    EXPECT_FALSE(db.Close());
    EXPECT_TRUE(db.IsOpen());
  }
  EXPECT_TRUE(db.Close());
}

TEST_F(SqliteTest, TransactionRollsBackUnlessCommitted) {
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(Path("t.sqlite"), Sqlite::OpenMode::Create));
  ASSERT_TRUE(db.Exec("CREATE TABLE t (a TEXT)"));
  // Each call prepares a fresh statement, so no statement outlives the call to block a later
  // Close.
  auto count = [&] {
    Sqlite::Statement s(db, "SELECT count(*) FROM t");
    s.Step();
    return s.ColumnText(0);
  };
  {
    // Leaving this scope without Commit rolls the insert back, so the count below stays 0.
    Sqlite::Transaction tx(db);
    ASSERT_TRUE(tx.IsActive());
    ASSERT_TRUE(db.Exec("INSERT INTO t VALUES ('a')"));
  }
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(count(), "0");
  {
    Sqlite::Transaction tx(db);
    ASSERT_TRUE(db.Exec("INSERT INTO t VALUES ('a')"));
    EXPECT_TRUE(tx.Commit());
  }
  EXPECT_EQ(count(), "1");

  // A nested BEGIN fails and is reported; the outer one is untouched.
  Sqlite::Transaction outer(db);
  Sqlite::Transaction inner(db);
  EXPECT_TRUE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
  EXPECT_FALSE(inner.Error().isEmpty());
  EXPECT_FALSE(inner.Commit());
  EXPECT_TRUE(db.InTransaction());
}

TEST_F(SqliteTest, FailedCommitIsReportedAndRolledBack) {
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(Path("t.sqlite"), Sqlite::OpenMode::Create));
  // The foreign key is deferred, so the insert of a missing parent id succeeds and only the check
  // at commit time fails.
  ASSERT_TRUE(
      db.Exec("CREATE TABLE p (id INTEGER PRIMARY KEY);"
              "CREATE TABLE c (p INTEGER REFERENCES p(id) "
              "DEFERRABLE INITIALLY DEFERRED);"
              "PRAGMA foreign_keys = ON;"));
  {
    Sqlite::Transaction tx(db);
    ASSERT_TRUE(db.Exec("INSERT INTO c VALUES (7)"));
    EXPECT_FALSE(tx.Commit());
    EXPECT_TRUE(tx.Error().contains("FOREIGN KEY"));
  }
  // Even after a failed commit, no transaction is left open and the orphan row is gone.
  EXPECT_FALSE(db.InTransaction());
  Sqlite::Statement s(db, "SELECT count(*) FROM c");
  s.Step();
  EXPECT_EQ(s.ColumnText(0), "0");
}

}  // namespace
