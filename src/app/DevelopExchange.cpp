#include "app/DevelopExchange.h"

#include <QAnyStringView>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/ImportFile.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/TableChanges.h"
#include "glyphdb/WholeTable.h"
#include "shared/DialogSeam.h"
#include "shared/FileSave.h"
#include "shared/General.h"
#include "shared/Localization.h"
#include "shared/Localized.h"
#include "shared/Preferences.h"
#include "shared/TextFile.h"

namespace DevelopExchange {
namespace {

constexpr int kLastCID = 23059;

struct Kind {
  const char* name;
  const char* column;
  const char* exportCommand;  // the menu command that writes its file
};

// Compared in this order.
constexpr Kind kKinds[] = {
    {"HorizontalWidth", "w", "Export H"},
    {"VerticalWidth", "h", "Export W"},
    {"CMap", "cmap", "Export CMap"},
    {"SemanticName", "name", "Semantic Name > Export..."},
    {"Vrt2Org", "vrt2org", "Export Vrt2Org"},
    {"GSUB", "gsub", "a column export"},  // no menu command
};

const Kind* FindKind(const QString& kind) {
  for (const Kind& k : kKinds) {
    if (kind == QLatin1String(k.name)) return &k;
  }
  return nullptr;
}

// The refusal of a whole-table file, which a column import would read as
// CIDs and the second field of every row (the supplement).
QString kIs_a_whole_table_file(const QString& lang = {}) {
  return Localization::Lookup("DevelopExchange.kIs_a_whole_table_file",
                              "\u201C%1\u201D is a whole-table file.", lang);
}

QString kImport_it_with_Import_All(const QString& lang = {}) {
  return Localization::Lookup(
      "DevelopExchange.kImport_it_with_Import_All",
      "Import it with Import All. A column import reads the lines that %1 writes: a "
      "CID, a tab and the value.",
      lang);
}

QString kThe_database_file_could_not_be_backed_up(const QString& lang = {}) {
  return Localization::Lookup(
      "DevelopExchange.kThe_database_file_could_not_be_backed_up",
      "Nothing was imported, because the database file could not be backed up.", lang);
}

QString kThe_database_file_before_the_import_is_kept_as(const QString& lang = {}) {
  return Localization::Lookup(
      "DevelopExchange.kThe_database_file_before_the_import_is_kept_as",
      "The database file as it was before the import is kept beside it as "
      "\u201C%1\u201D.",
      lang);
}

// Runs the updates; the statement is finalised before the caller ends the
// transaction.
bool RunUpdates(Sqlite::Connection& db, const char* column, const QList<Entry>& entries,
                QString* error, int* changed) {
  Sqlite::Statement update(
      db,
      QStringLiteral("UPDATE AJ1 SET %1 = ?1 WHERE cid = ?2").arg(QLatin1String(column)));
  if (!update.IsValid()) {
    *error = update.Error();
    return false;
  }
  for (const Entry& entry : entries) {
    update.Reset();
    update.BindText(1, entry.value);
    update.BindText(2, entry.cid);
    if (!update.Run()) {
      *error = update.Error();
      return false;
    }
    *changed += db.Changes();
  }
  return true;
}

// A CID as the key of a lookup; it views the text it was made of.
std::u16string_view Utf16(QStringView text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())};
}

QUtf8StringView Utf8(QByteArrayView bytes) { return {bytes.data(), bytes.size()}; }

// Whether writing value over the value in the row's column would change it.
// The columns of AJ1 are TEXT, so a written value is stored as the text it
// is; a stored value that is not text (a NULL, say) counts as changed.
bool Differs(const Sqlite::Statement& row, int column, const QString& value) {
  return !row.ColumnIsText(column) ||
         !QAnyStringView::equal(value, Utf8(row.ColumnUtf8(column)));
}

// Steps through rows (cid, value), handing each row whose CID is text to
// onRow until it answers false. False with *error when a step fails.
template <typename OnRow>
bool ScanRows(Sqlite::Statement& rows, QString* error, OnRow onRow) {
  for (;;) {
    switch (rows.Step()) {
      case Sqlite::StepResult::Done:
        return true;
      case Sqlite::StepResult::Error:
        *error = rows.Error();
        return false;
      case Sqlite::StepResult::Row:
        // No entry's CID equals one that is not text.
        if (rows.ColumnIsText(0) && !onRow()) return true;
        break;
    }
  }
}

