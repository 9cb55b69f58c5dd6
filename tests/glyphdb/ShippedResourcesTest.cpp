// Checks the resources that the build generates from the public reference
// data: the template glyph database, the four lookup databases, the CID lists,
// the pictures, the source-versions text and the stand-in reference font.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainterPath>
#include <QPdfDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include "common/TestFolders.h"
#include "glyphdb/Sqlite.h"

namespace {

// Every checked file is looked up under the build-resources folder that TestFolders reports.
QString Built(const QString& name) { return TestFolders::BuildResources() + "/" + name; }

// Every row of a query on a built database, its columns joined by "|".
QStringList Query(const QString& database, const QString& sql,
                  const QString& value = {}) {
  // Opens read-only so the checks cannot alter a built file. An open or prepare failure is
  // recorded as a test failure and yields an empty list, which the callers' size and content
  // checks then also report.
  Sqlite::Connection db;
  if (!db.Open(Built(database), Sqlite::OpenMode::ReadOnly)) {
    ADD_FAILURE() << "cannot open " << database.toStdString();
    return {};
  }
  Sqlite::Statement statement(db, sql);
  if (!statement.IsValid()) {
    ADD_FAILURE() << "cannot prepare " << sql.toStdString();
    return {};
  }
  // A null value means the statement takes no parameter. A non-null one, even empty, is bound to
  // placeholder 1, which also serves the ?1 placeholders used below.
  if (!value.isNull()) statement.BindText(1, value);
  QStringList rows;
  while (statement.Step() == Sqlite::StepResult::Row) {
    QStringList fields;
    for (int column = 0; column < statement.ColumnCount(); ++column) {
      fields << statement.ColumnText(column);
    }
    // Callers split each row on '|' to recover its columns.
    rows << fields.join('|');
  }
  return rows;
}

QString One(const QString& database, const QString& sql, const QString& value = {}) {
  // value(0) gives an empty string when the query yields no row, so an absent row compares equal
  // to "".
  return Query(database, sql, value).value(0);
}

// Maps each cid to its nine fields. The last field is "1" when gsub is NULL, since SQLite's IS
// NULL yields 1 or 0.
QHash<QString, QStringList> GlyphRowsByCid() {
  QHash<QString, QStringList> rows;
  for (const QString& row : Query("AJ1.sqlite",
                                  "SELECT cid, sup, w, h, cmap, name, glyphs, vrt2org, "
                                  "gsub IS NULL FROM AJ1")) {
    const QStringList fields = row.split('|');
    // A repeated cid would replace its earlier entry and shrink the hash, so the size check below
    // also catches duplicates.
    rows.insert(fields[0], fields);
  }
  return rows;
}

TEST(ShippedGlyphTable, HasTheTableDefinitionAndOneRowPerCid) {
  // sqlite_master keeps the CREATE text without a closing semicolon, hence the one appended before
  // comparing.
  EXPECT_EQ(One("AJ1.sqlite", "SELECT sql FROM sqlite_master WHERE name = 'AJ1'") + ";",
            "CREATE TABLE AJ1 (cid TEXT NOT NULL, sup TEXT, w TEXT, h TEXT, cmap TEXT, "
            "name TEXT, glyphs TEXT, vrt2org TEXT, gsub TEXT, PRIMARY KEY(cid));");
  const auto rows = GlyphRowsByCid();
  // 23060 entries plus the presence of every number from 0 to 23059 pin the cids to exactly that
  // dense range.
  ASSERT_EQ(rows.size(), 23060);
  for (int cid = 0; cid < 23060; ++cid) {
    ASSERT_TRUE(rows.contains(QString::number(cid))) << cid;
  }
  // Every cid must be stored with text type, not merely declared TEXT.
  EXPECT_EQ(One("AJ1.sqlite", "SELECT count(*) FROM AJ1 WHERE typeof(cid) <> 'text'"),
            "0");
}

// The value formats that the lookups, the list and the information text rely on.
TEST(ShippedGlyphTable, EveryValueHasItsFormat) {
  const QSet<QString> widths = {"full", "prop", "1/2", "1/3", "1/4"};
  // Code points are four or five uppercase hex digits, as in 3042 or 20B9F. The decimal pattern
  // rejects leading zeros, so "0634" cannot pass as a cid.
  const QRegularExpression codePoint("^[0-9A-F]{4,5}$");
  const QRegularExpression decimal("^(0|[1-9][0-9]*)$");
  const auto rows = GlyphRowsByCid();
  int withCodePoints = 0;
  for (const QStringList& row : rows) {
    const QString where = "CID " + row[0];
    ASSERT_EQ(row.size(), 9) << where.toStdString();
    // sup must be a single digit from 0 to 7.
    EXPECT_TRUE(QRegularExpression("^[0-7]$").match(row[1]).hasMatch())
        << where.toStdString();
    EXPECT_TRUE(widths.contains(row[2])) << where.toStdString();
    EXPECT_TRUE(widths.contains(row[3])) << where.toStdString();
    // A non-empty cmap is a ", "-separated list that must be strictly ascending. "0020, 00A0"
    // passes, while "00A0, 0020" or a repeated code fails the greater-than check.
    if (!row[4].isEmpty()) {
      ++withCodePoints;
      uint previous = 0;
      for (const QString& code : row[4].split(", ")) {
        EXPECT_TRUE(codePoint.match(code).hasMatch()) << where.toStdString();
        EXPECT_GT(code.toUInt(nullptr, 16), previous)
            << where.toStdString() << " ascending";
        previous = code.toUInt(nullptr, 16);
      }
    }
    // glyphs must be empty text in every row. The count query at the end of this test separately
    // rules out NULL.
    EXPECT_EQ(row[6], "") << where.toStdString();
    // A non-empty vrt2org must be a decimal cid that exists in this table, as 7887 points to 634.
    if (!row[7].isEmpty()) {
      EXPECT_TRUE(decimal.match(row[7]).hasMatch()) << where.toStdString();
      EXPECT_TRUE(rows.contains(row[7])) << where.toStdString();
    }
    EXPECT_EQ(row[8], "1") << where.toStdString() << ": gsub is NULL";
  }
  // Between 15000 and 16500 glyphs must carry at least one code point.
  EXPECT_GT(withCodePoints, 15000);
  EXPECT_LT(withCodePoints, 16500);
  EXPECT_EQ(One("AJ1.sqlite", "SELECT count(*) FROM AJ1 WHERE glyphs IS NULL"), "0");
}

// The rules of the name-editing sheet, and one glyph per name.
TEST(ShippedGlyphTable, SemanticNamesAreValidAndUnique) {
  // Five patterns, each rejecting a name: any whitespace; a run of characters outside ASCII
  // letters, digits and . _ -; a leading digit, underscore or hyphen; a trailing separator; and
  // two separators in a row. Unlike in the editor, shipped names must also be non-empty.
  const QRegularExpression rejected[] = {
      QRegularExpression("\\s"), QRegularExpression("[^0-9a-zA-Z._-]+"),
      QRegularExpression("^[0-9_-]"), QRegularExpression("[._-]$"),
      QRegularExpression("[._-][._-]")};
  QSet<QString> seen;
  for (const QString& name : Query("AJ1.sqlite", "SELECT name FROM AJ1")) {
    ASSERT_FALSE(name.isEmpty());
    for (const auto& pattern : rejected) {
      EXPECT_FALSE(pattern.match(name).hasMatch())
          << name.toStdString() << " matches " << pattern.pattern().toStdString();
    }
    // Uniqueness is checked with exact case. Together with the final count of 23060, it means
    // every row has its own name.
    EXPECT_FALSE(seen.contains(name)) << name.toStdString() << " twice";
    seen.insert(name);
  }
  EXPECT_EQ(seen.size(), 23060);
}

// Values checked against the collection's README, ordering file, GSUB features
// and the UniJIS2004-UTF32-H CMap.
TEST(ShippedGlyphTable, KnownValues) {
  struct Case {
    const char* cid;
    const char* column;
    const char* value;
  };
  const Case cases[] = {
      {"0", "name", "Generic.NotDef.NOTDEF"},
      {"0", "cmap", ""},
      {"1", "cmap", "0020, 00A0"},
      {"1", "w", "prop"},
      {"1", "h", "full"},
      {"633", "cmap", "2003, 3000"},
      {"633", "name", "Dingbats.r21.c21.cid633"},  // shared by six CIDs
      {"15448", "name", "Dingbats.r21.c21.cid15448"},
      {"843", "cmap", "3042"},
      {"843", "name", "Kana.Hiragana.a"},
      {"1125", "name", "Kanji.r30.c21"},
      {"1125", "cmap", "4E9C"},
      {"231", "w", "1/2"},
      {"9758", "w", "1/3"},
      {"9738", "w", "1/4"},
      {"1125", "w", "full"},
      {"7887", "vrt2org", "634"},  // vertical ideographic comma
      {"7887", "h", "full"},
      {"8720", "vrt2org", "1"},  // pre-rotated proportional space
      {"8720", "h", "prop"},
      {"8720", "w", "full"},
      {"9084", "vrt2org", "326"},  // pre-rotated half-width katakana space
      {"9084", "h", "1/2"},
      {"15976", "vrt2org", "15449"},  // proportional vertical symbol
      {"15976", "h", "prop"},
      {"15985", "h", "prop"},  // proportional vertical hiragana
      {"843", "vrt2org", ""},
      {"8283", "sup", "0"},
      {"8284", "sup", "1"},
      {"8720", "sup", "3"},
      {"20316", "sup", "5"},
      {"20317", "sup", "6"},
      {"23059", "sup", "7"},
      {"23059", "vrt2org", "23058"},
  };
  for (const Case& c : cases) {
    // The column is spliced into the SQL text because a placeholder can carry only a value. The
    // cid is bound as text.
    EXPECT_EQ(One("AJ1.sqlite", QString("SELECT %1 FROM AJ1 WHERE cid = ?").arg(c.column),
                  c.cid),
              c.value)
        << "CID " << c.cid << " " << c.column;
  }
}

TEST(ShippedGsubDatabase, EntriesAndLinksHaveTheirFormats) {
  // An entry is a braced list of decimal cids followed by a four-character feature tag, as in {17
  // 16 20(afrc)}. cidfind is colon-delimited with a colon at each end, as in :17:16:20:.
  const QRegularExpression entry("^\\{[0-9]+( [0-9]+)*\\([A-Za-z0-9]{4}\\)\\}$");
  const QRegularExpression cidfind("^:([0-9]+:)+$");
  QSet<QString> cids;
  qsizetype links = 0;
  for (const QString& row : Query("GSUB.sqlite", "SELECT cid, gsub, cidfind FROM GSUB")) {
    const QStringList fields = row.split('|');
    EXPECT_FALSE(cids.contains(fields[0])) << fields[0].toStdString() << " twice";
    cids.insert(fields[0]);
    for (const QString& part : fields[1].split(", ")) {
      EXPECT_TRUE(entry.match(part).hasMatch()) << part.toStdString();
    }
    EXPECT_TRUE(cidfind.match(fields[2]).hasMatch()) << fields[2].toStdString();
    // A cidfind holding n cids has n+1 colons, so n links are counted per row. For example,
    // ":634:" adds 1. GSUBFind must hold exactly the sum.
    links += fields[2].count(':') - 1;
  }
  EXPECT_GT(cids.size(), 10000);
  EXPECT_EQ(One("GSUB.sqlite", "SELECT count(*) FROM GSUBFind").toLongLong(), links);
}

TEST(ShippedGsubDatabase, KnownSubstitutions) {
  const auto gsubOf = [](const char* cid) {
    return One("GSUB.sqlite", "SELECT gsub FROM GSUB WHERE cid = ?", cid);
  };
  const auto cidfindOf = [](const char* cid) {
    return One("GSUB.sqlite", "SELECT cidfind FROM GSUB WHERE cid = ?", cid);
  };
  EXPECT_EQ(gsubOf("7887"), "{634(aalt)}, {634(vert)}, {634(vrt2)}");
  EXPECT_EQ(cidfindOf("7887"), ":634:");
  // A ligature lists its components; each of them links to the result.
  EXPECT_TRUE(gsubOf("9825").contains("{17 16 20(afrc)}"));
  EXPECT_TRUE(cidfindOf("9825").contains(":17:16:20:"));
  // Class to glyph, and the contextual fraction rule (numerator to denominator).
  EXPECT_TRUE(gsubOf("104").contains("{246(frac)}"));
  EXPECT_TRUE(gsubOf("9385").contains("{160(frac)}"));
  // Alternates.
  EXPECT_TRUE(gsubOf("231").contains("{1(aalt)}"));
  // A glyph that no substitution produces has no row.
  EXPECT_EQ(Query("GSUB.sqlite", "SELECT * FROM GSUB WHERE cid = '0'"), QStringList());
}

// The link table answers exactly what the LIKE query on cidfind answers, in
// the same order.
TEST(ShippedGsubDatabase, LinkTableMatchesTheLikeQuery) {
  // The LIKE pattern matches a cid only as a whole colon-bounded entry, so 16 does not match
  // ":160:". The GSUBFind query ordered by gsubrow must yield the same cids in the same order for
  // each sample.
  for (const char* cid : {"1", "16", "634", "843", "1125", "9459", "23058"}) {
    const QStringList byLike = Query(
        "GSUB.sqlite", "SELECT cid FROM GSUB WHERE cidfind LIKE '%:' || ?1 || ':%'", cid);
    const QStringList byLink = Query(
        "GSUB.sqlite", "SELECT cid FROM GSUBFind WHERE src = ?1 ORDER BY gsubrow", cid);
    EXPECT_FALSE(byLike.isEmpty()) << cid;
    EXPECT_EQ(byLink, byLike) << cid;
  }
}

TEST(ShippedIvsDatabase, HoldsTheRegisteredSequencesInFileOrder) {
  EXPECT_EQ(One("IVS.sqlite", "SELECT sequence FROM IVS WHERE cid = '13698'"),
            "3402+E0100");
  EXPECT_EQ(One("IVS.sqlite", "SELECT sequence FROM IVS WHERE cid = '4301'"),
            "5315+E0100");
  // A CID with two sequences answers the first of the file.
  EXPECT_EQ(Query("IVS.sqlite", "SELECT sequence FROM IVS WHERE cid = '13651'"),
            QStringList({"885E+E0101", "2B7D8+E0100"}));
  // Standardized variants are not part of the collection's IVD entry.
  EXPECT_EQ(Query("IVS.sqlite", "SELECT * FROM IVS WHERE cid = '230'"), QStringList());
  // Each sequence is a base code point, a plus sign and a selector from E0100 to E01FF.
  const QRegularExpression sequence("^[0-9A-F]{4,5}\\+E01[0-9A-F]{2}$");
  const QStringList all = Query("IVS.sqlite", "SELECT sequence FROM IVS");
  EXPECT_EQ(all.size(), 14684);
  for (const QString& s : all)
    EXPECT_TRUE(sequence.match(s).hasMatch()) << s.toStdString();
}

TEST(ShippedCodePointDatabases, KnownValues) {
  const std::pair<const char*, const char*> widths[] = {
      {"3042", "W"}, {"0020", "Na"}, {"FF61", "H"}, {"3000", "F"},
      {"00A1", "A"}, {"0000", "N"},  {"20B9F", "W"}};
  for (const auto& [code, property] : widths) {
    EXPECT_EQ(One("EAW.sqlite", "SELECT property FROM EAW WHERE codepoint = ?", code),
              property)
        << code;
  }
  const std::pair<const char*, const char*> names[] = {
      {"3042", "HIRAGANA LETTER A"},
      {"0020", "SPACE"},
      {"4E00", "CJK UNIFIED IDEOGRAPH-4E00"},
      {"3402", "CJK UNIFIED IDEOGRAPH-3402"},
      {"20B9F", "CJK UNIFIED IDEOGRAPH-20B9F"},
      {"AC00", "HANGUL SYLLABLE GA"},
      {"D4DB", "HANGUL SYLLABLE PWILH"},
      {"17000", "TANGUT IDEOGRAPH-17000"},
      {"32FF", "SQUARE ERA NAME REIWA"},
  };
  for (const auto& [code, name] : names) {
    EXPECT_EQ(One("UnicodeName.sqlite",
                  "SELECT name FROM UnicodeName WHERE codepoint = ?", code),
              name)
        << code;
  }
  // count(*) minus count(DISTINCT codepoint) is 0 only when no code point appears twice in the
  // table.
  for (const char* table : {"EAW", "UnicodeName"}) {
    const QString database = QString(table) + ".sqlite";
    EXPECT_EQ(
        One(database,
            QString("SELECT count(*) - count(DISTINCT codepoint) FROM %1").arg(table)),
        "0")
        << table;
  }
}

// Every code point of the glyph table can be looked up by the information
// text: it has a width, and a name unless it is a private-use character.
TEST(ShippedCodePointDatabases, CoverEveryCodePointOfTheGlyphTable) {
  QSet<QString> widths, names;
  for (const QString& code : Query("EAW.sqlite", "SELECT codepoint FROM EAW"))
    widths << code;
  for (const QString& code :
       Query("UnicodeName.sqlite", "SELECT codepoint FROM UnicodeName")) {
    names << code;
  }
  for (const QString& cmap :
       Query("AJ1.sqlite", "SELECT cmap FROM AJ1 WHERE cmap <> ''")) {
    for (const QString& code : cmap.split(", ")) {
      EXPECT_TRUE(widths.contains(code)) << code.toStdString();
      const uint value = code.toUInt(nullptr, 16);
      // U+E000 to U+F8FF is the private-use area, whose characters have no Unicode name, so only a
      // width is required for them.
      const bool privateUse = value >= 0xE000 && value <= 0xF8FF;
      EXPECT_TRUE(privateUse || names.contains(code)) << code.toStdString();
    }
  }
}

TEST(ShippedCidLists, AllThirtyListsHoldKnownGlyphs) {
  const QStringList files = {"Kanji",
                             "Non-Kanji",
                             "Kana-Full-Width",
                             "Kana-Full-Width-vert",
                             "Kana-Half-Width",
                             "Kana-Half-Width-vrt2",
                             "Kana-hkna",
                             "Kana-vkna",
                             "Kana-pkna",
                             "Kana-pkna-vert",
                             "Kana-U-PRESS",
                             "Proportional-exclude-pkna",
                             "Proportional-vrt2-exclude-pkna",
                             "Half-Width",
                             "Half-Width-vrt2",
                             "Third-Width",
                             "Third-Width-vrt2",
                             "Quarter-Width",
                             "Quarter-Width-vrt2",
                             "Zero-Width",
                             "Zero-Width-vrt2",
                             "Italic",
                             "Italic-vrt2",
                             "Ruby",
                             "Ruby-Kana",
                             "Ruby-Kana-vert",
                             "Ruby-Excluding-Kana",
                             "Space",
                             "Greek",
                             "vrt2"};
  // Pins the list at thirty names, so a dropped entry is caught here rather than by a missing
  // lookup.
  ASSERT_EQ(files.size(), 30);
  const QRegularExpression decimal("^(0|[1-9][0-9]*)$");
  QHash<QString, QList<int>> lists;
  for (const QString& name : files) {
    QFile file(Built("cid-range/" + name + ".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    // Lines must end with a bare newline. Empty lines, including the one after a final newline,
    // are skipped.
    EXPECT_FALSE(bytes.contains('\r')) << name.toStdString();
    QList<int>& cids = lists[name];
    for (const QByteArray& line : bytes.split('\n')) {
      if (line.isEmpty()) continue;
      // Asserting stops this test at the first malformed line, because toInt would turn it into 0
      // without complaint.
      ASSERT_TRUE(decimal.match(QString::fromLatin1(line)).hasMatch())
          << name.toStdString();
      const int cid = line.toInt();
      EXPECT_LT(cid, 23060) << name.toStdString();
      // Strictly ascending, which also rules out repeated cids.
      EXPECT_TRUE(cids.isEmpty() || cid > cids.last())
          << name.toStdString() << " ascending";
      cids << cid;
    }
    const bool zeroWidth = name.startsWith("Zero-Width");
    // Only the Zero-Width lists may be empty, and each of them must be.
    EXPECT_EQ(cids.isEmpty(), zeroWidth) << name.toStdString();
  }
  EXPECT_EQ(lists["Kanji"].size(), 14664);
  EXPECT_EQ(lists["Kanji"].size() + lists["Non-Kanji"].size(), 23059);  // all but .notdef
  EXPECT_TRUE(lists["Kanji"].contains(1125));
  EXPECT_TRUE(lists["Kana-Full-Width"].contains(843));
  EXPECT_TRUE(lists["Kana-Full-Width-vert"].contains(7918));
  EXPECT_TRUE(lists["Space"].contains(1) && lists["Space"].contains(633));
  EXPECT_EQ(lists["Space"].size(), 20);
  EXPECT_EQ(lists["Italic"].size(), lists["Italic-vrt2"].size());
  EXPECT_EQ(lists["Half-Width"].size(), lists["Half-Width-vrt2"].size());
  EXPECT_TRUE(lists["vrt2"].contains(7887));
  EXPECT_TRUE(lists["Greek"].contains(1011));  // Alphabetic Greek, the first
  EXPECT_FALSE(lists["Proportional-exclude-pkna"].contains(15517));
  EXPECT_TRUE(lists["Kana-pkna"].contains(15517));
}

// Reads a list without format checks. A missing file adds a failure and returns an empty list, so
// the caller's loop then checks nothing.
QList<int> CidList(const QString& name) {
  QList<int> cids;
  QFile file(Built("cid-range/" + name + ".txt"));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << name.toStdString();
    return cids;
  }
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.isEmpty()) cids << line.toInt();
  }
  return cids;
}

