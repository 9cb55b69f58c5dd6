/*
 * Converts the glyph table AJ1 to and from a tab-separated text. ExportText writes the header and
 * the rows, while DataLines and RowFields turn a file's text back into eight-field rows.
 * BuildDatabase makes a fresh database file from those rows: Build creates the table, inserts
 * every row inside one transaction and commits, and any failure deletes the file again. A test
 * fault setting makes a chosen step fail as a database error would.
 */
#include "glyphdb/WholeTable.h"

#include <QRegularExpression>

#include "glyphdb/DatabaseFiles.h"
#include "glyphdb/Sqlite.h"
#include "shared/StringEx.h"
#include "shared/TextFile.h"

namespace WholeTable {
namespace {

// The exported and imported columns. gsub, the ninth column of the table, is never bound, so a
// rebuilt table leaves it empty.
constexpr int kFields = 8;
// Changed only by SetFaultForTesting; None otherwise.
Fault gFault = Fault::None;

// Inserts the rows of lines; false on a failure that is not about one line.
bool InsertRows(Sqlite::Connection& db, const QStringList& lines, BuildResult& result) {
  Sqlite::Statement insert(
      db, QStringLiteral("INSERT INTO AJ1 (cid, sup, w, h, cmap, name, glyphs, "
                         "vrt2org) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
  if (!insert.IsValid()) {
    result.error = insert.Error();
    return false;
  }
  for (const QString& line : lines) {
    const auto fields = RowFields(line);
    if (!fields) {
      ++result.skipped;
      continue;
    }
    // Checked only for lines that pass RowFields, before they are inserted. With 10 lines, the
    // fault fires at the first valid line after 5 rows were inserted.
    if (gFault == Fault::Insert && result.inserted * 2 >= int(lines.size())) {
      result.error = QStringLiteral("disk I/O error");
      return false;
    }
    // Clears the previous run so that the statement can be bound and run again.
    insert.Reset();
    // Parameters are one-based, so field i goes to ?(i+1), and every field is bound as text.
    for (int i = 0; i < kFields; ++i) insert.BindText(i + 1, fields->at(i));
    if (insert.Run()) {
      ++result.inserted;
      continue;
    }
    // A duplicate CID skips its line; anything else (a full disk, an I/O
    // error) stops the rebuild before the working copy is touched.
    if (!insert.FailedOnConstraint()) {
      result.error = insert.Error();
      return false;
    }
    ++result.skipped;
  }
  return true;
}

BuildResult Build(Sqlite::Connection& db, const QStringList& lines) {
  BuildResult result;
  if (gFault == Fault::CreateTable || !db.Exec(CreateTableStatement())) {
    result.error = gFault == Fault::CreateTable
                       ? QStringLiteral("table AJ1 cannot be made")
                       : db.LastError();
    return result;
  }
  // Every failure below returns before Commit, and BuildDatabase then deletes the file.
  Sqlite::Transaction transaction(db);
  if (!transaction.IsActive()) {
    result.error = transaction.Error();
    return result;
  }
  if (!InsertRows(db, lines, result)) return result;
  if (gFault == Fault::Commit) {
    result.error = QStringLiteral("database or disk is full");
    return result;
  }
  if (!transaction.Commit()) {
    result.error = transaction.Error();
    return result;
  }
  // Set only after the commit has succeeded.
  result.ok = true;
  return result;
}

}  // namespace

QString CreateTableStatement() {
  return QStringLiteral(
      "CREATE TABLE AJ1 (cid TEXT NOT NULL, sup TEXT, w TEXT, h TEXT, cmap TEXT, "
      "name TEXT, glyphs TEXT, vrt2org TEXT, gsub TEXT, PRIMARY KEY(cid));");
}

std::optional<QByteArray> ExportText(Sqlite::Connection& db, QString* error) {
  Sqlite::Statement rows(
      db, QStringLiteral("SELECT cid, sup, w, h, cmap, name, glyphs, vrt2org FROM AJ1"));
  // Each row begins with '\n' and tabs join its fields, so no line end follows the last row.
  QByteArray text = HeaderLine().toUtf8();
  for (;;) {
    switch (rows.Step()) {
      case Sqlite::StepResult::Row:
        for (int i = 0; i < kFields; ++i) {
          text.append(i == 0 ? '\n' : '\t');
          text.append(rows.ColumnUtf8(i));
        }
        continue;
      case Sqlite::StepResult::Done:
        return text;
      case Sqlite::StepResult::Error:
        if (error) *error = rows.Error();
        return std::nullopt;
    }
  }
}

QString HeaderLine() {
  return QStringLiteral("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org");
}

std::optional<QStringList> DataLines(QString text) {
  // Quotes are removed everywhere, inside fields as well.
  text.remove(u'"');
  QStringList lines = TextFile::SplitLines(text.trimmed());
  // Trimmed before the comparison, so blanks after the header line are accepted.
  if (lines.first().trimmed() != HeaderLine()) return std::nullopt;
  lines.removeFirst();
  return lines;
}

std::optional<QStringList> RowFields(const QString& line) {
  // "12\tA" becomes "12", "A" and six empty fields, and a line with ten fields is cut to eight.
  QStringList fields = line.trimmed().split(u'\t');
  if (!StringEx::IsDecimal(fields.first())) return std::nullopt;
  while (fields.size() < kFields) fields.append(QString());
  fields.resize(kFields);
  return fields;
}

BuildResult BuildDatabase(const QString& path, const QStringList& lines) {
  BuildResult result;
  // Any existing file is deleted first. If it cannot be deleted, the result is returned with ok
  // false and the removal error.
  if (!DatabaseFiles::Remove(path, &result.error)) return result;
  {
    Sqlite::Connection db;
    if (!db.Open(path, Sqlite::OpenMode::Create)) {
      result.error = db.LastError();
      return result;
    }
    result = Build(db, lines);
    // A failed close turns a successful build into a failure. After a failed build, Build's error
    // is kept.
    if (!db.Close() && result.ok) {
      result.ok = false;
      result.error = db.LastError();
    }
  }
  // Any error from this removal is dropped, so the build's error is the one reported.
  if (!result.ok) DatabaseFiles::Remove(path);
  return result;
}

void SetFaultForTesting(Fault fault) { gFault = fault; }

Fault FaultForTesting() { return gFault; }

}  // namespace WholeTable
