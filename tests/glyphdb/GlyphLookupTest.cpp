#include <gtest/gtest.h>

#include "GlyphdbFixtures.h"
#include "glyphdb/GlyphLookup.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"

namespace {

using GlyphLookupTest = GlyphdbTest;

QStringList Cids(const QList<GlyphRow>& rows) {
  QStringList cids;
  for (const GlyphRow& row : rows) cids << row.cid;
  return cids;
}

// One pass over the table answers what the single lookups answer, key by key
// and in the order of the keys.
TEST_F(GlyphLookupTest, AnswersAsTheSingleLookupsInKeyOrder) {
  ConnectWorkingCopy({
      Fixtures::Glyph("1", "a", "a", "0041"),
      Fixtures::Glyph("2", "b", "b", "4E00, 2F00"),
      Fixtures::Glyph("3", "c", "c", "2F00"),   // 2F00 again: the first row wins
      Fixtures::Glyph("4", "d", "d", "4e01"),   // written in lower case
      Fixtures::Glyph("5", "e", "e", "14E00"),  // holds 4E00 only as a part
      Fixtures::Glyph("6", "f", "f", ""),
      Fixtures::Glyph("7", "g", "g", "20B9F, 0041"),
  });
  const struct {
    bool codePoints;
    QStringList keys;
  } cases[] = {
      {false, {"7", "1", "007", "8", "", "1 ", "2", "7", "1"}},
      {true,
       {"4E00", "0041", "2F00", "4E01", "14E00", "E00", "20B9F", "0000", "041", "4E00"}},
  };
  for (const auto& c : cases) {
    QList<GlyphRow> expected;
    for (const QString& key : c.keys) {
      const auto row = c.codePoints ? InfoDB::FindDatabaseRowWithCodePoint(key)
                                    : InfoDB::FindDatabaseRowWithCID(key);
      if (row) expected << *row;
    }
    const QList<GlyphRow> rows =
        c.codePoints ? GlyphLookup::RowsWithCodePoints(InfoDB::DB(), c.keys)
                     : GlyphLookup::RowsWithCIDs(InfoDB::DB(), c.keys);
    EXPECT_EQ(rows, expected) << c.keys.join(',').toStdString();
  }
  EXPECT_EQ(Cids(GlyphLookup::RowsWithCIDs(InfoDB::DB(), {"7", "1", "2", "7", "1"})),
            QStringList({"7", "1", "2", "7", "1"}));
  EXPECT_EQ(Cids(GlyphLookup::RowsWithCodePoints(InfoDB::DB(), {"2F00", "4E01", "0041"})),
            QStringList({"2", "4", "1"}));
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(GlyphLookupTest, AFailingQueryIsReportedAndFindsNothing) {
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(ScratchPath("empty.sqlite"), Sqlite::OpenMode::Create));
  EXPECT_TRUE(GlyphLookup::RowsWithCIDs(db, {"1", "2"}).isEmpty());
  EXPECT_TRUE(GlyphLookup::RowsWithCodePoints(db, {"4E00"}).isEmpty());
  ASSERT_EQ(dialogs_.alerts.size(), 2);  // one per search, not one per key
  EXPECT_EQ(dialogs_.alerts[0].message, "Error");
  EXPECT_TRUE(dialogs_.alerts[0].explanation.startsWith("DB Error: "));
  // No keys, no query.
  EXPECT_TRUE(GlyphLookup::RowsWithCIDs(db, {}).isEmpty());
  EXPECT_EQ(dialogs_.alerts.size(), 2);
}

}  // namespace