// A glyph set vertically: one that vert produces, one whose ordering name
// ends in "vert", or one whose character is itself vertical (the kana repeat
// marks U+3033-3035, which have no horizontal form).
bool IsVerticalForm(int cid) {
  // Three tests, any one of which suffices. First, the name, with any trailing .cid<digits>
  // removed, ends in "vert". Second, a GSUB entry producing this glyph carries the vert tag.
  // Third, a mapped code point's Unicode name starts with "VERTICAL ".
  const QString text = QString::number(cid);
  QString name = One("AJ1.sqlite", "SELECT name FROM AJ1 WHERE cid = ?", text);
  name.remove(QRegularExpression("\\.cid[0-9]+$"));
  if (name.endsWith("vert")) return true;
  if (One("GSUB.sqlite", "SELECT gsub FROM GSUB WHERE cid = ?", text).contains("(vert)"))
    return true;
  const QString cmap = One("AJ1.sqlite", "SELECT cmap FROM AJ1 WHERE cid = ?", text);
  // SkipEmptyParts keeps an empty cmap from producing one empty code to look up.
  for (const QString& code : cmap.split(", ", Qt::SkipEmptyParts)) {
    if (One("UnicodeName.sqlite", "SELECT name FROM UnicodeName WHERE codepoint = ?",
            code)
            .startsWith("VERTICAL "))
      return true;
  }
  return false;
}