void ShowFileError() {
  DialogSeam::Current().ShowMessage(QStringLiteral("Error accessing file."));
}

}  // namespace

const char* ColumnOfKind(const QString& kind) {
  const Kind* found = FindKind(kind);
  return found ? found->column : nullptr;
}

bool ReadColumn(Sqlite::Connection& db, const char* column, QStringList* lines,
                QString* error) {
  Sqlite::Statement rows(db, QStringLiteral("SELECT * FROM AJ1;"));
  if (!rows.IsValid()) {
    *error = rows.Error();
    return false;
  }
  const int cidIndex = rows.ColumnIndex(QStringLiteral("cid"));
  const int valueIndex = rows.ColumnIndex(QLatin1String(column));
  if (cidIndex < 0 || valueIndex < 0) {
    *error = QStringLiteral("no such column: %1").arg(QLatin1String(column));
    return false;
  }
  for (;;) {
    switch (rows.Step()) {
      case Sqlite::StepResult::Row:
        lines->append(rows.ColumnText(cidIndex) + QLatin1Char('\t') +
                      rows.ColumnText(valueIndex));
        break;
      case Sqlite::StepResult::Done:
        return true;
      case Sqlite::StepResult::Error:
        *error = rows.Error();
        return false;
    }
  }
}

QByteArray FileBytes(const QStringList& lines) {
  return lines.join(QLatin1Char('\n')).toUtf8();
}

QList<Entry> ParseFile(const QString& text) {
  QList<Entry> entries;
  for (const QString& line : TextFile::SplitLines(text)) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 2) continue;
    entries.append({fields[0], fields[1]});
  }
  return entries;
}

bool WriteColumn(Sqlite::Connection& db, const char* column, const QList<Entry>& entries,
                 QString* error, int* changed) {
  Sqlite::Transaction transaction(db);
  if (!transaction.IsActive()) {
    *error = transaction.Error();
    return false;
  }
  // On failure the transaction rolls back as it goes out of scope, before
  // any later statement can run on the shared connection.
  int written = 0;
  if (!RunUpdates(db, column, entries, error, &written)) return false;
  if (!transaction.Commit()) {
    *error = transaction.Error();
    return false;
  }
  if (changed) *changed = written;
  return true;
}

// The table is read in one read transaction, without a lookup per entry,
// which would cost as much as the write itself.
bool PreviewWrite(Sqlite::Connection& db, const char* column, const QList<Entry>& entries,
                  bool* matched, bool* differs, QString* error) {
  *matched = false;
  *differs = false;
  if (entries.isEmpty()) return true;
  const Sqlite::Transaction reading(db);
  if (!reading.IsActive()) {
    *error = reading.Error();
    return false;
  }
  Sqlite::Statement rows(
      db, QStringLiteral("SELECT cid, %1 FROM AJ1").arg(QLatin1String(column)));
  if (!rows.IsValid()) {
    *error = rows.Error();
    return false;
  }

  // A file that names its CIDs once each in table order, as Export writes
  // it, is settled in one walk along the rows and the entries together.
  qsizetype next = 0;
  const bool walked = ScanRows(rows, error, [&] {
    const QString& cid = entries[next].cid;
    if (!QAnyStringView::equal(cid, Utf8(rows.ColumnUtf8(0)))) return true;
    if (next > 0 && entries[next - 1].cid == cid) return false;  // named twice
    *matched = true;
    *differs = *differs || Differs(rows, 1, entries[next].value);
    return ++next < entries.size();
  });
  if (!walked) return false;
  if (next == entries.size()) return true;

  // Any other file: each row looks up the last entry of its CID.
  std::unordered_map<std::u16string_view, const Entry*> last;
  last.reserve(size_t(entries.size()));
  for (const Entry& entry : entries) last[Utf16(entry.cid)] = &entry;
  *matched = false;
  *differs = false;
  rows.Reset();
  return ScanRows(rows, error, [&] {
    const QString cid = QString::fromUtf8(rows.ColumnUtf8(0));
    const auto found = last.find(Utf16(cid));
    if (found == last.end()) return true;
    *matched = true;
    *differs = Differs(rows, 1, found->second->value);
    return !*differs;
  });
}

