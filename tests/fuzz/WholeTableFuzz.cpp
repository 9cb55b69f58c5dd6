// The whole-table file: its text is split into rows, a database is built from
// them and exported again; every cell holds what its line gave. White space
// around each line is dropped on import, so a value that ends the first
// export's line with a blank loses it once; after that the export is stable.
#include <QFile>
#include <QHash>

#include "FuzzSupport.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "shared/StringEx.h"

namespace {

// The export of a database built from the text; nullopt when the text has
// nothing to import.
std::optional<QByteArray> BuildAndExport(const QString& text, const QString& path) {
  const auto lines = WholeTable::DataLines(text);
  if (!lines) return std::nullopt;
  int rows = 0;
  for (const QString& line : *lines) {
    const auto fields = WholeTable::RowFields(line);
    if (!fields) continue;
    FUZZ_CHECK(fields->size() == 8);
    FUZZ_CHECK(StringEx::IsDecimal(fields->first()));
    ++rows;
  }
  const WholeTable::BuildResult built = WholeTable::BuildDatabase(path, *lines);
  FUZZ_CHECK(built.ok);
  FUZZ_CHECK(built.inserted + built.skipped == lines->size());
  FUZZ_CHECK(built.inserted <= rows);
  Sqlite::Connection db;
  FUZZ_CHECK(db.Open(path, Sqlite::OpenMode::ReadOnly));
  QString error;
  const auto text2 = WholeTable::ExportText(db, &error);
  FUZZ_CHECK(text2.has_value());
  FUZZ_CHECK(text2->count('\n') == built.inserted);

  // Each row holds the fields of the first line with its CID (a later line
  // with the same CID is skipped), read back as the lookups read them.
  QStringList cids;
  QHash<QString, QStringList> firsts;
  for (const QString& line : *lines) {
    const auto fields = WholeTable::RowFields(line);
    if (!fields || firsts.contains(fields->first())) continue;
    cids.append(fields->first());
    firsts.insert(fields->first(), *fields);
  }
  Sqlite::Statement rowsRead(
      db, QStringLiteral("SELECT cid, sup, w, h, cmap, name, glyphs, vrt2org FROM AJ1"));
  qsizetype row = 0;
  while (rowsRead.Step() == Sqlite::StepResult::Row) {
    FUZZ_CHECK(row < cids.size());
    const QStringList& expected = firsts.value(cids[row++]);
    for (int i = 0; i < 8; ++i) FUZZ_CHECK(rowsRead.ColumnText(i) == expected[i]);
  }
  FUZZ_CHECK(row == cids.size());
  return text2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = Fuzz::Setup() + QStringLiteral("/whole-table.sqlite");
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto first = BuildAndExport(text, path);
  if (!first) return 0;
  const auto second = BuildAndExport(QString::fromUtf8(*first), path);
  FUZZ_CHECK(second.has_value());
  const auto third = BuildAndExport(QString::fromUtf8(*second), path);
  FUZZ_CHECK(third.has_value());
  FUZZ_CHECK(*third == *second);
  QFile::remove(path);
  return 0;
}