// Each kana list with a vertical twin holds the glyphs of its own direction.
TEST(ShippedCidLists, KanaListsHoldTheGlyphsOfTheirDirection) {
  const std::pair<const char*, const char*> pairs[] = {
      {"Kana-Full-Width", "Kana-Full-Width-vert"},
      {"Kana-pkna", "Kana-pkna-vert"},
      {"Ruby-Kana", "Ruby-Kana-vert"}};
  for (const auto& [horizontal, vertical] : pairs) {
    for (const int cid : CidList(horizontal)) {
      EXPECT_FALSE(IsVerticalForm(cid)) << horizontal << ": " << cid;
    }
    for (const int cid : CidList(vertical)) {
      EXPECT_TRUE(IsVerticalForm(cid)) << vertical << ": " << cid;
    }
  }
  const QList<int> rubyKana = CidList("Ruby-Kana");
  const QList<int> rubyKanaVert = CidList("Ruby-Kana-vert");
  EXPECT_EQ(rubyKana.size(), 213);
  EXPECT_EQ(rubyKanaVert.size(), 44);
  // Cids 12757 through 12768 must be absent from the horizontal ruby list and present in the
  // vertical one.
  for (int cid = 12757; cid <= 12768; ++cid) {
    EXPECT_FALSE(rubyKana.contains(cid)) << cid;
    EXPECT_TRUE(rubyKanaVert.contains(cid)) << cid;
  }
}

