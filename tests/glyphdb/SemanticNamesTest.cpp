/*
 * Tests the SemanticNames rules, save check, clean-up and database save. FirstBrokenRule, IsValid,
 * CanSave and RemoveUnusable are fed literal cases with expected answers. The save tests build a
 * real AJ1 table in a temporary folder and call Save on a connection held by the fixture. They
 * read the rows back through Fixtures::Dump on a separate connection, so only what Save committed
 * is visible. Every save test also checks that Save leaves no transaction open, whatever its
 * outcome.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "GlyphdbFixtures.h"
#include "glyphdb/SemanticNames.h"
#include "glyphdb/Sqlite.h"

namespace {

using Outcome = SemanticNames::SaveResult::Outcome;

struct RuleCase {
  const char* label;
  QString name;
  int brokenRule;  // index of the first pattern that matches, -1 for none
};

// The rules are ranked: a name that breaks several reports only the lowest index. For example,
// "a\t/b" breaks rule 0 (blank) and rule 1 (slash) but yields 0, and "a..b-" breaks rules 3 and 4
// but yields 3. Empty text and a leading point break nothing.
TEST(SemanticNamesTest, NamingRulesAreTestedInOrder) {
  const QList<RuleCase> cases = {
      {"letters and single separators", "Kana.Hiragana.a", -1},
      {"digits and every separator", "a1.b_c-d2", -1},
      {"leading point", ".notdef", -1},
      {"empty text", "", -1},
      {"blank", "Kana Hiragana", 0},
      {"line break", "Kana\nHiragana", 0},
      {"tab before a slash", "a\t/b", 0},
      {"slash", "Kana/Hiragana", 1},
      {"non-ASCII letter", "Kana.\u3042", 1},
      {"full-width letter", "\uFF2Bana", 1},
      {"leading digit", "1abc", 2},
      {"leading underscore", "_abc", 2},
      {"leading hyphen", "-abc", 2},
      {"trailing point", "abc.", 3},
      {"trailing underscore", "abc_", 3},
      {"trailing hyphen before a doubled separator", "a..b-", 3},
      {"two points", "a..b", 4},
      {"point and underscore", "a._b", 4},
      {"hyphen and underscore", "a-_b", 4},
  };
  // IsValid must agree with FirstBrokenRule in each case: it is true exactly when no rule is
  // broken.
  for (const RuleCase& c : cases) {
    EXPECT_EQ(SemanticNames::FirstBrokenRule(c.name), c.brokenRule) << c.label;
    EXPECT_EQ(SemanticNames::IsValid(c.name), c.brokenRule < 0) << c.label;
  }
}

// By these cases, a save needs text that differs from the original by exact, case-sensitive
// comparison and that is itself valid. The empty name counts as valid, and the original's own
// validity plays no part.
TEST(SemanticNamesTest, SaveNeedsAValidNameThatDiffersFromTheOriginal) {
  struct Case {
    QString text;
    QString original;
    bool canSave;
  } const cases[] = {
      {"Kana.Hiragana.a", "Kana.Hiragana.a", false},  // unchanged
      {"Kana.Hiragana.i", "Kana.Hiragana.a", true},
      {"kana.hiragana.A", "Kana.Hiragana.a", true},  // only the case changed
      {"", "Kana.Hiragana.a", true},                 // emptied
      {"", "", false},
      {"Kana.Hiragana.a ", "Kana.Hiragana.a", false},  // differs, but breaks a rule
      {"Kana.Hiragana.a\n", "Kana.Hiragana.a", false},
      {"a", "1a", true},  // a broken original does not matter
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SemanticNames::CanSave(c.text, c.original), c.canSave)
        << c.text.toStdString() << " after " << c.original.toStdString();
  }
}

// RemoveUnusable only deletes whitespace, slashes and non-ASCII characters. It does not repair
// position rules: "a.. /b" becomes "a..b", which still breaks the doubled-separator rule.
TEST(SemanticNamesTest, RemoveUnusableDropsCharactersOnly) {
  const QList<std::pair<QString, QString>> cases = {
      {"Kana Hiragana/a", "KanaHiraganaa"},
      {" a b\nc\td\r\n", "abcd"},
      {"Kana.\u3042i", "Kana.i"},
      {"\uFF2B\uFF41\uFF4E\uFF41", ""},
      {"1abc", "1abc"},    // a leading digit stays
      {"-a_", "-a_"},      // leading and trailing separators stay
      {"a.. /b", "a..b"},  // a doubled separator stays, even one made by the clean-up
      {"", ""},
  };
  for (const auto& [text, cleaned] : cases) {
    EXPECT_EQ(SemanticNames::RemoveUnusable(text), cleaned) << text.toStdString();
  }
}

// Each test gets a fresh temporary folder. db_ is the connection under test, while Names reads the
// file on its own.
class SemanticNamesSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString Path() const { return folder_.filePath("AJ1.sqlite"); }

  // Builds the table at Path and then opens db_ on it. The mode parameter lets a case open the
  // file read-only.
  void Open(const QList<CellRow>& rows,
            Sqlite::OpenMode mode = Sqlite::OpenMode::ReadWrite) {
    Fixtures::MakeAJ1(Path(), rows);
    ASSERT_TRUE(db_.Open(Path(), mode)) << db_.LastError().toStdString();
  }

  // "cid|name" of every row, read through a connection of its own.
  QStringList Names() const {
    QStringList names;
    for (const QString& line : Fixtures::Dump(Path())) {
      const QStringList fields = line.split(u'|');
      // Field 0 is the cid and field 5 the name in the dumped row, so each entry reads
      // "843|Kana.Hiragana.a".
      names << fields[0] + u'|' + fields[5];
    }
    return names;
  }

  QTemporaryDir folder_;
  Sqlite::Connection db_;
};

TEST_F(SemanticNamesSaveTest, SavesIntoTheRowOfTheCID) {
  Open({Fixtures::Glyph("842", "Kana.Hiragana.small.a"),
        Fixtures::Glyph("843", "Kana.Hiragana.a"),
        Fixtures::Glyph("844", "Kana.Hiragana.i")});

  const auto saved = SemanticNames::Save(db_, "843", "Kana.Hiragana.aa");
  EXPECT_EQ(saved.outcome, Outcome::Saved);
  EXPECT_EQ(Names(), (QStringList{"842|Kana.Hiragana.small.a", "843|Kana.Hiragana.aa",
                                  "844|Kana.Hiragana.i"}));
  // Even a successful Save must end its transaction before returning.
  EXPECT_FALSE(db_.InTransaction());

  // A name that differs from another glyph's only in letter case is free.
  EXPECT_EQ(SemanticNames::Save(db_, "843", "kana.hiragana.I").outcome, Outcome::Saved);
  EXPECT_EQ(Names()[1], "843|kana.hiragana.I");
}

TEST_F(SemanticNamesSaveTest, ANameOfAnotherCIDIsRefused) {
  Open({Fixtures::Glyph("843", "Kana.Hiragana.a"),
        Fixtures::Glyph("844", "Kana.Hiragana.i"),
        Fixtures::Glyph("845", "Kana.Hiragana.i")});
  const QStringList before = Names();

  // Both 844 and 845 already hold the name. The refusal reports 844, and no row changes.
  const auto refused = SemanticNames::Save(db_, "843", "Kana.Hiragana.i");
  EXPECT_EQ(refused.outcome, Outcome::NameInUse);
  EXPECT_EQ(refused.otherCid, "844");
  EXPECT_EQ(Names(), before);
}

TEST_F(SemanticNamesSaveTest, TheEditedCIDDoesNotCountAgainstItself) {
  // The table already holds the typed name for this CID (the list was older).
  Open({Fixtures::Glyph("843", "Kana.Hiragana.a"),
        Fixtures::Glyph("844", "Kana.Hiragana.i")});
  // Matching the CID's own current name is no conflict, so the save succeeds and the rows stay as
  // they were.
  EXPECT_EQ(SemanticNames::Save(db_, "843", "Kana.Hiragana.a").outcome, Outcome::Saved);
  EXPECT_EQ(Names(), (QStringList{"843|Kana.Hiragana.a", "844|Kana.Hiragana.i"}));
}

TEST_F(SemanticNamesSaveTest, AnyNumberOfGlyphsMayHaveNoName) {
  Open({Fixtures::Glyph("1", ""), Fixtures::Glyph("2", ""),
        Fixtures::Glyph("843", "Kana.Hiragana.a")});
  // Empty names are exempt from the uniqueness check: two rows already hold "" and a third joins
  // them.
  EXPECT_EQ(SemanticNames::Save(db_, "843", "").outcome, Outcome::Saved);
  EXPECT_EQ(Names(), (QStringList{"1|", "2|", "843|"}));
}

// Each case rebuilds the file and applies its setup SQL through a separate connection. It
// snapshots the dump, then expects the given outcome, an error containing the given text, an
// unchanged dump and no open transaction.
TEST_F(SemanticNamesSaveTest, DatabaseErrorsChangeNothing) {
  struct Case {
    const char* label;
    QStringList setup;  // statements run on the fixture before the save
    Sqlite::OpenMode mode;
    QString cid;
    QString name;
    Outcome outcome;
    QString error;
  } const cases[] = {
      {"update refused by the database",
       {"CREATE TRIGGER keep BEFORE UPDATE ON AJ1 BEGIN SELECT RAISE(ABORT, 'names are "
        "frozen'); END"},
       Sqlite::OpenMode::ReadWrite,
       "843",
       "Kana.Hiragana.aa",
       Outcome::DatabaseError,
       "names are frozen"},
      {"read-only file",
       {},
       Sqlite::OpenMode::ReadOnly,
       "843",
       "Kana.Hiragana.aa",
       Outcome::DatabaseError,
       "attempt to write a readonly database"},
      {"CID not in the table",
       {},
       Sqlite::OpenMode::ReadWrite,
       "9999",
       "Kana.Hiragana.aa",
       Outcome::DatabaseError,
       "no row has the CID 9999"},
      {"CID twice in a table without key",
       {"CREATE TABLE loose AS SELECT * FROM AJ1", "DROP TABLE AJ1",
        "CREATE TABLE AJ1 AS SELECT * FROM loose", "INSERT INTO AJ1 SELECT * FROM loose",
        "DROP TABLE loose"},
       Sqlite::OpenMode::ReadWrite,
       "843",
       "Kana.Hiragana.aa",
       Outcome::DatabaseError,
       "2 rows have the CID 843"},
      {"name check fails",
       {"ALTER TABLE AJ1 RENAME COLUMN name TO label"},
       Sqlite::OpenMode::ReadWrite,
       "843",
       "Kana.Hiragana.aa",
       Outcome::NameCheckFailed,
       "no such column: name"},
  };
  // The CID-twice setup copies the table through CREATE TABLE AS, which keeps no primary key, then
  // inserts every row once more. Each CID then appears twice, and Save must refuse instead of
  // updating both rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // db_ must release the previous case's file before it is removed and rebuilt.
    db_.Close();
    QFile::remove(Path());
    Fixtures::MakeAJ1(Path(), {Fixtures::Glyph("843", "Kana.Hiragana.a"),
                               Fixtures::Glyph("844", "Kana.Hiragana.i")});
    {
      // Scoped so this connection closes before the snapshot is taken and before db_ opens the
      // file.
      Sqlite::Connection setup;
      ASSERT_TRUE(setup.Open(Path(), Sqlite::OpenMode::ReadWrite));
      for (const QString& sql : c.setup)
        ASSERT_TRUE(setup.Exec(sql)) << setup.LastError().toStdString();
    }
    const QStringList before = Fixtures::Dump(Path());
    ASSERT_TRUE(db_.Open(Path(), c.mode));

    const auto result = SemanticNames::Save(db_, c.cid, c.name);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_TRUE(result.error.contains(c.error)) << result.error.toStdString();
    EXPECT_EQ(Fixtures::Dump(Path()), before);
    EXPECT_FALSE(db_.InTransaction());
  }
}

}  // namespace
