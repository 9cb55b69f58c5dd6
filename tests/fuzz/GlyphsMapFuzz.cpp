// The Glyphs editor's map file and its Info.plist. Part 1 is the map file,
// part 2 the Info.plist. The map's names are written into a small glyph
// table and must read back unchanged.
#include <QHash>
#include <QSet>

#include "FuzzSupport.h"
#include "glyphdb/GlyphsApp.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"

namespace {

constexpr int kRows = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Setup();
  const QList<QByteArray> parts = Fuzz::Parts(data, size, 2);

  const GlyphsApp::NameMap map = GlyphsApp::ParseMap(QString::fromUtf8(parts[0]));
  QSet<QString> cids;
  for (const auto& [cid, name] : map) {
    FUZZ_CHECK(!cids.contains(cid));  // one entry per CID
    cids.insert(cid);
    FUZZ_CHECK(!cid.contains(u'\t') && !cid.contains(u'\n'));
    FUZZ_CHECK(!name.contains(u'\t') && !name.contains(u'\n'));
  }

  Sqlite::Connection db;
  FUZZ_CHECK(db.Open(QStringLiteral(":memory:"), Sqlite::OpenMode::Create));
  FUZZ_CHECK(db.Exec(WholeTable::CreateTableStatement()));
  for (int cid = 0; cid < kRows; ++cid) {
    Sqlite::Statement insert(
        db, QStringLiteral("INSERT INTO AJ1 (cid, glyphs) VALUES (?1, 'old')"));
    insert.BindText(1, QString::number(cid));
    FUZZ_CHECK(insert.Run());
  }
  QString error;
  int changed = -1;
  FUZZ_CHECK(GlyphsApp::WriteNames(db, map, &error, &changed));
  QHash<QString, QString> expected;
  for (const auto& [cid, name] : map) expected.insert(cid, name);
  int matching = 0;  // map entries that name a row of the table
  for (int cid = 0; cid < kRows; ++cid)
    matching += expected.contains(QString::number(cid));
  FUZZ_CHECK(changed == matching);
  Sqlite::Statement rows(db, QStringLiteral("SELECT cid, glyphs FROM AJ1"));
  int seen = 0;
  while (rows.Step() == Sqlite::StepResult::Row) {
    ++seen;
    FUZZ_CHECK(rows.ColumnText(1) == expected.value(rows.ColumnText(0), "old"));
  }
  FUZZ_CHECK(seen == kRows);

  const QString version = GlyphsApp::VersionFromPlist(QString::fromUtf8(parts[1]));
  FUZZ_CHECK(!version.contains(u'\n'));
  return 0;
}
