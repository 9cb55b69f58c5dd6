#include <gtest/gtest.h>

#include "common/ScriptedDialogs.h"
#include "shared/Regex.h"

namespace {

const QString kMetacharacterMessage =
    QStringLiteral("Metacharacters ^ $ \\b cannot be used alone.");

TEST(RegexTest, ReplaceAllTable) {
  const struct {
    const char* target;
    const char* pattern;
    const char* replacement;
    const char* expected;
  } cases[] = {
      {"a b\tc\nd\r\n", "\\s", "", "abcd"},     // line ends are white space
      {"  x\n\n  y\n", "^\\s+", "", "x\ny\n"},  // every line start, empty lines go
      {"2024-01-02 03:04:05", "[ :]", "-", "2024-01-02-03-04-05"},
      {"ab", "x*", "-", "-a-b-"},  // empty matches step on
      {"xa", "x*", "-", "--a-"},
      {"漢字", "(?=.)", "|", "|漢|字"},  // empty matches step whole characters
      {"a1b22", "(\\d+)", "<\\1>", "a<1>b<22>"},
      {"aaa", "a", "\\\\", "\\\\\\"},            // "\\" is one backslash
      {"ab", "(a)(x)?", "[\\2\\1\\9]", "[a]b"},  // unset or absent groups are empty
      {"line\nline", "^line$", "L", "L\nL"},
      {"ABC", "b", "-", "ABC"},         // case-sensitive
      {"１２３", "\\d", "", "１２３"},  // \d stays ASCII
      {"a–b〜c", "[–—〜～]", "-", "a-b-c"},
      {"abc", "q", "-", "abc"},
  };
  ScriptedDialogs dialogs;
  for (const auto& c : cases) {
    EXPECT_EQ(Regex::ReplaceAll(QString::fromUtf8(c.target), QString::fromUtf8(c.pattern),
                                QString::fromUtf8(c.replacement)),
              QString::fromUtf8(c.expected))
        << c.target << " / " << c.pattern;
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RegexTest, ReplaceTakesTheFirstMatchFromTheStart) {
  ScriptedDialogs dialogs;
  EXPECT_EQ(Regex::Replace(":12:34:", ":(.+):", "\\1"), QStringLiteral("12:34"));
  EXPECT_EQ(Regex::Replace("a-b-c", "-", "+"), QStringLiteral("a+b-c"));
  EXPECT_EQ(Regex::Replace("a-b-c", "-", "+", 2), QStringLiteral("a-b+c"));
  EXPECT_EQ(Regex::Replace(QString::fromUtf8("漢-字-"), "-", "+", 2),
            QString::fromUtf8("漢-字+"));
  EXPECT_EQ(Regex::Replace("a-b", "-", "+", 99), QStringLiteral("a-b"));
  EXPECT_EQ(Regex::Replace("ABC", "b", "-", 0, false), QStringLiteral("A-C"));
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RegexTest, SearchesAnswerMatchAndText) {
  ScriptedDialogs dialogs;
  EXPECT_EQ(Regex::MachStr("x unitsPerEm=1000 y", "(?<=unitsPerEm=)\\d+"),
            QStringLiteral("1000"));
  EXPECT_EQ(Regex::MachStr("<key>CFBundleVersion</key><string>3.2</string>",
                           "(?<=<key>CFBundleVersion</key><string>).+?(?=</string>)"),
            QStringLiteral("3.2"));
  EXPECT_EQ(Regex::MachStr("abc", "q"), QString());
  // A leading U+FEFF in a match or a result is a character of it.
  EXPECT_EQ(Regex::MachStr(QStringLiteral("\uFEFFab"), ".+"), QStringView(u"\uFEFFab"));
  EXPECT_EQ(Regex::ReplaceAll(QStringLiteral("\uFEFFa"), "a", "b"),
            QStringView(u"\uFEFFb"));
  EXPECT_TRUE(Regex::Match("123", "^\\d+$"));
  EXPECT_FALSE(Regex::Match("12a", "^\\d+$"));
  EXPECT_TRUE(Regex::Match("abc", "^"));  // no guard when only matching
  EXPECT_TRUE(Regex::Match("a\nb", "^b"));
  EXPECT_FALSE(Regex::Match("a\nb", "a.b"));
  EXPECT_FALSE(Regex::Match("ab-ab", "a", 3 + 1));
  EXPECT_TRUE(Regex::Match("ab-ab", "a", 3));
  EXPECT_FALSE(Regex::Match("Ab", "a"));
  EXPECT_TRUE(Regex::Match("Ab", "a", 0, false));
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RegexTest, EmptyInputAnswersAtOnceWithoutAMessage) {
  ScriptedDialogs dialogs;
  EXPECT_FALSE(Regex::Match("", "^$"));
  EXPECT_FALSE(Regex::Match("abc", ""));
  EXPECT_EQ(Regex::MachStr("", "a"), QString());
  EXPECT_EQ(Regex::Replace("abc", "", "-"), QStringLiteral("abc"));
  EXPECT_EQ(Regex::ReplaceAll("abc", "", "-"), QStringLiteral("abc"));
  EXPECT_EQ(Regex::ReplaceAll("", "^", "-"), QString());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RegexTest, LoneAnchorsAreRefusedWithAMessage) {
  ScriptedDialogs dialogs;
  for (const char* pattern : {"^", "$", "\\b", "\\B"}) {
    EXPECT_EQ(Regex::ReplaceAll("a b", pattern, "-"), QStringLiteral("a b")) << pattern;
    EXPECT_EQ(Regex::Replace("a b", pattern, "-"), QStringLiteral("a b")) << pattern;
  }
  EXPECT_EQ(dialogs.messages, QStringList(8, kMetacharacterMessage));
  // A pattern that merely contains them is accepted.
  EXPECT_EQ(Regex::ReplaceAll("a b", "\\b\\w", "X"), QStringLiteral("X X"));
  EXPECT_EQ(dialogs.messages.size(), 8);
}

TEST(RegexTest, RejectedPatternIsReportedAndAnswersTheErrorResult) {
  ScriptedDialogs dialogs;
  EXPECT_FALSE(Regex::Match("abc", "("));
  EXPECT_EQ(Regex::MachStr("abc", "("), QString());
  EXPECT_EQ(Regex::Replace("abc", "(", "-"), QString());
  EXPECT_EQ(Regex::ReplaceAll("abc", "(", "-"), QString());
  ASSERT_EQ(dialogs.messages.size(), 4);
  for (const QString& message : dialogs.messages) {
    EXPECT_TRUE(message.startsWith(QStringLiteral("RegEx error: \n")))
        << message.toStdString();
    EXPECT_GT(message.size(), 14);
  }
}

// A search for every match checks the text's UTF-8 once, not at each match;
// a match that ends inside a character ("\C" takes one byte) still makes the
// next search fail with the engine's message, as every search did before.
TEST(RegexTest, AMatchEndingInsideACharacterIsReported) {
  ScriptedDialogs dialogs;
  EXPECT_EQ(Regex::ReplaceAll(QString::fromUtf8("ab"), "\\C", "-"), QStringLiteral("--"));
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(Regex::ReplaceAll(QString::fromUtf8("a漢"), "\\C", "-"), QString());
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("RegEx error: \n")));
}

}  // namespace
