#include "app/DevelopExchange.h"

#include <QStandardPaths>
#include <optional>

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/ImportFile.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/TableChanges.h"
#include "shared/DialogSeam.h"
#include "shared/FileSave.h"
#include "shared/General.h"
#include "shared/Localized.h"
#include "shared/Preferences.h"
#include "shared/TextFile.h"

namespace DevelopExchange {
namespace {

constexpr int kLastCID = 23059;

struct Kind {
  const char* name;
  const char* column;
};

// Compared in this order.
constexpr Kind kKinds[] = {
    {"HorizontalWidth", "w"}, {"VerticalWidth", "h"}, {"CMap", "cmap"},
    {"SemanticName", "name"}, {"Vrt2Org", "vrt2org"}, {"GSUB", "gsub"},
};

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

void ShowFileError() {
  DialogSeam::Current().ShowMessage(QStringLiteral("Error accessing file."));
}

}  // namespace

const char* ColumnOfKind(const QString& kind) {
  for (const Kind& k : kKinds) {
    if (kind == QLatin1String(k.name)) return k.column;
  }
  return nullptr;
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
    DatabaseAlerts::ShowWriteError(reason);
    return;
  }
  General::NoteFileUsed(path);
}

void DevelopImportWithKind(const QString& kind) {
  const char* column = ColumnOfKind(kind);
  if (column == nullptr) return;
  const auto file = ImportFile::ChooseAndRead(ShowFileError);
  if (!file || file->text.isEmpty()) return;
  QString error;
  int changed = 0;
  if (!WriteColumn(InfoDB::DB(), column, ParseFile(file->text), &error, &changed)) {
    DatabaseAlerts::ShowBulkError(error);
    return;
  }
  if (changed == 0) {
    ImportFile::ShowNothingImported();
    return;
  }
  General::ShowAlertOK(Localized::It_was_imported_into_the_database(),
                       Localized::It_will_be_reflected_in_the_next_search());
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
