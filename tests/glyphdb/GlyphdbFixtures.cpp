/*
 * Builds and reads the SQLite files for the glyph-database tests, and sets up and tears down the
 * GlyphdbTest fixture. MakeTable writes any table, and MakeAJ1 pads the rows for it.
 * ConnectWorkingCopy writes the template AJ1.sqlite into the resources folder and then connects
 * InfoDB, which reports its problems through the scripted dialogs. Dump and CountRows each open
 * their own read-only connection, so they see only committed data. SetUp and TearDown both reset
 * InfoDB and the WholeTable fault, so no connection or fault carries over from one test to the
 * next.
 */
#include "GlyphdbFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "shared/AppPaths.h"
#include "shared/General.h"

namespace Fixtures {

void MakeTable(const QString& path, const QString& createSql, const QString& table,
               const QList<CellRow>& rows) {
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(path, Sqlite::OpenMode::Create)) << db.LastError().toStdString();
  ASSERT_TRUE(db.Exec(createSql)) << db.LastError().toStdString();
  // All inserts share one transaction; a failing ASSERT returns before Commit is reached.
  Sqlite::Transaction transaction(db);
  for (const CellRow& row : rows) {
    QStringList marks;
    // The placeholders follow this row's length, so a row of three cells gets "?1, ?2, ?3" and
    // rows may differ in size.
    for (int i = 1; i <= row.size(); ++i) marks << QStringLiteral("?%1").arg(i);
    Sqlite::Statement insert(
        db, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(", ")));
    for (int i = 0; i < row.size(); ++i) {
      // An empty optional binds SQL NULL, which is kept apart from empty text.
      if (row[i]) {
        insert.BindText(i + 1, *row[i]);
      } else {
        insert.BindNull(i + 1);
      }
    }
    ASSERT_TRUE(insert.Run()) << insert.Error().toStdString();
  }
  ASSERT_TRUE(transaction.Commit());
}

void MakeAJ1(const QString& path, const QList<CellRow>& rows) {
  QList<CellRow> full;
  for (CellRow row : rows) {
    while (row.size() < 9) row.append(std::nullopt);
    full.append(row);
  }
  MakeTable(path, WholeTable::CreateTableStatement(), QStringLiteral("AJ1"), full);
}

CellRow Glyph(const QString& cid, const QString& name, const QString& glyphs,
              const QString& cmap) {
  // Column order: cid, sup "1", w and h "full", cmap, name, glyphs, and an empty eighth column.
  return {cid,
          QStringLiteral("1"),
          QStringLiteral("full"),
          QStringLiteral("full"),
          cmap,
          name,
          glyphs,
          QString()};
}

QStringList Dump(const QString& path, const QString& table) {
  Sqlite::Connection db;
  if (!db.Open(path, Sqlite::OpenMode::ReadOnly)) return {QStringLiteral("<no db>")};
  Sqlite::Statement rows(db, QStringLiteral("SELECT * FROM %1").arg(table));
  // A statement that could not be prepared, for example on a missing table, gives "<no table>"
  // rather than an empty dump.
  if (!rows.IsValid()) return {QStringLiteral("<no table>")};
  QStringList lines;
  while (rows.Step() == Sqlite::StepResult::Row) {
    QStringList fields;
    for (int i = 0; i < rows.ColumnCount(); ++i) {
      const QByteArrayView bytes = rows.ColumnUtf8(i);
      // A null data pointer is shown as "<null>", so NULL and empty text look different in the
      // dump.
      fields << (bytes.data() ? QString::fromUtf8(bytes) : QStringLiteral("<null>"));
    }
    lines << fields.join(u'|');
  }
  return lines;
}

int CountRows(const QString& path) {
  Sqlite::Connection db;
  if (!db.Open(path, Sqlite::OpenMode::ReadOnly)) return -1;
  Sqlite::Statement count(db, QStringLiteral("SELECT count(*) FROM AJ1"));
  if (count.Step() != Sqlite::StepResult::Row) return -1;
  // -1 from either early return means the file or the table could not be read; it is never a row
  // count.
  return count.ColumnText(0).toInt();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<unreadable>");
  return file.readAll();
}

}  // namespace Fixtures

void GlyphdbTest::SetUp() {
  FreshSupportFolder::SetUp();
  ASSERT_TRUE(resources_.isValid());
  ASSERT_TRUE(scratch_.isValid());
  // Resource lookups go to this test's own temporary folder.
  AppPaths::SetResourcesFolderForTesting(resources_.path());
  InfoDB::ResetForTesting();
  WholeTable::SetFaultForTesting(WholeTable::Fault::None);
}

void GlyphdbTest::TearDown() {
  InfoDB::ResetForTesting();
  WholeTable::SetFaultForTesting(WholeTable::Fault::None);
  General::ResetQuitRequestForTesting();
  FreshSupportFolder::TearDown();
}

QString GlyphdbTest::ResourcePath(const QString& name) const {
  return QDir(resources_.path()).filePath(name);
}

QString GlyphdbTest::ScratchPath(const QString& name) const {
  return QDir(scratch_.path()).filePath(name);
}

void GlyphdbTest::ConnectWorkingCopy(const QList<CellRow>& rows) {
  Fixtures::MakeAJ1(ResourcePath("AJ1.sqlite"), rows);
  ASSERT_TRUE(InfoDB::Connect()) << dialogs_.AlertLines().join("\n").toStdString();
}
