/*
 * Tests the pure text functions of ListToolText without any widget or database. Covered are the
 * two sequential-number generators, the CID and code-point sorts, duplicate removal, search-key
 * extraction, the tools menu model, the menu's position and the joining of a file's lines. Each
 * test feeds inputs from a table and compares the returned text, Result or menu items. The fixture
 * pins the interface language to English so captions and errors compare as literals; one test
 * switches to Japanese with the built resources.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <random>

#include "common/TestFolders.h"
#include "panels/ListToolText.h"
#include "shared/AppPaths.h"
#include "shared/Localization.h"

namespace {

using namespace ListToolText;

// A short converter so the tables can hold UTF-8 literals with dashes and kanji.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class ListToolTextTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::SetUserLanguageForTesting(QStringLiteral("en")); }
  void TearDown() override { Localization::SetUserLanguageForTesting(QString()); }
};

struct Case {
  const char* input;
  const char* expected;  // output lines joined by line feeds
};

// Blanks around a hyphen-minus split the item, so 1 - 5 gives 1, a lone dash read as 0, and 5,
// while blanks around the en, em and wave dashes do not. A range end reads its leading digits, or
// 0 if it has none: 1.9-3.2 gives 1 to 3, and abc-2 gives 0 to 2. Items without a range pass as
// typed, 007 included.
TEST_F(ListToolTextTest, CidGeneratorExpandsRangesAndPassesOtherItems) {
  const Case cases[] = {
      {"1-5", "1\n2\n3\n4\n5"},
      {"1–5", "1\n2\n3\n4\n5"},       // en dash
      {"1 — 5", "1\n2\n3\n4\n5"},     // em dash with blanks around it
      {"1  〜  5", "1\n2\n3\n4\n5"},  // wave dash
      {"1～3", "1\n2\n3"},            // full-width tilde
      {"7-7", "7"},
      {"9-5", ""},
      {"1-3-5", "1\n2\n3\n4\n5"},  // first and last part
      {"-3", "0\n1\n2\n3"},
      {"3-", ""},
      {"-", "0"},
      {"1.9-3.2", "1\n2\n3"},
      {"007", "007"},
      {"007-009", "7\n8\n9"},
      {"1−5", "1−5"},  // minus sign: one item without a hyphen-minus
      {"1 - 5", "1\n0\n5"},
      {"abc-2", "0\n1\n2"},
      {"x", "x"},
      {"", ""},
      {" \n\t ", ""},
      // Separators.
      {"1,2 3、4", "1\n2\n3\n4"},
      {"1\n2\r\n3\r4", "1\n2\n3\n4"},
      {"1,,,2", "1\n2"},
      {"1\t2", "1\t2"},
      {"1　2", "1　2"},        // the ideographic space stays inside its item
      {"1，2", "1，2"},        // and so does the full-width comma
      {"1-3、", "1\n2\n3\n"},  // an empty last item
      {"、1", "\n1"},
      {"1‐3", "1‐3"},  // hyphen U+2010 is not a range
      {"1~3", "1~3"},
      // Every range stops at the highest CID a font can have.
      {"65534-70000", "65534\n65535"},
      {"70000-70000", ""},
      {"65535-99999999999999999999999", "65535"},
      {"2-1,99999999999999999999-1", ""},
  };
  for (const Case& c : cases) {
    // Every input here stays under the line limit, so ok() must hold even when the resulting text
    // is empty.
    const Result result = GenerateSerialNumberCID(U(c.input));
    EXPECT_TRUE(result.ok()) << c.input;
    EXPECT_EQ(result.text, U(c.expected)) << c.input;
  }
}

TEST_F(ListToolTextTest, CodePointGeneratorWritesEveryDigit) {
  const Case cases[] = {
      {"0041-0043", "0041\n0042\n0043"},
      {"41-43", "0041\n0042\n0043"},
      {"41–43", "0041\n0042\n0043"},
      {"4e00-4e02", "4E00\n4E01\n4E02"},
      {"FFFE-10001", "FFFE\nFFFF\n10000\n10001"},
      {"43-41", ""},
      {"41-42-43", ""},
      {"1-2-4", ""},
      {"-", "0000"},
      {"41", "41"},
      {"U+0041", "U+0041"},
      {"U+0041-U+0043", "0000"},
      {"FFFFE-100001", "FFFFE\nFFFFF\n100000\n100001"},
      {"10FFFF-10FFFF", "10FFFF"},
      {"10FFFE-FFFFFFFFFFFFFFFFFFFFFF", "10FFFE\n10FFFF"},
      {"110000-110001", ""},
      {"1-3、", "0001\n0002\n0003\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const Result result = GenerateSerialNumberCodePoint(U(c.input));
    EXPECT_TRUE(result.ok()) << c.input;
    EXPECT_EQ(result.text, U(c.expected)) << c.input;
  }
}

// 0-F423F is 0 through 999,999, exactly 1,000,000 lines; the extra item x makes 1,000,001 and
// fails. Sixteen CID ranges of 65,536 lines give 1,048,576.
TEST_F(ListToolTextTest, GeneratorsRefuseMoreThanAMillionLines) {
  const struct {
    bool codePoints;
    const char* input;
    bool ok;
  } cases[] = {
      {true, "0-F423F", true},     // exactly 1,000,000 lines
      {true, "0-F423F,x", false},  // one more line
      {true, "0-10FFFF", false},
      {false, "0-65535", true},
      {false,
       "0-65535 0-65535 0-65535 0-65535 0-65535 0-65535 0-65535 0-65535 0-65535 "
       "0-65535 0-65535 0-65535 0-65535 0-65535 0-65535 0-65535",
       false},  // 16 x 65,536 lines
  };
  for (const auto& c : cases) {
    const Result result = c.codePoints ? GenerateSerialNumberCodePoint(U(c.input))
                                       : GenerateSerialNumberCID(U(c.input));
    EXPECT_EQ(result.ok(), c.ok) << c.input;
    if (c.ok) {
      EXPECT_FALSE(result.text.isEmpty()) << c.input;
    } else {
      // A refusal carries the error and no partial text.
      EXPECT_EQ(result.error, kToo_many_lines()) << c.input;
      EXPECT_TRUE(result.text.isEmpty()) << c.input;
    }
  }
  const Result full = GenerateSerialNumberCID(QStringLiteral("0-65535"));
  // 65,536 lines joined by line feeds have 65,535 separators and no trailing line feed.
  EXPECT_EQ(full.text.count(u'\n'), 65535);
  EXPECT_TRUE(full.text.endsWith(QStringLiteral("\n65534\n65535")));
}

// Blank lines are dropped and lines are trimmed. SortCID orders by the number after any CID+ and
// keeps each line as written, while SortCodePoint writes lines without their U+ but keeps the case
// of the digits. Lines with no value sort as key 0 and keep their relative order. RemoveDuplicate
// keeps the first of lines that are equal ignoring case; ß does not match SS.
TEST_F(ListToolTextTest, ListToolsCleanSortAndRemoveDuplicates) {
  const struct {
    QString (*tool)(const QString&);
    const char* input;
    const char* expected;
  } cases[] = {
      {SortCID, "10\n9\n100", "9\n10\n100"},
      {SortCID, "CID+10\nCID+9", "CID+9\nCID+10"},
      {SortCID, "  10 \n\n \t\n9\r\n\r\n9", "9\n9\n10"},  // repeated lines stay
      {SortCID, " \n ", ""},
      {SortCodePoint, "U+4E00\n3042\nu+20000", "3042\n4E00\n20000"},
      {SortCodePoint, "4e00\n3042", "3042\n4e00"},
      {SortCodePoint, "zz\n0001\n0000\nyy", "zz\n0000\nyy\n0001"},  // key 0, order kept
      {SortCodePoint, " U+ 41 \n\nU+U+40", "40\n41"},
      {SortCodePoint, "10FFFF\nFFFFF", "FFFFF\n10FFFF"},
      {RemoveDuplicate, "12\n13\n12\n4e00\n4E00", "12\n13\n4e00"},
      {RemoveDuplicate, " 12 \n\n\r\n12\t\n\n13", "12\n13"},
      {RemoveDuplicate, "Straße\nSTRASSE\nstraße", "Straße\nSTRASSE"},
      {RemoveDuplicate, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.tool(U(c.input)), U(c.expected)) << c.input;
  }
}

// The set keeps what scanning back from the last line and dropping every
// line that has an equal one before it keeps.
TEST_F(ListToolTextTest, RemoveDuplicateMatchesTheBackwardsScan) {
  // A fixed seed makes the 200 rounds the same on every run.
  std::mt19937 random(7);
  const QStringList words = {"a", "A", "b", "12", "4e00", "4E00", "ß", "ss", "x y"};
  for (int round = 0; round < 200; ++round) {
    const int count = static_cast<int>(random() % 12);
    QStringList input;
    for (int i = 0; i < count; ++i) input << words[random() % words.size()];
    QStringList expected = input;
    // The reference model walks from the last line down to the second and removes a line when any
    // earlier line matches it ignoring case; the word list has case pairs and ß/ss to exercise
    // that comparison.
    for (int i = static_cast<int>(expected.size()) - 1; i >= 1; --i) {
      for (int j = 0; j < i; ++j) {
        if (expected[j].compare(expected[i], Qt::CaseInsensitive) == 0) {
          expected.removeAt(i);
          break;
        }
      }
    }
    EXPECT_EQ(RemoveDuplicate(input.join(u'\n')), expected.join(u'\n'))
        << input.join(u'|').toStdString();
  }
}

// SearchKeys splits on CR, LF and CRLF, drops lines that name nothing, and keeps the rest in
// order. For characters, the first line's blank goes with the trim of the whole text, but the
// second line's blank makes its key 0020.
TEST_F(ListToolTextTest, SearchKeysAndTheKeyOfEachKind) {
  EXPECT_EQ(SearchKeys(QStringLiteral("  12\r\n\r13\n \n00012\rx"), kKindCid),
            QStringList({"12", "13", "00012"}));
  EXPECT_EQ(SearchKeys(U(" 漢\n 漢\r\n\r\n"), kKindCharacter),
            QStringList({"6F22", "0020"}));  // only the whole text is trimmed
  EXPECT_EQ(SearchKeys(QStringLiteral(" \n "), kKindCid), QStringList());

  const struct {
    int kind;
    const char* line;
    const char* key;  // nullptr: the line names nothing
  } cases[] = {
      {kKindCid, "12", "12"},
      {kKindCid, " 12\t", "12"},
      {kKindCid, "00012", "00012"},  // looked up as written
      {kKindCid, "65535", "65535"},
      {kKindCid, "123456", nullptr},
      {kKindCid, "CID+12", nullptr},
      {kKindCid, "１２", nullptr},
      {kKindCid, "x", nullptr},
      {kKindCid, "   ", nullptr},
      {kKindCid, "", nullptr},
      {kKindCodePoint, "U+4E00", "4E00"},
      {kKindCodePoint, "u+4e00", "4E00"},
      {kKindCodePoint, " 4e00 ", "4E00"},
      {kKindCodePoint, "04E00", "04E00"},
      {kKindCodePoint, "4E00U+", "4E00"},
      {kKindCodePoint, "20B9F", "20B9F"},
      {kKindCodePoint, "U+U+4E00", nullptr},
      {kKindCodePoint, "4E0", nullptr},
      {kKindCodePoint, "0x4E00", nullptr},
      {kKindCodePoint, "10FFFF", nullptr},
      {kKindCodePoint, "４Ｅ００", nullptr},
      {kKindCodePoint, " ", nullptr},
      {kKindCharacter, "漢字", "6F22"},
      {kKindCharacter, "葛\xF3\xA0\x84\x80", "845B"},  // variation selector dropped
      {kKindCharacter, "𠮟", "20B9F"},
      {kKindCharacter, " 漢", "0020"},
      {kKindCharacter, "\xF4\x8F\xBF\xBD", "10FFFD"},
      {kKindCharacter, "", nullptr},
      {3, "12", nullptr},
      {-1, "12", nullptr},
  };
  for (const auto& c : cases) {
    // A CID is accepted as written with at most five digits. A code point needs four or five hex
    // digits, with one optional U+ before or after, and is upper-cased. A character line gives the
    // code point of its first character only.
    const auto key = LookupKey(U(c.line), c.kind);
    if (c.key == nullptr) {
      EXPECT_FALSE(key.has_value()) << c.kind << " " << c.line;
    } else {
      EXPECT_EQ(key.value_or(QStringLiteral("(none)")), U(c.key))
          << c.kind << " " << c.line;
    }
  }
}

// Generate and Sort are off for characters, only Read File is on when there is no text, and the
// separator is never enabled.
TEST_F(ListToolTextTest, ToolsMenuFollowsKindAndText) {
  const QString sep = QStringLiteral("-");
  const struct {
    int kind;
    bool hasText;
    QList<MenuItem> expected;
  } cases[] = {
      {kKindCid,
       true,
       {{"Generate Sequential Number - CID", kTagGenerate, true},
        {"Ascending Sort - CID", kTagSort, true},
        {"Remove Duplicates", kTagRemoveDuplicates, true},
        {sep, kTagSeparator, false},
        {"Read File...", kTagReadFile, true}}},
      {kKindCodePoint,
       true,
       {{"Generate Sequential Number - Code point", kTagGenerate, true},
        {"Ascending Sort - Code point", kTagSort, true},
        {"Remove Duplicates", kTagRemoveDuplicates, true},
        {sep, kTagSeparator, false},
        {"Read File...", kTagReadFile, true}}},
      {kKindCharacter,
       true,
       {{"Generate Sequential Number", kTagGenerate, false},
        {"Ascending Sort", kTagSort, false},
        {"Remove Duplicates", kTagRemoveDuplicates, true},
        {sep, kTagSeparator, false},
        {"Read File...", kTagReadFile, true}}},
      {kKindCid,
       false,
       {{"Generate Sequential Number - CID", kTagGenerate, false},
        {"Ascending Sort - CID", kTagSort, false},
        {"Remove Duplicates", kTagRemoveDuplicates, false},
        {sep, kTagSeparator, false},
        {"Read File...", kTagReadFile, true}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToolsMenu(c.kind, c.hasText), c.expected) << c.kind << c.hasText;
  }
}

TEST_F(ListToolTextTest, ToolsMenuEndingsStayEnglishInJapanese) {
  const QString resources = AppPaths::ResourcesFolder();
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  Localization::SetUserLanguageForTesting(QStringLiteral("ja"));
  const QList<MenuItem> menu = ToolsMenu(kKindCodePoint, true);
  AppPaths::SetResourcesFolderForTesting(resources);
  // Only the kind ending stays English; Remove Duplicates, which has no ending, is translated,
  // checked here only as differing from the English caption.
  EXPECT_EQ(menu[0].caption, U("連番を生成 - Code point"));
  EXPECT_EQ(menu[1].caption, U("昇順に並べ替え - Code point"));
  EXPECT_NE(menu[2].caption, QStringLiteral("Remove Duplicates"));
}

TEST_F(ListToolTextTest, ToolsMenuOpensBelowTheGear) {
  // With the panel at (100, 200) and the gear at (255, 10, 20x20), the expected corner is one
  // pixel left of the gear and on its last row: x = 100 + 255 - 1 = 354, y = 200 + 10 + 20 - 1 =
  // 229.
  EXPECT_EQ(ToolsMenuCorner(QPoint(100, 200), QRect(255, 10, 20, 20)), QPoint(354, 229));
}

TEST_F(ListToolTextTest, FileTextJoinsAndTrims) {
  // Blank lines at both ends go, an empty line between kept lines stays, and the first line's
  // leading blank is trimmed with the whole text.
  EXPECT_EQ(FileText({"", " 1", "2", "", ""}), QStringLiteral("1\n2"));
  EXPECT_EQ(FileText({}), QString());
}

}  // namespace
