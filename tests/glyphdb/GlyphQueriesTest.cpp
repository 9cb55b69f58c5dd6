/*
 * Checks GlyphQueries against small AJ1 tables: name searches through LIKE patterns, the escaping
 * of those patterns, supplement filtering, CID lookups, and failing queries. Each test connects a
 * working copy holding its own rows, runs a query through GlyphQueries::Select or RowsWithCIDs,
 * and compares the CIDs of the answer in order. Where errors are tested, they come back in the
 * result's error text, and no dialog alert is raised.
 */
#include <gtest/gtest.h>

#include "glyphdb/GlyphQueries.h"
#include "glyphdb/GlyphdbFixtures.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"

namespace {

// A glyph row with its second column, sup, replaced; name fills both the name and the glyphs
// columns.
CellRow Supplemented(const QString& cid, const QString& sup, const QString& name) {
  CellRow row = Fixtures::Glyph(cid, name, name);
  row[1] = sup;
  return row;
}

// The CIDs in answer order, so the tests check order as well as membership.
QStringList CIDs(const GlyphQueries::Rows& result) {
  QStringList cids;
  for (const GlyphRow& row : result.rows) cids << row.cid;
  return cids;
}

class GlyphQueriesTest : public GlyphdbTest {
 protected:
  // Names chosen so that "_" as a wildcard, "%" and case each change the answer.
  void ConnectNames() {
    ConnectWorkingCopy({
        Fixtures::Glyph("1", "Kana.Hiragana.a", "agly"),
        Fixtures::Glyph("2", "Kana.Hiragana.ka", "kagly"),
        Fixtures::Glyph("3", "Roman.a_b", "ab"),
        Fixtures::Glyph("4", "Roman.axb", "axb"),
        Fixtures::Glyph("5", "Roman.KA", "uni30AB"),
        Fixtures::Glyph("6", "Roman.quote", "it's"),
    });
  }