// The Greek list holds the full-width final sigma; the proportional lists
// leave out every glyph that pkna produces.
TEST(ShippedCidLists, GreekAndProportionalFollowTheirRules) {
  const QList<int> greek = CidList("Greek");
  EXPECT_TRUE(greek.contains(16222));
  EXPECT_EQ(greek.size(), 69);
  const QList<int> proportional = CidList("Proportional-exclude-pkna");
  const QList<int> proportionalVrt2 = CidList("Proportional-vrt2-exclude-pkna");
  // These specific cids are kept out of the proportional lists.
  for (const int cid : {15453, 15454}) EXPECT_FALSE(proportional.contains(cid)) << cid;
  for (const int cid : {15980, 15981})
    EXPECT_FALSE(proportionalVrt2.contains(cid)) << cid;
  // Any cid whose gsub lists a pkna entry is produced by pkna, so the horizontal proportional list
  // must not hold it.
  for (const QString& row :
       Query("GSUB.sqlite", "SELECT cid FROM GSUB WHERE gsub LIKE '%(pkna)%'")) {
    EXPECT_FALSE(proportional.contains(row.toInt())) << row.toStdString();
  }
  EXPECT_TRUE(proportional.contains(1));  // the proportional space stays
}

TEST(ShippedPictures, SettingPicturesArePdfPages) {
  for (const char* name : {"Setting.pdf", "DMSetting.pdf"}) {
    QPdfDocument document;
    // Each picture must load as a single 20 by 20 point page.
    EXPECT_EQ(document.load(Built(name)), QPdfDocument::Error::None) << name;
    EXPECT_EQ(document.pageCount(), 1) << name;
    EXPECT_EQ(document.pagePointSize(0), QSizeF(20, 20)) << name;
    // Rendering at 40 by 40 pixels doubles the scale, so pixel (20, 5) sits at point (10, 2.5),
    // near the top middle of the page.
    const QImage image = document.render(0, QSize(40, 40));
    ASSERT_FALSE(image.isNull()) << name;
    // The gear covers the middle ring of the picture.
    EXPECT_GT(qAlpha(image.pixel(20, 5)), 0) << name;
  }
}

