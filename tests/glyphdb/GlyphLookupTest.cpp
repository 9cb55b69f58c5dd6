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

// The lookups of a search answer what the single lookups answer, key by key.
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
  const QStringList codePoints = {"0041",  "4E00", "2F00",  "4E01", "4e01",
                                  "14E00", "E00",  "20B9F", "0000", "041"};
  GlyphLookup lookup(InfoDB::DB());
  for (int pass = 0; pass < 2; ++pass) {  // statements are reused
    for (const QString& cid : cids) {
      EXPECT_EQ(lookup.ByCID(cid), InfoDB::FindDatabaseRowWithCID(cid))
          << cid.toStdString();
    }
    for (const QString& codePoint : codePoints) {
      EXPECT_EQ(CidOf(lookup.ByCodePoint(codePoint)),
                CidOf(InfoDB::FindDatabaseRowWithCodePoint(codePoint)))
          << codePoint.toStdString();
    }
  }
  EXPECT_EQ(CidOf(lookup.ByCodePoint("2F00")), "2");
  EXPECT_EQ(lookup.ByCodePoint("4E00"), InfoDB::FindDatabaseRowWithCID("2"));
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  // No statement stays open after a lookup.
  EXPECT_FALSE(InfoDB::DB().InTransaction());
}

TEST_F(GlyphLookupTest, AFailingDatabaseIsReportedOnce) {
  const QString path = ScratchPath("empty.sqlite");
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(path, Sqlite::OpenMode::Create));
  GlyphLookup lookup(db);
  EXPECT_FALSE(lookup.ByCID("1"));
  EXPECT_FALSE(lookup.ByCID("2"));
  EXPECT_FALSE(lookup.ByCodePoint("4E00"));
  EXPECT_FALSE(lookup.ByCodePoint("4E01"));
  ASSERT_EQ(dialogs_.alerts.size(), 1);
  EXPECT_EQ(dialogs_.alerts[0].message, "Error");
  EXPECT_TRUE(dialogs_.alerts[0].explanation.startsWith("DB Error: "));
}

}  // namespace
