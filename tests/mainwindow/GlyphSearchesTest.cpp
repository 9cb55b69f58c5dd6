/*
 * Tests the main window's searches: code-point normalisation, first-character extraction, and
 * lookups by code point, GSUB feature, name and supplement, plus CID lists read from text files.
 * The fixture writes small AJ1 and GSUB SQLite databases into a temporary resources folder and
 * connects InfoDB and GSUB to them. Connect must run before any search that reads a database.
 * Searches return GlyphRow lists, compared by CID through CIDs, and any alert ends up in dialogs_,
 * which several tests check stays empty. TearDown resets InfoDB, closes GSUB and restores the
 * resources folder so later tests start fresh.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "mainwindow/CIDRange.h"
#include "mainwindow/GlyphSearches.h"
#include "shared/AppPaths.h"
#include "shared/CodePoint.h"
#include "shared/General.h"
#include "shared/Localization.h"
#include "shared/Localized.h"

namespace {

// Small glyph and GSUB databases in the test's resources folder, connected.
class GlyphSearchesTest : public FreshSupportFolder {
 protected:
  // The base SetUp runs first. The resources folder is redirected before InfoDB is reset, so the
  // databases that Connect writes are the ones later found.
  void SetUp() override {
    FreshSupportFolder::SetUp();
    ASSERT_TRUE(resources_.isValid());
    AppPaths::SetResourcesFolderForTesting(resources_.path());
    InfoDB::ResetForTesting();
  }
  // Undoes SetUp in reverse order, ending with the base TearDown.
  void TearDown() override {
    InfoDB::ResetForTesting();
    GSUB::DB().Close();
    General::ResetQuitRequestForTesting();
    AppPaths::SetResourcesFolderForTesting(previousResources_);
    FreshSupportFolder::TearDown();
  }

  QString Resource(const QString& name) const { return resources_.filePath(name); }

  // One AJ1 row. cmap is the row's cmap text, which may hold several comma-separated code points
  // such as 0041, 3042; name and glyphs fill the two name columns.
  struct Glyph {
    const char* cid;
    const char* cmap;
    const char* name;
    const char* glyphs;
  };
  // One GSUB row. gsub lists entries such as {3(vert)}, and cidfind holds CIDs between colons,
  // such as :3:.
  struct Gsub {
    const char* cid;
    const char* gsub;
    const char* cidfind;
  };

  // Each database is written in its own block, so its connection closes before InfoDB and GSUB
  // open the file. The AJ1 insert fixes the other columns: supplement 1, both widths full, an
  // empty text column and a NULL. An ASSERT failure returns from this helper only.
  void Connect(const QList<Glyph>& glyphs, const QList<Gsub>& gsubs = {}) {
    {
      Sqlite::Connection db;
      ASSERT_TRUE(db.Open(Resource("AJ1.sqlite"), Sqlite::OpenMode::Create));
      ASSERT_TRUE(db.Exec(WholeTable::CreateTableStatement()));
      Sqlite::Statement insert(db,
                               "INSERT INTO AJ1 VALUES (?1, '1', 'full', 'full', ?2, "
                               "?3, ?4, '', NULL)");
      for (const Glyph& g : glyphs) {
        insert.Reset();
        insert.BindText(1, QString::fromUtf8(g.cid));
        insert.BindText(2, QString::fromUtf8(g.cmap));
        insert.BindText(3, QString::fromUtf8(g.name));
        insert.BindText(4, QString::fromUtf8(g.glyphs));
        ASSERT_TRUE(insert.Run());
      }
    }
    {
      Sqlite::Connection db;
      ASSERT_TRUE(db.Open(Resource("GSUB.sqlite"), Sqlite::OpenMode::Create));
      ASSERT_TRUE(db.Exec("CREATE TABLE GSUB (cid TEXT, gsub TEXT, cidfind TEXT)"));
      Sqlite::Statement insert(db, "INSERT INTO GSUB VALUES (?1, ?2, ?3)");
      for (const Gsub& g : gsubs) {
        insert.Reset();
        insert.BindText(1, QString::fromUtf8(g.cid));
        insert.BindText(2, QString::fromUtf8(g.gsub));
        insert.BindText(3, QString::fromUtf8(g.cidfind));
        ASSERT_TRUE(insert.Run());
      }
    }
    ASSERT_TRUE(InfoDB::Connect());
    ASSERT_TRUE(GSUB::Connect());
  }

  // List files go in the cid-range subfolder, where CIDRange::Find looks them up by file name.
  void WriteList(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(Resource("cid-range"));
    QFile file(Resource("cid-range/" + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir resources_;
  // Initialised when the fixture is built, before SetUp redirects the folder, so TearDown restores
  // the folder that was in use before the test.
  QString previousResources_ = AppPaths::ResourcesFolder();
  ScriptedDialogs dialogs_;

  static QStringList CIDs(const QList<GlyphRow>& rows) {
    QStringList cids;
    for (const GlyphRow& row : rows) cids << row.cid;
    return cids;
  }
};

// Every kind of whitespace is removed, ideographic spaces included and even inside the value.
// Full-width digits and letters become ASCII and are upper-cased, and a lower-case u prefix comes
// out as U+. An input of blanks gives the empty string.
TEST(GlyphSearchFields, CodePointNormalisation) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"3042", "3042"},
      {" 30a2 ", "30A2"},
      {"\xEF\xBC\x93\xEF\xBC\x90\xEF\xBD\x81\xEF\xBC\x92", "30A2"},  // full-width, lower
      {"30 4\t2", "3042"},
      {"\xE3\x80\x80"
       "3042\xE3\x80\x80",
       "3042"},  // ideographic spaces
      {"u\xEF\xBC\x8B"
       "3042",
       "U+3042"},
      {"  ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GlyphSearches::NormaliseCodePoint(QString::fromUtf8(c.in)),
              QString::fromUtf8(c.out))
        << c.in;
  }
}

// The character field searches the first code point as typed, untrimmed.
TEST(GlyphSearchFields, FirstCharacterIsTheFirstCodePoint) {
  // The first character is taken by code point, so a character made of two UTF-16 units stays
  // whole. A leading blank is kept and encodes as 0020, and A encodes as 0041, padded to four hex
  // digits. An empty input gives empty results.
  const struct {
    const char* in;
    const char* character;
    const char* codePoint;
  } cases[] = {
      {"\xE6\xBC\xA2\xE5\xAD\x97", "\xE6\xBC\xA2", "6F22"},  // 漢字
      {"\xF0\xA0\x80\x8B", "\xF0\xA0\x80\x8B", "2000B"},     // U+2000B, two units
      {"\xF0\xA0\x80\x8B\xE5\xAD\x97", "\xF0\xA0\x80\x8B", "2000B"},
      {" a", " ", "0020"},
      {"A", "A", "0041"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const QString first = GlyphSearches::FirstCharacter(QString::fromUtf8(c.in));
    EXPECT_EQ(first, QString::fromUtf8(c.character)) << c.in;
    EXPECT_EQ(CodePoint::Encode(first), QString::fromLatin1(c.codePoint)) << c.in;
  }
}

TEST_F(GlyphSearchesTest, CodePointMustBeAWholeElementOfTheCmap) {
  // The code point must equal one whole comma-separated element of a row's cmap. 3042 matches row
  // 3, whose cmap is 0041, 3042, but not 13042, 3042A or 30420. cid is the CID that was found;
  // rows add any GSUB row whose cidfind names it, here CID 5 with :3:.
  Connect({{"1", "13042", "a1", "a1"},
           {"2", "3042A", "a2", "a2"},
           {"3", "0041, 3042", "a3", "a3"},
           {"4", "30420", "a4", "a4"},
           {"5", "", "a5", "a5"}},
          {{"5", "{3(vert)}", ":3:"}});
  const struct {
    const char* input;
    const char* cid;
    QStringList rows;
  } cases[] = {
      {"3042", "3", {"3", "5"}},  // not 1, 2 or 4, which merely contain it
      {"3042a", "2", {"2"}},
      {" \xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x94\xEF\xBC\x91 ", "3", {"3", "5"}},
      {"0042", "", {}},
      {"U+3042", "", {}},  // not hexadecimal: no query
      {"'", "", {}},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    const auto result = GlyphSearches::FindCodePoint(QString::fromUtf8(c.input));
    EXPECT_EQ(result.cid, QString::fromLatin1(c.cid)) << c.input;
    EXPECT_EQ(CIDs(result.rows), c.rows) << c.input;
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

// A feature's rows are the GSUB entries whose gsub text names the feature, matched without regard
// to case and kept in table order: 5, then 4. CID 99 is left out because AJ1 has no row for it.
TEST_F(GlyphSearchesTest, GsubFeatureListsTheProducedGlyphsThatHaveRows) {
  Connect({{"1", "", "n1", "n1"}, {"4", "", "n4", "n4"}, {"5", "", "n5", "n5"}},
          {{"5", "{1(vert)}", ":1:"},
           {"99", "{1(vert)}", ":1:"},  // no glyph row
           {"4", "{1(aalt)}, {1(vert)}", ":1:"},
           {"1", "{5(hkna)}", ":5:"}});
  EXPECT_EQ(CIDs(GlyphSearches::GsubFeature("vert").rows), QStringList({"5", "4"}));
  EXPECT_EQ(CIDs(GlyphSearches::GsubFeature("VERT").rows), QStringList({"5", "4"}));
  EXPECT_EQ(CIDs(GlyphSearches::GsubFeature("hkna").rows), QStringList({"1"}));
  EXPECT_EQ(CIDs(GlyphSearches::GsubFeature("smcp").rows), QStringList());
  // Quotes and SQL text in the feature are matched as plain text and find nothing. The repeated
  // vert search afterwards shows that the GSUB table still holds its rows.
  for (const char* hostile : {"'", "';DELETE FROM GSUB;--", "vert)' OR '1'='1"}) {
    const auto result = GlyphSearches::GsubFeature(hostile);
    EXPECT_TRUE(result.ok()) << hostile;
    EXPECT_TRUE(result.rows.isEmpty()) << hostile;
  }
  EXPECT_EQ(CIDs(GlyphSearches::GsubFeature("vert").rows), QStringList({"5", "4"}));
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

// Name returns rows whose name contains the text, ignoring case; with addGlyphs it also returns
// rows whose Glyphs name matches, so uni3042 finds row 3. NameSelects picks a row whose name or
// Glyphs name equals the whole text, ignoring case. For a, row 1 fails and row 2, whose Glyphs
// name is a, is chosen.
TEST_F(GlyphSearchesTest, NameSearchSelectsTheFirstRowWhoseNameEqualsTheText) {
  Connect({{"1", "", "Kana.Hiragana.ka", "ka"},
           {"2", "", "Kana.Hiragana.a.x", "a"},
           {"3", "", "Kana.Hiragana.a", "uni3042"},
           {"4", "", "kana.hiragana.A", "A"}});
  const struct {
    const char* text;
    bool addGlyphs;
    QStringList rows;
    const char* selected;  // "" for none
  } cases[] = {
      {"Kana.Hiragana.a", false, {"2", "3", "4"}, "3"},
      {"KANA.HIRAGANA.A", false, {"2", "3", "4"}, "3"},  // equality ignores case
      {"a.x", false, {"2"}, ""},
      {"uni3042", true, {"3"}, "3"},
      {"a", false, {"1", "2", "3", "4"}, "2"},  // the Glyphs name counts for selection
  };
  for (const auto& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    const auto result = GlyphSearches::Name(text, c.addGlyphs);
    EXPECT_EQ(CIDs(result.rows), c.rows) << c.text;
    QString selected;
    for (const GlyphRow& row : result.rows) {
      if (GlyphSearches::NameSelects(row, text)) {
        selected = row.cid;
        break;
      }
    }
    EXPECT_EQ(selected, QString::fromLatin1(c.selected)) << c.text;
  }
}

// Every row that Connect writes has 1 in its second column. Arguments 1 and 9 both return both
// rows, while 0 returns none.
TEST_F(GlyphSearchesTest, SupplementSearchUsesTheSelectedRow) {
  Connect({{"1", "", "n1", "n1"}, {"2", "", "n2", "n2"}});
  EXPECT_EQ(CIDs(GlyphSearches::Supplement(1).rows), QStringList({"1", "2"}));
  EXPECT_EQ(CIDs(GlyphSearches::Supplement(0).rows), QStringList());
  EXPECT_EQ(CIDs(GlyphSearches::Supplement(9).rows), QStringList({"1", "2"}));
}

// The popup's rows map to the thirty files by index, in both languages.
TEST_F(GlyphSearchesTest, PopupRowsMapToTheThirtyListFiles) {
  // Empty entries mark separator rows, which the localised list shows as -. The 37 rows are 30
  // files and 7 separators, and static_assert checks the count at compile time.
  const char* const files[] = {"Kanji.txt",
                               "Non-Kanji.txt",
                               "",
                               "Kana-Full-Width.txt",
                               "Kana-Full-Width-vert.txt",
                               "Kana-Half-Width.txt",
                               "Kana-Half-Width-vrt2.txt",
                               "Kana-hkna.txt",
                               "Kana-vkna.txt",
                               "Kana-pkna.txt",
                               "Kana-pkna-vert.txt",
                               "Kana-U-PRESS.txt",
                               "",
                               "Proportional-exclude-pkna.txt",
                               "Proportional-vrt2-exclude-pkna.txt",
                               "Half-Width.txt",
                               "Half-Width-vrt2.txt",
                               "Third-Width.txt",
                               "Third-Width-vrt2.txt",
                               "Quarter-Width.txt",
                               "Quarter-Width-vrt2.txt",
                               "Zero-Width.txt",
                               "Zero-Width-vrt2.txt",
                               "",
                               "Italic.txt",
                               "Italic-vrt2.txt",
                               "",
                               "Ruby.txt",
                               "Ruby-Kana.txt",
                               "Ruby-Kana-vert.txt",
                               "Ruby-Excluding-Kana.txt",
                               "",
                               "Space.txt",
                               "",
                               "Greek.txt",
                               "",
                               "vrt2.txt"};
  static_assert(std::size(files) == CIDRange::kPopupRowCount);
  // shared.json is copied from the build so that kFindList finds the Japanese list text in the
  // redirected resources folder.
  QDir().mkpath(Resource("translations/ja"));
  ASSERT_TRUE(QFile::copy(TestFolders::BuildResources() + "/translations/ja/shared.json",
                          Resource("translations/ja/shared.json")));
  QSet<QString> distinct;
  for (const char* lang : {"en", "ja"}) {
    const QStringList rows = Localized::kFindList(QString::fromLatin1(lang)).split('\n');
    ASSERT_EQ(rows.size(), CIDRange::kPopupRowCount) << lang;
    for (int i = 0; i < CIDRange::kPopupRowCount; ++i) {
      EXPECT_EQ(CIDRange::FileForRow(i), QString::fromLatin1(files[i])) << i;
      EXPECT_EQ(rows[i] == QLatin1String("-"), CIDRange::FileForRow(i).isEmpty())
          << lang << " row " << i;
      if (!CIDRange::FileForRow(i).isEmpty()) distinct << CIDRange::FileForRow(i);
    }
  }
  // Thirty distinct names mean no file is reached from two rows.
  EXPECT_EQ(distinct.size(), 30);
  EXPECT_EQ(Localized::kFindList(QStringLiteral("ja")).split('\n').first(),
            QString::fromUtf8("\xE6\xBC\xA2\xE5\xAD\x97"));
  // -1, and any index from 37 up, map to no file.
  for (const int outside : {-1, 37, 100})
    EXPECT_TRUE(CIDRange::FileForRow(outside).isEmpty());
}

// LF, CRLF and CR line ends, and a leading UTF-8 byte order mark, give the same rows. Blank lines
// and surrounding blanks are skipped. A repeated CID gives repeated rows in file order. A line
// that is not a bare CID present in AJ1 gives no row, so 99, 1 2, +1, 01 and ' give nothing.
// listed is false only for an empty or all-whitespace file.
TEST_F(GlyphSearchesTest, ListFilesOfEveryLineEndGiveTheSameRows) {
  Connect({{"1", "", "n1", "n1"}, {"12", "", "n12", "n12"}, {"3", "", "n3", "n3"}});
  const struct {
    const char* file;
    QByteArray bytes;
    bool listed;
    QStringList rows;
  } cases[] = {
      {"lf.txt", "12\n1\n3\n", true, {"12", "1", "3"}},
      {"crlf.txt", "12\r\n1\r\n3\r\n", true, {"12", "1", "3"}},
      {"cr.txt", "12\r1\r3", true, {"12", "1", "3"}},
      {"bom.txt",
       "\xEF\xBB\xBF"
       "12\n1\n3",
       true,
       {"12", "1", "3"}},
      {"blank-ends.txt", "\n\n 12\n1\n3\n\n\n", true, {"12", "1", "3"}},
      {"twice.txt", "3\n3\n1\n3", true, {"3", "3", "1", "3"}},
      {"no-glyph.txt", "99\n1 2\n\n+1\n01\n'\n", true, {}},
      {"mixed.txt", "1\n99\n\n12", true, {"1", "12"}},
      {"empty.txt", "", false, {}},
      {"blank.txt", " \n\r\n\t", false, {}},
  };
  for (const auto& c : cases) {
    WriteList(QString::fromLatin1(c.file), c.bytes);
    const CIDRange::ListRows list = CIDRange::Find(QString::fromLatin1(c.file));
    EXPECT_EQ(list.listed, c.listed) << c.file;
    EXPECT_EQ(CIDs(list.rows), c.rows) << c.file;
    EXPECT_FALSE(list.fileError) << c.file;
    EXPECT_TRUE(list.lookupError.isEmpty()) << c.file;
  }
  // A missing file is neither listed nor an error.
  const CIDRange::ListRows missing = CIDRange::Find("Missing.txt");
  EXPECT_FALSE(missing.listed || missing.fileError);
  // A broken sequence only spoils its own line.
  WriteList("bad-utf8.txt", "1\n\xFF\xFE\n3");
  EXPECT_EQ(CIDs(CIDRange::Find("bad-utf8.txt").rows), QStringList({"1", "3"}));
  // A folder named like a list file cannot be read as a file, which sets fileError.
  QDir().mkpath(Resource("cid-range/folder.txt"));
  EXPECT_TRUE(CIDRange::Find("folder.txt").fileError);
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

// Dropping the AJ1 table makes the first lookup fail. Find keeps listed true, returns no rows and
// puts the SQLite error text into lookupError.
TEST_F(GlyphSearchesTest, AFailingLookupEndsTheListWithOneError) {
  Connect({{"1", "", "n1", "n1"}});
  WriteList("list.txt", "1\n1\n1\n");
  ASSERT_TRUE(InfoDB::DB().Exec("DROP TABLE AJ1"));
  const CIDRange::ListRows list = CIDRange::Find("list.txt");
  EXPECT_TRUE(list.listed);
  EXPECT_TRUE(list.rows.isEmpty());
  EXPECT_TRUE(list.lookupError.contains("no such table"));
}

}  // namespace
