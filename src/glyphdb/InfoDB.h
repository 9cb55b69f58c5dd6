#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "glyphdb/GlyphRow.h"

namespace Sqlite {
class Connection;
}

// The glyph database: the user's working copy of the template "AJ1.sqlite",
// its one shared connection, its lookups, the whole-table export and rebuild.
namespace InfoDB {

// The one shared connection to the working copy; every statement on the table
// AJ1 runs on it. Closed until Connect succeeds.
Sqlite::Connection& DB();

// The working copy's path once Connect has set it, else "".
QString DBFile();

// Where the working copy lives: "AJ1.sqlite" in the application-support folder.
QString WorkingCopyPath();

// Copies the template into the application-support folder when there is no
// working copy yet (keeping the template's modification time) and connects
// DB() to the working copy, read-write without create. What a rebuild cut
// short left beside the working copy is removed first. False after a Quit
// alert when the template is missing, the copy fails or the connection fails.
bool Connect();

// Deletes the working copy (and any journal beside it) after closing DB()
// when it is connected to it. Nothing happens without a working copy.
void RemoveFile();

// Renames the working copy to its backup name, "AJ1-" and its modification
// time as YYYY-MM-DD-HH-MM-SS and ".sqlite" ("-2", "-3", ... added before
// ".sqlite" when that name is taken), and answers the new file name. DB() is
// closed first when it is connected to it. Answers "" when there is no working
// copy; when the copy exists but cannot be renamed it answers "" and sets
// *error, and the caller must then leave the file alone. DB() is then
// connected to it again; when that fails too, DB() stays closed and *error
// ends with a line "Connection Error: " and SQLite's reason.
QString RenameFile(QString* error = nullptr);

// Keeps a consistent copy of the open working copy, as its committed state
// stands, under the backup name RenameFile would give it, with its times, and
// answers that name; "" with *error set when it cannot be made. The copy is
// written beside the working copy first and named only once complete.
QString KeepBackup(QString* error);

// Deletes the backup name (beside the open working copy) that KeepBackup made.
void RemoveBackup(const QString& name);

// Lookups in AJ1. A failing query shows the "DB Error: " alert and answers the
// empty result; so does a lookup while DB() is not connected.
std::optional<GlyphRow> FindDatabaseRowWithCID(const QString& cid);
QString FindVrt2ORGWithCID(const QString& cid);
QString FindHWithCID(const QString& cid);
// The first row whose cmap, split at ", ", holds codePoint as a whole element
// (letter case ignored).
std::optional<GlyphRow> FindDatabaseRowWithCodePoint(const QString& codePoint);
// The cid of the first row whose name equals name exactly, or "".
QString FindCIDWithName(const QString& name);
// Every row whose name and glyphs differ (letter case counting), in table order.
QList<GlyphRow> FindNameDiff();

// Asks for a file and writes the whole table into it as tab-separated text.
void ExportAll();

// Asks for a whole-table file and rebuilds the working copy from it. Only a
// file whose first line is the header that ExportAll writes, with at least
// one row, is read; any other is refused with an alert that says why. The
// new table is built in a file beside the working copy and renamed over it
// only once complete, so a failure leaves the old copy in place and
// connected; the replaced copy is kept under its backup name, as RenameFile
// names it, and the closing alert names it. When the new table cannot be
// connected, a Quit alert gives SQLite's reason and the backup's name.
void Make();

// Test-only: forget the working copy's path.
void ResetForTesting();

}  // namespace InfoDB
