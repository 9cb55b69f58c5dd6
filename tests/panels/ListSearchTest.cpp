/*
 * Checks ListSearch::Find against a temporary SQLite table of eight glyphs. Each line of the
 * search text is reduced to a lookup key of the chosen kind: CID, code point or character. Each
 * key that matches a row adds that row, so the expected CID lists show which lines match and that
 * results follow line order, repeats included. The language is pinned to English so the titles
 * from WindowTitle can be compared as literals.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/ScriptedDialogs.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "panels/ListSearch.h"
#include "panels/ListToolText.h"
#include "shared/Localization.h"

namespace {

using namespace ListToolText;

class ListSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::SetUserLanguageForTesting(QStringLiteral("en"));
    // The database file lives in the fixture's temporary folder, so every test starts from a fresh
    // table; a failed open stops SetUp before any insert runs.
    ASSERT_TRUE(db_.Open(folder_.filePath("AJ1.sqlite"), Sqlite::OpenMode::Create));
    ASSERT_TRUE(db_.Exec(WholeTable::CreateTableStatement()));
    // Row 1200 lists two code points, so both 4E00 and 2F00 find it; row 13 has an empty cmap, so
    // only a CID line can reach it.
    const QList<QPair<QString, QString>> glyphs = {
        {"1", "0020"},    {"12", "3042"},    {"1200", "4E00, 2F00"}, {"1201", "6F22"},
        {"1202", "845B"}, {"1203", "20B9F"}, {"1204", "10FFFD"},     {"13", ""},
    };
    Sqlite::Statement insert(
        db_, QStringLiteral("INSERT INTO AJ1 (cid, cmap) VALUES (?1, ?2)"));
    for (const auto& glyph : glyphs) {
      // Resetting lets one prepared statement be reused for every row, with fresh bindings each
      // time.
      insert.Reset();
      insert.BindText(1, glyph.first);
      insert.BindText(2, glyph.second);
      ASSERT_TRUE(insert.Run());
    }
  }
  void TearDown() override { Localization::SetUserLanguageForTesting(QString()); }

  QStringList Cids(const char* text, int kind) {
    QStringList cids;
    // Only the CIDs of the returned rows are compared, in the order Find produced them.
    for (const GlyphRow& row : ListSearch::Find(QString::fromUtf8(text), kind, db_)) {
      cids << row.cid;
    }
    return cids;
  }

  QTemporaryDir folder_;
  Sqlite::Connection db_;
  // Collects any alert raised during a test; the search test expects none, so a line that names
  // nothing must be skipped silently.
  ScriptedDialogs dialogs_;
};

// The fourth CID case shows lines are looked up as written: 00012 is not read as 12, and
// six-digit, prefixed or full-width numbers match nothing; kind 3, outside the known kinds,
// matches nothing either.
TEST_F(ListSearchTest, EachLineAddsTheRowItNamesInLineOrder) {
  const struct {
    int kind;
    const char* text;
    QStringList cids;
  } cases[] = {
      {kKindCid, " \n\r\n\t ", {}},
      {kKindCid, "12\n\n12\nx", {"12", "12"}},
      {kKindCid, "  13 \n 1\r\n12", {"13", "1", "12"}},
      {kKindCid, "00012\n123456\nCID+12\n99\n１２", {}},
      {kKindCodePoint, "U+4E00\nu+4e00\n4e00", {"1200", "1200", "1200"}},
      {kKindCodePoint, "4E0\n0x4E00\n04E00\nU+U+4E00\n４Ｅ００", {}},
      {kKindCodePoint, "4E00U+\n2f00\n20b9f\n 3042 ", {"1200", "1200", "1203", "12"}},
      {kKindCodePoint, "10FFFD", {}},  // six digits fail the line test
      {kKindCharacter, "漢字\n葛\xF3\xA0\x84\x80\n𠮟", {"1201", "1202", "1203"}},
      {kKindCharacter, " 漢\n 漢", {"1201", "1"}},  // only the whole text is trimmed
      {kKindCharacter, "\xF4\x8F\xBF\xBD", {"1204"}},
      {3, "12", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cids(c.text, c.kind), c.cids) << c.kind << " " << c.text;
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(ListSearchTest, WindowTitleCountsSearches) {
  EXPECT_EQ(ListSearch::WindowTitle(1), QStringLiteral("Find with List Tool 1"));
  EXPECT_EQ(ListSearch::WindowTitle(12), QStringLiteral("Find with List Tool 12"));
}

}  // namespace
