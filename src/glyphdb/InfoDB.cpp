#include "glyphdb/InfoDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/DatabaseFiles.h"
#include "glyphdb/ImportFile.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/TableChanges.h"
#include "glyphdb/WholeTable.h"
#include "shared/AppPaths.h"
#include "shared/DialogSeam.h"
#include "shared/FileSave.h"
#include "shared/General.h"
#include "shared/Localization.h"
#include "shared/Localized.h"
#include "shared/Regex.h"

namespace InfoDB {
namespace {

const QString kFileName = QStringLiteral("AJ1.sqlite");

QString gDBFile;

// The closing alert of a rebuild that skipped lines (key "InfoDB.kLines_were_skipped").
QString kLines_were_skipped(const QString& lang = {}) {
  return Localization::Lookup(
      "InfoDB.kLines_were_skipped",
      "It was imported into the database, but %1 of %2 lines were skipped.", lang);
}

// The start-up offer for a damaged working copy.
QString kThe_database_file_is_damaged(const QString& lang = {}) {
  return Localization::Lookup("InfoDB.kThe_database_file_is_damaged",
                              "The database file \u201C%1\u201D is damaged and cannot be "
                              "used.",
                              lang);
}

QString kReplace_it_with_a_fresh_copy(const QString& lang = {}) {
  return Localization::Lookup(
      "InfoDB.kReplace_it_with_a_fresh_copy",
      "%1\n\nReplace it with a fresh copy of the original database file? The damaged "
      "file is kept beside it as \u201C%2\u201D. Choose Cancel to quit.",
      lang);
}

// The rebuild's refusals of a file that would replace the table by something
// else.
QString kIs_not_a_whole_table_file(const QString& lang = {}) {
  return Localization::Lookup("InfoDB.kIs_not_a_whole_table_file",
                              "\u201C%1\u201D is not a whole-table file.", lang);
}

QString kIts_first_line_must_be_the_header(const QString& lang = {}) {
  return Localization::Lookup(
      "InfoDB.kIts_first_line_must_be_the_header",
      "Its first line must be the header that Export All writes: the eight names cid, "
      "sup, w, h, cmap, name, glyphs and vrt2org, separated by tabs.",
      lang);
}

QString kHolds_no_rows_of_the_table(const QString& lang = {}) {
  return Localization::Lookup("InfoDB.kHolds_no_rows_of_the_table",
                              "\u201C%1\u201D holds no rows of the table.", lang);
}

QString kEach_line_after_the_header_begins_with_a_CID(const QString& lang = {}) {
  return Localization::Lookup(
      "InfoDB.kEach_line_after_the_header_begins_with_a_CID",
      "Nothing was imported. Each line after the header must begin with a CID.", lang);
}

// The rebuild's closing alert names the backup of the table it replaced.
QString kThe_replaced_database_file_is_kept_as(const QString& lang = {}) {
  return Localization::Lookup("InfoDB.kThe_replaced_database_file_is_kept_as",
                              "The replaced database file is kept beside it as "
                              "\u201C%1\u201D.",
                              lang);
}

// A rebuild whose swap removed the working copy and failed puts the old one
// back.
QString kNothing_was_imported_it_was_put_back(const QString& lang = {}) {
  return Localization::Lookup(
      "InfoDB.kNothing_was_imported_it_was_put_back",
      "Nothing was imported. The database file was put back as it was.", lang);
}

void ShowUnableToImport() {
  DialogSeam::Current().ShowMessage(QStringLiteral("Error: Unable to import the file."));
}

// Runs sql with argument bound as ?1 and hands each row to onRow until it
// answers false. A failing query shows the query-error alert and answers false.
template <typename OnRow>
bool Visit(const QString& sql, const QString* argument, OnRow onRow) {
  Sqlite::Statement statement(DB(), sql);
  if (argument) statement.BindText(1, *argument);
  for (;;) {
    switch (statement.Step()) {
      case Sqlite::StepResult::Row:
        if (!onRow(statement)) return true;
        continue;
      case Sqlite::StepResult::Done:
        return true;
      case Sqlite::StepResult::Error:
        DatabaseAlerts::ShowQueryError(statement.Error());
        return false;
    }
  }
}

std::optional<GlyphRow> RowWithCID(const QString& cid) {
  std::optional<GlyphRow> found;
  Visit(QStringLiteral("SELECT %1 FROM AJ1 WHERE cid = ?1").arg(GlyphRow::SelectList()),
        &cid, [&](const Sqlite::Statement& row) {
          found = GlyphRow::FromStatement(row);
          return false;
        });
  return found;
}

// The copy keeps the template's modification time to the nanosecond: the
// reset tells an untouched copy by comparing the two times.
bool CopyTemplate(const QString& templatePath, const QString& copyPath) {
  DatabaseFiles::Remove(copyPath);  // stale journals of an earlier copy
  if (!QFile::copy(templatePath, copyPath)) return false;
  // The template may be read-only where it is installed; the copy is written.
  QFile::setPermissions(copyPath, QFile::permissions(copyPath) | QFileDevice::ReadOwner |
                                      QFileDevice::WriteOwner);
  DatabaseFiles::CopyFileTimes(templatePath, copyPath);
  return QFileInfo(copyPath).isFile();
}

// Closes DB() when it is connected to path, so that no statement is open on a
// file that is about to be renamed or deleted; *closed tells whether it was.
bool ReleaseFile(const QString& path, QString* error, bool* closed = nullptr) {
  if (closed) *closed = false;
  if (!DB().IsOpen() ||
      QFileInfo(DB().Path()).absoluteFilePath() != QFileInfo(path).absoluteFilePath()) {
    return true;
  }
  if (DB().Close()) {
    if (closed) *closed = true;
    return true;
  }
  if (error) *error = DB().LastError();
  return false;
}

QString BackupStem(const QString& path) {
  const QString stamp =
      QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  return QStringLiteral("AJ1-") +
         Regex::ReplaceAll(stamp, QStringLiteral("[ :]"), QStringLiteral("-"));
}

constexpr int kBackupNames = 10000;

// The n-th backup name of a stem, n from 1: "-2", "-3", ... from the second.
QString BackupName(const QString& stem, int n) {
  return n == 1 ? stem + QStringLiteral(".sqlite")
                : QStringLiteral("%1-%2.sqlite").arg(stem).arg(n);
}

// The backup name the working copy at path would get now.
QString FreeBackupName(const QString& path) {
  const QDir folder = QFileInfo(path).dir();
  const QString stem = BackupStem(path);
  for (int n = 1; n < kBackupNames; ++n) {
    const QString name = BackupName(stem, n);
    if (DatabaseFiles::IsFree(folder.filePath(name))) return name;
  }
  return {};
}

using PlaceFile = bool (*)(const QString& path, const QString& to, QString* error);

// Puts the closed working copy at path under its backup name with place (a
// move or a kept copy) and answers that name, or "" with *error set.
QString PlaceAsBackup(const QString& path, PlaceFile place, QString* error) {
  const QDir folder = QFileInfo(path).dir();
  const QString stem = BackupStem(path);
  QString reason;
  for (int n = 1; n < kBackupNames; ++n) {
    const QString name = BackupName(stem, n);
    const QString target = folder.filePath(name);
    if (!DatabaseFiles::IsFree(target)) continue;
    if (place(path, target, &reason)) return name;
    // Taken meanwhile: try the next name; any other failure ends the search.
    if (DatabaseFiles::IsFree(target)) break;
  }
  if (error) *error = reason.isEmpty() ? QStringLiteral("no free backup name") : reason;
  return {};
}

QString RebuildPath() { return WorkingCopyPath() + QStringLiteral(".rebuild"); }

// Where a backup of the open working copy is written before it gets its name.
QString SnapshotPath(const QString& copyPath) {
  return copyPath + QStringLiteral(".backup");
}

// Writes a consistent copy of db into a new file at path, with the times of
// db's own file; on failure nothing is left at path.
bool WriteSnapshot(const Sqlite::Connection& db, const QString& path, QString* error) {
  if (!DatabaseFiles::Remove(path, error)) return false;
  bool ok = false;
  {
    Sqlite::Connection copy;
    if (!copy.Open(path, Sqlite::OpenMode::Create)) {
      *error = copy.LastError();
    } else {
      ok = db.CopyInto(copy, error);
      if (!copy.Close() && ok) {
        ok = false;
        *error = copy.LastError();
      }
    }
  }
  if (!ok) {
    DatabaseFiles::Remove(path);
    return false;
  }
  DatabaseFiles::CopyFileTimes(db.Path(), path);
  return true;
}

// A rebuild cut short (the application killed or the machine stopped) leaves
// its half-built file and journal, which nothing else would ever remove.
// Killed between keeping the backup and the swap, it also leaves the backup
// as a second name of the working copy rather than a copy of it: every later
// change would show through, so that name goes too.
void RemoveRebuildLeftovers(const QString& copyPath) {
  // A backup cut short never got its name: it is only a part of a file.
  DatabaseFiles::Remove(SnapshotPath(copyPath));
  const QString fresh = RebuildPath();
  if (DatabaseFiles::IsFree(fresh)) return;
  const QDir folder = QFileInfo(copyPath).dir();
  for (const QString& name :
       folder.entryList({QStringLiteral("AJ1-*.sqlite")}, QDir::Files)) {
    if (DatabaseFiles::IsSameFile(folder.filePath(name), copyPath)) {
      DatabaseFiles::Remove(folder.filePath(name));
    }
  }
  DatabaseFiles::Remove(fresh);
}

enum class Health { Usable, Damaged, Unreachable };

struct Check {
  Health health = Health::Usable;
  QString reason;  // why it is not usable
};

// Connects DB() to the working copy at path and makes sure it holds the
// table AJ1 with the columns every statement reads. Only the schema and the
// table's first page are read, so that start-up stays fast. A file that is no
// database, is damaged or lacks the table is Damaged; one that cannot be
// reached (locked, say) is Unreachable. DB() stays open only when Usable.
Check OpenWorkingCopy(const QString& path) {
  // Read-write without create: a copy that vanished is an error, never a new
  // empty database.
  if (!DB().Open(path, Sqlite::OpenMode::ReadWrite)) {
    return {DB().OpenFailedOnDamage() ? Health::Damaged : Health::Unreachable,
            DB().LastError()};
  }
  Check check;
  {
    Sqlite::Statement probe(
        DB(), QStringLiteral("SELECT %1 FROM AJ1 LIMIT 1").arg(GlyphRow::SelectList()));
    if (!probe.IsValid()) {
      check = {probe.FailedOnSchema() || probe.FailedOnDamage() ? Health::Damaged
                                                                : Health::Unreachable,
               probe.Error()};
    } else if (probe.Step() == Sqlite::StepResult::Error) {
      check = {probe.FailedOnDamage() ? Health::Damaged : Health::Unreachable,
               probe.Error()};
    }
  }
  if (check.health != Health::Usable) DB().Close();
  return check;
}

// Asks whether the damaged working copy may be replaced by a fresh copy of
// the template, the damaged file kept beside it under its backup name. False
// when the user declined (the caller ends the application) or after a Quit
// alert when the replacement failed.
bool ReplaceDamagedCopy(const QString& templatePath, const QString& copyPath,
                        const QString& reason) {
  const bool replace = General::ShowAlertYesNo(
      kThe_database_file_is_damaged().arg(QDir::toNativeSeparators(copyPath)),
      kReplace_it_with_a_fresh_copy().arg(reason, FreeBackupName(copyPath)));
  if (!replace) return false;
  QString error;
  if (RenameFile(&error).isEmpty()) {
    General::ShowAlertQuit(QStringLiteral("Error"), error);
    return false;
  }
  if (!CopyTemplate(templatePath, copyPath)) {
    General::ShowAlertQuit(
        Localized::The_database_file_could_not_be_copied_Check_the_access_authority(),
        QDir::toNativeSeparators(QFileInfo(copyPath).absolutePath()));
    return false;
  }
  return true;
}

enum class Swap { Done, Failed, Restored, Unopened, Lost };

// After a swap that failed: the new file goes and the old table is connected
// again. A rename can take effect and still report a failure (on a network
// file system, say), and some file systems remove the working copy's name
// before a rename over it that then fails. So the backup (*backup, "" when
// there is none) goes only once the working copy's name provably holds the
// old table: still the backup's second name, or, for a copy, while the new
// file is still at its own name. Where the name is gone, the backup is put
// back under it (Restored). Lost: the old table cannot be connected again;
// DB() stays closed and *error ends with a line "Connection Error: ".
Swap TakeBack(const QString& fresh, const QString& target, bool wasOpen, QString* backup,
              QString* error) {
  const QString kept =
      backup->isEmpty() ? QString() : QFileInfo(target).dir().filePath(*backup);
  const bool oldInPlace =
      QFileInfo::exists(target) &&
      (kept.isEmpty() || DatabaseFiles::IsSameFile(kept, target) ||
       (QFileInfo::exists(fresh) && !DatabaseFiles::IsSameFile(fresh, target)));
  DatabaseFiles::Remove(fresh);
  bool restored = false;
  if (!QFileInfo::exists(target) && !kept.isEmpty()) {
    QString reason;
    const bool putBack =
        WholeTable::FaultForTesting() == WholeTable::Fault::ReplaceRemovesTargetForGood
            ? (reason = QStringLiteral("Read-only file system"), false)
            : DatabaseFiles::KeepCopyUnderFreeName(kept, target, &reason);
    if (!putBack) {
      *error += QStringLiteral("\nConnection Error: ") + reason;
      return Swap::Lost;
    }
    restored = true;
  }
  if (wasOpen && !DB().Open(target, Sqlite::OpenMode::ReadWrite)) {
    *error += QStringLiteral("\nConnection Error: ") + DB().LastError();
    return Swap::Lost;
  }
  // A backup put back as a second name is the working copy itself now; one
  // put back as a copy is kept, since that copy was written on the file
  // system that just failed.
  if (!kept.isEmpty() && (oldInPlace || DatabaseFiles::IsSameFile(kept, target))) {
    DatabaseFiles::Remove(kept);
    backup->clear();
  }
  return restored ? Swap::Restored : Swap::Failed;
}

// Swaps the freshly built file in for the working copy, which is kept under
// its backup name (*backup, "" when there was none), and reconnects. The
// backup is made before the swap, so that the working copy's name holds the
// old table or the new one at every moment. On failure the old working copy
// is connected again as TakeBack says. Unopened: the new table is in place
// but cannot be connected, and DB() stays closed.
Swap SwapIn(const QString& fresh, const QString& target, QString* backup,
            QString* error) {
  const bool wasOpen = DB().IsOpen();
  if (!DB().Close()) {
    *error = DB().LastError();
    DatabaseFiles::Remove(fresh);
    return Swap::Failed;
  }
  backup->clear();
  if (QFileInfo::exists(target)) {
    *backup = PlaceAsBackup(target, &DatabaseFiles::KeepCopyUnderFreeName, error);
    if (backup->isEmpty()) return TakeBack(fresh, target, wasOpen, backup, error);
  }
  using WholeTable::Fault;
  const Fault fault = WholeTable::FaultForTesting();
  bool replaced = false;
  if (fault == Fault::Replace) {
    *error = QStringLiteral("the working copy cannot be replaced");
  } else if (fault == Fault::ReplaceRemovesTarget ||
             fault == Fault::ReplaceRemovesTargetForGood) {
    QFile::remove(target);
    *error = QStringLiteral("Input/output error");
  } else {
    replaced = DatabaseFiles::Replace(fresh, target, error);
    if (replaced && fault == Fault::ReplaceReportsFailure) {
      *error = QStringLiteral("Input/output error");
      replaced = false;
    }
  }
  if (!replaced) return TakeBack(fresh, target, wasOpen, backup, error);
  if (fault == Fault::Reopen) {
    *error = QStringLiteral("unable to open database file");
    return Swap::Unopened;
  }
  if (!DB().Open(target, Sqlite::OpenMode::ReadWrite)) {
    *error = DB().LastError();
    return Swap::Unopened;
  }
  return Swap::Done;
}

}  // namespace

Sqlite::Connection& DB() {
  static Sqlite::Connection connection;
  return connection;
}

QString DBFile() { return gDBFile; }

QString WorkingCopyPath() {
  return QDir(AppPaths::ApplicationSupportFolder()).filePath(kFileName);
}

bool Connect() {
  const QString templatePath = AppPaths::Resource(kFileName);
  if (!QFileInfo(templatePath).isFile()) {
    General::ShowAlertQuit(Localized::AJ1_sqlite_is_missing(), QString());
    return false;
  }
  const QString folder = AppPaths::ApplicationSupportFolder();
  const QString copyPath = WorkingCopyPath();
  if (!QFileInfo::exists(copyPath) &&
      (!QDir(folder).exists() || !CopyTemplate(templatePath, copyPath))) {
    General::ShowAlertQuit(
        Localized::The_database_file_could_not_be_copied_Check_the_access_authority(),
        QDir::toNativeSeparators(folder));
    return false;
  }
  RemoveRebuildLeftovers(copyPath);
  gDBFile = copyPath;
  Check check = OpenWorkingCopy(copyPath);
  if (check.health == Health::Damaged) {
    if (!ReplaceDamagedCopy(templatePath, copyPath, check.reason)) return false;
    check = OpenWorkingCopy(copyPath);
  }
  if (check.health != Health::Usable) {
    DatabaseAlerts::ShowConnectionError(check.reason);
    return false;
  }
  return true;
}

void RemoveFile() {
  const QString path = WorkingCopyPath();
  if (!QFileInfo::exists(path)) return;
  if (!ReleaseFile(path, nullptr)) return;
  DatabaseFiles::Remove(path);
}

QString RenameFile(QString* error) {
  const QString path = WorkingCopyPath();
  if (!QFileInfo::exists(path)) return {};
  bool closed = false;
  if (!ReleaseFile(path, error, &closed)) return {};
  QString reason;
  const QString name = PlaceAsBackup(path, &DatabaseFiles::MoveToFreeName, &reason);
  if (!name.isEmpty()) return name;
  // The working copy stayed where it was: it stays in use. When it cannot be
  // opened again either, the caller must know: every lookup would fail.
  if (closed && !DB().Open(path, Sqlite::OpenMode::ReadWrite)) {
    reason += QStringLiteral("\nConnection Error: ") + DB().LastError();
  }
  if (error) *error = reason;
  return {};
}

std::optional<GlyphRow> FindDatabaseRowWithCID(const QString& cid) {
  return RowWithCID(cid);
}

QString FindVrt2ORGWithCID(const QString& cid) {
  const auto row = RowWithCID(cid);
  return row ? row->vrt2org : QString();
}

QString FindHWithCID(const QString& cid) {
  const auto row = RowWithCID(cid);
  return row ? row->h : QString();
}

std::optional<GlyphRow> FindDatabaseRowWithCodePoint(const QString& codePoint) {
  std::optional<GlyphRow> found;
  // The pattern only preselects; the element test below decides.
  Visit(QStringLiteral("SELECT %1 FROM AJ1 WHERE cmap LIKE '%' || ?1 || '%'")
            .arg(GlyphRow::SelectList()),
        &codePoint, [&](const Sqlite::Statement& statement) {
          const QString cmap = statement.ColumnText(4);
          for (const QString& element : cmap.split(QStringLiteral(", "))) {
            if (element.compare(codePoint, Qt::CaseInsensitive) == 0) {
              found = GlyphRow::FromStatement(statement);
              return false;
            }
          }
          return true;
        });
  return found;
}

QString FindCIDWithName(const QString& name) {
  QString cid;
  Visit(QStringLiteral("SELECT cid, name FROM AJ1 WHERE name = ?1"), &name,
        [&](const Sqlite::Statement& row) {
          if (row.ColumnText(1) != name) return true;
          cid = row.ColumnText(0);
          return false;
        });
  return cid;
}

QList<GlyphRow> FindNameDiff() {
  QList<GlyphRow> rows;
  const bool ok = Visit(QStringLiteral("SELECT %1 FROM AJ1").arg(GlyphRow::SelectList()),
                        nullptr, [&](const Sqlite::Statement& statement) {
                          if (statement.ColumnUtf8(5) != statement.ColumnUtf8(6)) {
                            rows.append(GlyphRow::FromStatement(statement));
                          }
                          return true;
                        });
  if (!ok) rows.clear();
  return rows;
}

void ExportAll() {
  QString error;
  const auto text = WholeTable::ExportText(DB(), &error);
  if (!text) {
    DatabaseAlerts::ShowQueryError(error);
    return;
  }
  const QString desktop =
      QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  const QString chosen =
      General::ShowSavePanel(QStringLiteral("Devalop-All.csv"), QString(), desktop);
  if (chosen.isEmpty()) return;
  // Written beside and renamed into place: an earlier file survives a failure.
  if (const QString reason = FileSave::WriteAll(chosen, *text); !reason.isEmpty()) {
    DatabaseAlerts::ShowWriteError(chosen, reason);
    return;
  }
  General::NoteFileUsed(chosen);
}

void Make() {
  const auto file = ImportFile::ChooseAndRead(ShowUnableToImport);
  if (!file) return;
  const QString fileName = QFileInfo(file->path).fileName();
  const auto lines = WholeTable::DataLines(file->text);
  if (!lines) {
    General::ShowAlertOK(kIs_not_a_whole_table_file().arg(fileName),
                         kIts_first_line_must_be_the_header());
    return;
  }
  // A file without a single table line would leave an empty table in place
  // of the user's: nothing is imported.
  if (std::none_of(lines->begin(), lines->end(), [](const QString& line) {
        return WholeTable::RowFields(line).has_value();
      })) {
    General::ShowAlertOK(kHolds_no_rows_of_the_table().arg(fileName),
                         kEach_line_after_the_header_begins_with_a_CID());
    return;
  }

  // The new table is built completely beside the working copy and only then
  // renamed over it, so that neither a failure nor a crash loses the old one.
  const QString target = WorkingCopyPath();
  const QString fresh = RebuildPath();
  const WholeTable::BuildResult result = WholeTable::BuildDatabase(fresh, *lines);
  QString error = result.error;
  QString backup;
  const Swap swap = result.ok ? SwapIn(fresh, target, &backup, &error) : Swap::Failed;
  const QString keptAs =
      backup.isEmpty()
          ? QString()
          : QStringLiteral("\n\n") + kThe_replaced_database_file_is_kept_as().arg(backup);
  switch (swap) {
    case Swap::Done:
      break;
    case Swap::Failed:
      // A backup outlives a failure only where the swap may have taken effect.
      DialogSeam::Current().ShowMessage(QStringLiteral("Error: ") + error + keptAs);
      return;
    case Swap::Restored:
      DialogSeam::Current().ShowMessage(QStringLiteral("Error: ") + error +
                                        QStringLiteral("\n\n") +
                                        kNothing_was_imported_it_was_put_back() + keptAs);
      return;
    case Swap::Unopened:
    case Swap::Lost:
      // Every lookup would fail from here on.
      General::ShowAlertQuit(
          QStringLiteral("Error"),
          (swap == Swap::Unopened ? QStringLiteral("Connection Error: ")
                                  : QStringLiteral("Error: ")) +
              error + keptAs);
      return;
  }
  TableChanges::Notify();
  const QString message =
      result.skipped == 0 ? Localized::It_was_imported_into_the_database()
                          : kLines_were_skipped().arg(result.skipped).arg(lines->size());
  General::ShowAlertOK(message,
                       Localized::It_will_be_reflected_in_the_next_search() + keptAs);
}

QString KeepBackup(QString* error) {
  if (!DB().IsOpen()) {  // no working copy to keep, nor a folder for it
    *error = DB().LastError();
    return {};
  }
  const QString partial = SnapshotPath(DB().Path());
  if (!WriteSnapshot(DB(), partial, error)) return {};
  // The snapshot carries the working copy's times, so it takes the name the
  // working copy itself would get.
  const QString name = PlaceAsBackup(partial, &DatabaseFiles::MoveToFreeName, error);
  if (name.isEmpty()) DatabaseFiles::Remove(partial);
  return name;
}

void RemoveBackup(const QString& name) {
  DatabaseFiles::Remove(QFileInfo(DB().Path()).dir().filePath(name));
}

void ResetForTesting() {
  DB().Close();
  gDBFile.clear();
}

}  // namespace InfoDB
