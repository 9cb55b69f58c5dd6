#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Sqlite {
class Connection;
}

// Exchange of single columns of the glyph table with "Develop column files"
// (one line per glyph: the CID, a TAB, the column's value; LF between lines,
// none after the last), and the removal of every Glyphs name. The commands
// talk to the user through General and work on InfoDB::DB(); the steps below
// them are plain functions over a connection and over text.
namespace DevelopExchange {

// The column a kind names ("HorizontalWidth" w, "VerticalWidth" h, "CMap"
// cmap, "SemanticName" name, "Vrt2Org" vrt2org, "GSUB" gsub), or null for any
// other text. Only these fixed names ever reach the SQL.
const char* ColumnOfKind(const QString& kind);

// The lines of a Develop column file: "cid<TAB>value" for every row in table
// order; a NULL value gives an empty one. False with *error when the query
// fails.
bool ReadColumn(Sqlite::Connection& db, const char* column, QStringList* lines,
                QString* error);

// The file's bytes: the lines in UTF-8, LF between them, none after the last.
QByteArray FileBytes(const QStringList& lines);

struct Entry {
  QString cid;
  QString value;
};

// The entries of a Develop column file's text: lines split at CR, LF or
// CR LF; each line split at TAB, its first field the CID and its second the
// value, both unchanged; further fields ignored; a line without a TAB skipped.
QList<Entry> ParseFile(const QString& text);

// Writes each entry's value into the column of the row with its CID, in one
// transaction: committed when every statement succeeded, otherwise rolled
// back before this returns, with *error set. *changed, when given, counts the
// rows written.
bool WriteColumn(Sqlite::Connection& db, const char* column, const QList<Entry>& entries,
                 QString* error, int* changed = nullptr);

// Whether WriteColumn would change a stored value (*differs) and whether the
// entries name a row at all (*matched). Where one CID comes more than once,
// its last value is the one that stays. False with *error when the table
// cannot be read.
bool PreviewWrite(Sqlite::Connection& db, const char* column, const QList<Entry>& entries,
                  bool* matched, bool* differs, QString* error);

struct ImportResult {
  enum class Outcome { NothingChanged, NoBackup, Failed, Imported };
  Outcome outcome = Outcome::NothingChanged;
  QString backup;  // Imported: the backup's file name, "" when nothing changed
  QString error;   // NoBackup, Failed: why
};

// A column import into the working copy InfoDB::DB(): when at least one
// entry would change a stored value, the working copy is first kept under its
// backup name (InfoDB::KeepBackup), then the entries are written as
// WriteColumn writes them. Entries whose values are all stored already (or
// name no row) write nothing and keep no backup; they count as Imported when
// they name a row.
ImportResult ImportColumn(const char* column, const QList<Entry>& entries);

// Sets glyphs to "" for CIDs 0 to 23059 in one transaction, as WriteColumn.
bool ClearGlyphsNames(Sqlite::Connection& db, QString* error);

// The commands of the Develop menu and of File > Remove Glyphs Names.
// Export: asks for a file ("Develop-<kind>.csv" on the Desktop) and writes
// the kind's column into it; a query error shows the "DB Error: " alert, a
// file that cannot be written "Error accessing file." with the reason.
void DevelopExportWithKind(const QString& kind);
// Import: asks for a file and writes its values into the kind's column (see
// ImportColumn); the closing alert names the backup. A file that cannot be
// read shows "Error accessing file." and changes nothing, as does a file that
// is not UTF-8 or a whole-table file, with an alert that says so; a failing
// statement shows "DB Error: " and changes nothing. An import that wrote no
// row says so instead of the success alert.
void DevelopImportWithKind(const QString& kind);
// Empties every Glyphs name and forgets the recorded Glyphs version.
void RemoveAllGlyphsName();

}  // namespace DevelopExchange