ImportResult ImportColumn(const char* column, const QList<Entry>& entries) {
  ImportResult result;
  if (entries.isEmpty()) return result;
  bool matched = false;
  bool differs = false;
  if (!PreviewWrite(InfoDB::DB(), column, entries, &matched, &differs, &result.error)) {
    result.outcome = ImportResult::Outcome::Failed;
    return result;
  }
  // Values that are already stored need neither a write nor a backup.
  if (!differs) {
    if (matched) result.outcome = ImportResult::Outcome::Imported;
    return result;
  }
  result.backup = InfoDB::KeepBackup(&result.error);
  if (result.backup.isEmpty()) {
    result.outcome = ImportResult::Outcome::NoBackup;
    return result;
  }
  int changed = 0;
  const bool written =
      WriteColumn(InfoDB::DB(), column, entries, &result.error, &changed);
  if (written && changed > 0) {
    result.outcome = ImportResult::Outcome::Imported;
    return result;
  }
  // The table is as it was: the backup would only be a second copy of it.
  InfoDB::RemoveBackup(result.backup);
  result.backup.clear();
  if (!written) result.outcome = ImportResult::Outcome::Failed;
  return result;
}

bool ClearGlyphsNames(Sqlite::Connection& db, QString* error) {
  QList<Entry> entries;
  entries.reserve(kLastCID + 1);
  for (int cid = 0; cid <= kLastCID; ++cid)
    entries.append({QString::number(cid), QString()});
  return WriteColumn(db, "glyphs", entries, error);
}

void DevelopExportWithKind(const QString& kind) {
  const char* column = ColumnOfKind(kind);
  if (column == nullptr) return;
  QStringList lines;
  QString error;
  if (!ReadColumn(InfoDB::DB(), column, &lines, &error)) {
    DatabaseAlerts::ShowQueryError(error);
    return;
  }
  if (lines.isEmpty()) return;
  const QString path = General::ShowSavePanel(
      QStringLiteral("Develop-") + kind + QStringLiteral(".csv"), QString(),
      QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
  if (path.isEmpty()) return;
  if (const QString reason = FileSave::WriteAll(path, FileBytes(lines));
      !reason.isEmpty()) {
    DatabaseAlerts::ShowWriteError(path, reason);
    return;
  }
  General::NoteFileUsed(path);
}

void DevelopImportWithKind(const QString& kind) {
  const Kind* found = FindKind(kind);
  if (found == nullptr) return;
  const auto file = ImportFile::ChooseAndRead(ShowFileError);
  if (!file || file->text.isEmpty()) return;
  if (WholeTable::DataLines(file->text)) {
    General::ShowAlertOK(
        kIs_a_whole_table_file().arg(QFileInfo(file->path).fileName()),
        kImport_it_with_Import_All().arg(QLatin1String(found->exportCommand)));
    return;
  }
  const ImportResult result = ImportColumn(found->column, ParseFile(file->text));
  switch (result.outcome) {
    case ImportResult::Outcome::NothingChanged:
      ImportFile::ShowNothingImported();
      return;
    case ImportResult::Outcome::NoBackup:
      General::ShowAlertOK(kThe_database_file_could_not_be_backed_up(), result.error);
      return;
    case ImportResult::Outcome::Failed:
      DatabaseAlerts::ShowBulkError(result.error);
      return;
    case ImportResult::Outcome::Imported:
      break;
  }
  QString explanation = Localized::It_will_be_reflected_in_the_next_search();
  if (!result.backup.isEmpty()) {
    explanation += QStringLiteral("\n\n") +
                   kThe_database_file_before_the_import_is_kept_as().arg(result.backup);
  }
  General::ShowAlertOK(Localized::It_was_imported_into_the_database(), explanation);
  TableChanges::Notify();
}

void RemoveAllGlyphsName() {
  QString error;
  if (!ClearGlyphsNames(InfoDB::DB(), &error)) {
    DatabaseAlerts::ShowBulkError(error);
    return;
  }
  Preferences::pGlyphsVerInfo.clear();
  TableChanges::Notify();
  General::ShowAlertOK(Localized::Removed_all_Glyphs_names(),
                       Localized::It_will_be_reflected_in_the_next_search());
}

}  // namespace DevelopExchange