TEST(ShippedSourceVersions, NameTheVersionsOfTheSources) {
  QFile file(Built("source-versions.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Compared character for character, with no newline after the last line.
  EXPECT_EQ(QString::fromUtf8(file.readAll()),
            "AJ1 CMap (UniJIS2004-H) : 1.022\n"
            "AJ1 GSUB (JIS04): 2023-1-27\n"
            "Unicode Name: 15.0.0\n"
            "Unicode EAW: 15.0.0\n"
            "IVD_Sequences: 2022-09-13");
}

TEST(ShippedResources, ChangeLogAndToolsAreThere) {
  QFile page(Built("varentis-change-log.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains("2.4.1"));
  for (const char* tool : {"tx", "spot"}) {
    // The tools must be present and marked executable in the build resources.
    EXPECT_TRUE(QFileInfo(Built(tool)).isExecutable()) << tool;
  }
}

// The stand-in reference font of the tests: CID-keyed, 1000 units per em and
// the 23,058 glyphs of Adobe-Japan1-6, outlines at the CIDs tests draw.
TEST(TestReferenceFont, IsDenseWithOutlinesWhereTestsDraw) {
  // Loaded at pixel size 40. Units per em and the glyph count are read from the font itself, not
  // from that size.
  const QRawFont font(
      QStringLiteral(VARENTIS_TEST_FONT_DIR "/KozMinPr6N-Regular-Test.otf"), 40);
  ASSERT_TRUE(font.isValid());
  EXPECT_EQ(font.unitsPerEm(), 1000);
  const QByteArray maxp = font.fontTable("maxp");
  // The glyph count is a big-endian 16-bit value at byte offset 4 of maxp, hence the six-byte
  // minimum.
  ASSERT_GE(maxp.size(), 6);
  EXPECT_EQ(qFromBigEndian<quint16>(maxp.constData() + 4), 23058);
  for (quint32 cid : {843u, 7887u, 634u, 13698u, 1125u, 23057u}) {
    EXPECT_FALSE(font.pathForGlyph(cid).isEmpty()) << cid;
  }
  // Glyph 5000 must have an empty outline, so only some glyphs carry drawings.
  EXPECT_TRUE(font.pathForGlyph(5000).isEmpty());
  // A VORG table must be present, carrying vertical origins for vertical layout.
  EXPECT_FALSE(font.fontTable("VORG").isEmpty());
}

// Through its own fontconfig file, and only through it, fontconfig finds the
// stand-in by the reference PostScript name.
TEST(TestReferenceFont, FontconfigFindsItByPostScriptName) {
  QProcess fcList;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // FONTCONFIG_FILE makes fontconfig use only the test configuration instead of the system one.
  environment.insert("FONTCONFIG_FILE", VARENTIS_TEST_FONTCONFIG_FILE);
  fcList.setProcessEnvironment(environment);
  // fc-list prints the file of each face whose PostScript name matches, each line ending in a
  // colon. Exactly one line, this font's path, must result.
  fcList.start("fc-list", {":postscriptname=KozMinPr6N-Regular", "file"});
  // Waits up to 30 seconds for fc-list to finish before failing.
  ASSERT_TRUE(fcList.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(fcList.readAllStandardOutput()).trimmed(),
            VARENTIS_TEST_FONT_DIR "/KozMinPr6N-Regular-Test.otf:");
}

}  // namespace