  // Runs the name search through Select on the connected working copy, with Glyphs names included
  // when addGlyphs is set.
  GlyphQueries::Rows Name(const char* text, bool addGlyphs) {
    return GlyphQueries::Select(
        InfoDB::DB(), GlyphQueries::NameQuery(QString::fromUtf8(text), addGlyphs));
  }
};

TEST_F(GlyphQueriesTest, NamePatternMatchesUnderscoreLiterallyAndKeepsPercent) {
  ConnectNames();
  const struct {
    const char* text;
    bool addGlyphs;
    QStringList cids;
  } cases[] = {
      {"a_b", false, {"3"}},           // "_" is not a one-character wildcard
      {"a%b", false, {"3", "4"}},      // "%" is
      {"ka", false, {"1", "2", "5"}},  // ASCII case is ignored ("Kana")
      {"gly", false, {}},              // only in Glyphs names
      {"gly", true, {"1", "2"}},       // "+Glyphs" widens to them
      {"uni30ab", true, {"5"}},
      {"a_", true, {"3"}},  // both terms escaped
      {"'", false, {}},     // a quote is only a character
      {"'", true, {"6"}},
      {"';DELETE FROM AJ1;--", true, {}},
      {"x' OR '1'='1", true, {}},
  };
  for (const auto& c : cases) {
    const GlyphQueries::Rows result = Name(c.text, c.addGlyphs);
    EXPECT_TRUE(result.ok()) << c.text << ": " << result.error.toStdString();
    EXPECT_EQ(CIDs(result), c.cids) << c.text << (c.addGlyphs ? " +Glyphs" : "");
  }
  // The texts that look like SQL ran only as patterns: all six rows are still there.
  EXPECT_EQ(Fixtures::CountRows(InfoDB::DBFile()), 6);
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(GlyphQueriesTest, NamePatternEscapesOnlyWhenAnUnderscoreOccurs) {
  const struct {
    const char* text;
    const char* pattern;
    bool escaped;
  } cases[] = {{"Kana.a", "Kana.a", false},
               {"a_b_c", "a$_b$_c", true},
               {"50%", "50%", false},
               {"$x", "$x", false}};
  for (const auto& c : cases) {
    // An underscore is escaped with "$" only when the text holds one. The query then carries
    // "ESCAPE '$'" twice, once per term, while "%" and a bare "$" pass through unchanged.
    const auto p = GlyphQueries::NameLikePattern(QString::fromLatin1(c.text));
    EXPECT_EQ(p.pattern, QString::fromLatin1(c.pattern)) << c.text;
    EXPECT_EQ(p.escaped, c.escaped) << c.text;
    EXPECT_EQ(GlyphQueries::NameQuery(QString::fromLatin1(c.text), true)
                  .sql.count(QStringLiteral("ESCAPE '$'")),
              c.escaped ? 2 : 0)
        << c.text;
  }
}

TEST_F(GlyphQueriesTest, SupplementRowsInTableOrderAndAllForEveryOtherRow) {
  // Table order is CID 10, 2, 7, 3, with sup 1, 0, 1 and 7.
  ConnectWorkingCopy({Supplemented("10", "1", "n10"), Supplemented("2", "0", "n2"),
                      Supplemented("7", "1", "n7"), Supplemented("3", "7", "n3")});
  const auto rowsOf = [](int row) {
    return CIDs(GlyphQueries::Select(InfoDB::DB(), GlyphQueries::SupplementQuery(row)));
  };
  // Rows 0, 1 and 7 give the rows with that sup value, in table order. Row 5 matches none, and row
  // 9 gives every row.
  EXPECT_EQ(rowsOf(0), QStringList({"2"}));
  EXPECT_EQ(rowsOf(1), QStringList({"10", "7"}));
  EXPECT_EQ(rowsOf(7), QStringList({"3"}));
  EXPECT_EQ(rowsOf(5), QStringList());
  EXPECT_EQ(rowsOf(9), QStringList({"10", "2", "7", "3"}));
}

TEST_F(GlyphQueriesTest, RowsWithCIDsFollowTheLinesAndSkipWhatNamesNoGlyph) {
  // A key of other than ASCII text is looked up as its UTF-8 text too.
  ConnectWorkingCopy({Fixtures::Glyph("1", "one"), Fixtures::Glyph("12", "twelve"),
                      Fixtures::Glyph("3", "three"), Fixtures::Glyph("漢1", "kan")});
  // Only 12, 1, 漢1, 12 and 3 are found: "", " 3", "03", "99", "'" and "漢" match nothing, so a key
  // must equal the CID text exactly, and a repeated key gives its row again.
  const GlyphQueries::Rows result = GlyphQueries::RowsWithCIDs(
      InfoDB::DB(), {"12", "", "1", " 3", "03", "99", "漢1", "12", "'", "3", "漢"});
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(CIDs(result), QStringList({"12", "1", "漢1", "12", "3"}));
  // rows[1] answers key "1", so each row carries its other columns as well as its CID.
  EXPECT_EQ(result.rows[1].name, QStringLiteral("one"));
}

TEST_F(GlyphQueriesTest, AFailingQueryAnswersItsError) {
  ConnectWorkingCopy({Fixtures::Glyph("1", "one")});
  // With the table dropped, every later query fails with SQLite's "no such table" error.
  ASSERT_TRUE(InfoDB::DB().Exec(QStringLiteral("DROP TABLE AJ1")));
  const GlyphQueries::Rows lookups = GlyphQueries::RowsWithCIDs(InfoDB::DB(), {"1", "2"});
  EXPECT_FALSE(lookups.ok());
  EXPECT_TRUE(lookups.error.contains(QStringLiteral("no such table")));
  const GlyphQueries::Rows select =
      GlyphQueries::Select(InfoDB::DB(), GlyphQueries::SupplementQuery(9));
  EXPECT_TRUE(select.error.contains(QStringLiteral("no such table")));
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

}  // namespace
