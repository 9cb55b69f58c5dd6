#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace Sqlite {
class Connection;
}

// The whole-table text file: the header line "cid sup w h cmap name glyphs
// vrt2org" and one line per row of AJ1, fields joined by TAB, LF between lines
// and none after the last, nothing quoted. The column gsub is left out.
namespace WholeTable {

// The statement that creates the glyph table, exactly as the template has it.
QString CreateTableStatement();

// The whole-table text of the table AJ1 on db, rows in table order; nullopt
// with *error set when the query fails.
std::optional<QByteArray> ExportText(Sqlite::Connection& db, QString* error);

// The header line that the export writes and the rebuild asks for.
QString HeaderLine();

// The data lines of a whole-table file's text: white space around the text
// and every double quote dropped, any line end accepted, the header removed.
// nullopt when the first line, white space around it dropped, is not the
// header: any other file (a Develop column file, a glyph list) would replace
// the user's table by rows made of something else.
std::optional<QStringList> DataLines(QString text);

// The eight fields of a data line (white space around the line dropped, fields
// padded or cut to eight), or nullopt for a line that is skipped: empty, or
// whose cid is not decimal digits.
std::optional<QStringList> RowFields(const QString& line);

struct BuildResult {
  bool ok = false;
  QString error;     // why the build failed
  int inserted = 0;  // rows written
  int skipped = 0;   // lines that made no row
};

// Creates a new database file at path (an existing file there is deleted
// first) with the table AJ1 filled from lines in one transaction, commits and
// closes it. On failure the file at path is deleted again.
BuildResult BuildDatabase(const QString& path, const QStringList& lines);

// Test-only: make one step of the rebuild fail as a database error would.
// ReplaceReportsFailure: the working copy is replaced, but the rename reports
// a failure. ReplaceRemovesTarget: the rename removes the working copy's name
// and then fails, as some network file systems do; ReplaceRemovesTargetForGood
// does the same, and nothing can be put under that name again. Reopen: the
// new working copy cannot be connected.
enum class Fault {
  None,
  CreateTable,
  Insert,
  Commit,
  Replace,
  ReplaceReportsFailure,
  ReplaceRemovesTarget,
  ReplaceRemovesTargetForGood,
  Reopen
};
void SetFaultForTesting(Fault fault);
Fault FaultForTesting();

}  // namespace WholeTable
