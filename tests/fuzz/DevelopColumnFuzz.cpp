// A Develop column file imported into a small glyph table: every row takes
// the value of the file's last line with its CID, the preview of the write
// tells whether it changes the table, and the column exported again reads
// back as the table holds it.
#include <QHash>

#include "FuzzSupport.h"
#include "app/DevelopExchange.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"

namespace {

constexpr int kRows = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Setup();
  Sqlite::Connection db;
  FUZZ_CHECK(db.Open(QStringLiteral(":memory:"), Sqlite::OpenMode::Create));
  FUZZ_CHECK(db.Exec(WholeTable::CreateTableStatement()));
  for (int cid = 0; cid < kRows; ++cid) {
    Sqlite::Statement insert(
        db, QStringLiteral("INSERT INTO AJ1 (cid, name) VALUES (?1, 'old')"));
    insert.BindText(1, QString::number(cid));
    FUZZ_CHECK(insert.Run());
  }

  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const QList<DevelopExchange::Entry> entries = DevelopExchange::ParseFile(text);
  QHash<QString, QString> expected;
  for (int cid = 0; cid < kRows; ++cid) expected.insert(QString::number(cid), "old");
  int matching = 0;  // entries whose CID names a row: each writes that row
  for (const auto& entry : entries) {
    FUZZ_CHECK(!entry.cid.contains(u'\t') && !entry.cid.contains(u'\n'));
    FUZZ_CHECK(!entry.value.contains(u'\t') && !entry.value.contains(u'\r'));
    if (!expected.contains(entry.cid)) continue;
    expected[entry.cid] = entry.value;
    ++matching;
  }
  QString error;
  QStringList before;
  FUZZ_CHECK(DevelopExchange::ReadColumn(db, "name", &before, &error));
  bool matched = false;
  bool differs = false;
  FUZZ_CHECK(
      DevelopExchange::PreviewWrite(db, "name", entries, &matched, &differs, &error));
  int changed = -1;
  FUZZ_CHECK(DevelopExchange::WriteColumn(db, "name", entries, &error, &changed));
  FUZZ_CHECK(changed == matching);
  FUZZ_CHECK(matched == (matching > 0));

  QStringList lines;
  FUZZ_CHECK(DevelopExchange::ReadColumn(db, "name", &lines, &error));
  FUZZ_CHECK(lines.size() == kRows);
  FUZZ_CHECK(differs == (lines != before));
  const QByteArray exported = DevelopExchange::FileBytes(lines);
  const QList<DevelopExchange::Entry> back =
      DevelopExchange::ParseFile(QString::fromUtf8(exported));
  FUZZ_CHECK(back.size() == kRows);
  for (int row = 0; row < kRows; ++row) {
    FUZZ_CHECK(back[row].cid == QString::number(row));
    FUZZ_CHECK(back[row].value == expected.value(back[row].cid));
  }
  return 0;
}
