#include <gtest/gtest.h>

#include "GlyphdbFixtures.h"
#include "glyphdb/GlyphLookup.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"

namespace {

using GlyphLookupTest = GlyphdbTest;

QString CidOf(const std::optional<GlyphRow>& row) {
  return row ? row->cid : QStringLiteral("(none)");
}

QString CidOf(const GlyphLookup::Found& found, const QString& key) {
  const GlyphRow* row = found.Row(key);
  return row ? row->cid : QStringLiteral("(none)");
}

// One pass over the table answers what the single lookups answer, key by key.
TEST_F(GlyphLookupTest, AnswersAsTheSingleLookups) {
  ConnectWorkingCopy({
      Fixtures::Glyph("1", "a", "a", "0041"),
      Fixtures::Glyph("2", "b", "b", "4E00, 2F00"),
      Fixtures::Glyph("3", "c", "c", "2F00"),   // 2F00 again: the first row wins
      Fixtures::Glyph("4", "d", "d", "4e01"),   // written in lower case
      Fixtures::Glyph("5", "e", "e", "14E00"),  // holds 4E00 only as a part
      Fixtures::Glyph("6", "f", "f", ""),
      Fixtures::Glyph("7", "g", "g", "20B9F, 0041"),
  });
  const QStringList cids = {"1", "2", "7", "007", "8", "", "1 "};
  const auto byCid = GlyphLookup::RowsWithCIDs(InfoDB::DB(), cids + cids);
  for (const QString& cid : cids) {
    const auto single = InfoDB::FindDatabaseRowWithCID(cid);
    ASSERT_EQ(byCid.Row(cid) != nullptr, single.has_value()) << cid.toStdString();
    if (single) EXPECT_EQ(*byCid.Row(cid), *single) << cid.toStdString();
  }
  EXPECT_EQ(byCid.rows.size(), 3);  // a repeated key reads its row once
  const QStringList codePoints = {"0041", "4E00",  "2F00", "4E01", "14E00",
                                  "E00",  "20B9F", "0000", "041"};
  const auto byCodePoint = GlyphLookup::RowsWithCodePoints(InfoDB::DB(), codePoints);
  for (const QString& codePoint : codePoints) {
    EXPECT_EQ(CidOf(byCodePoint, codePoint),
              CidOf(InfoDB::FindDatabaseRowWithCodePoint(codePoint)))
        << codePoint.toStdString();
  }
  EXPECT_EQ(CidOf(byCodePoint, "2F00"), "2");
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(GlyphLookupTest, AFailingQueryIsReportedAndFindsNothing) {
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(ScratchPath("empty.sqlite"), Sqlite::OpenMode::Create));
  EXPECT_FALSE(GlyphLookup::RowsWithCIDs(db, {"1", "2"}).Row("1"));
  EXPECT_FALSE(GlyphLookup::RowsWithCodePoints(db, {"4E00"}).Row("4E00"));
  ASSERT_EQ(dialogs_.alerts.size(), 2);  // one per search, not one per key
  EXPECT_EQ(dialogs_.alerts[0].message, "Error");
  EXPECT_TRUE(dialogs_.alerts[0].explanation.startsWith("DB Error: "));
  // No keys, no query.
  EXPECT_TRUE(GlyphLookup::RowsWithCIDs(db, {}).rows.isEmpty());
  EXPECT_EQ(dialogs_.alerts.size(), 2);
}

}  // namespace
