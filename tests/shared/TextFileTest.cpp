/*
 * Checks how TextFile splits text into lines and how it reads and decodes files. A lone \r, \r\n
 * and \n each end a line, and text ending in a line end has an empty last line.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shared/TextFile.h"

namespace {

TEST(TextFileTest, EveryLineEndEndsALine) {
  const struct {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b", ""}},
      {"a\rb\r\rc", {"a", "b", "", "c"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"", {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextFile::SplitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
  }
}

TEST(TextFileTest, ReadDropsAByteOrderMarkAndReportsFailures) {
  QTemporaryDir dir;
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  // Only the byte order mark at the very start is dropped; the one after the first line stays as
  // U+FEFF.
  const QString bom = write("bom.txt",
                            "\xEF\xBB\xBF"
                            "1\n\xEF\xBB\xBF"
                            "2");
  EXPECT_EQ(TextFile::Read(bom).text, QStringLiteral("1\n\uFEFF2"));

  // A lone 0xE9 byte is not valid UTF-8: a default read succeeds and replaces it with U+FFFD,
  // while a strict read fails with empty text.
  const QString latin1 = write("latin1.txt", "caf\xE9");
  EXPECT_TRUE(TextFile::Read(latin1).ok());
  EXPECT_EQ(TextFile::Read(latin1).text, QStringLiteral("caf\uFFFD"));
  const TextFile::Content strict = TextFile::Read(latin1, TextFile::Utf8::Strict);
  EXPECT_FALSE(strict.ok());
  EXPECT_TRUE(strict.text.isEmpty());

  // A missing file and a folder both fail.
  EXPECT_FALSE(TextFile::Read(dir.filePath(QStringLiteral("missing.txt"))).ok());
  EXPECT_FALSE(TextFile::Read(dir.path()).ok());
}

TEST(TextFileTest, DataKeepsALeadingFeff) {
  bool valid = false;
  // Unlike Read, DecodeUtf8 keeps a leading U+FEFF; the byte 0xFF never occurs in UTF-8, so it
  // clears valid.
  EXPECT_EQ(TextFile::DecodeUtf8("\xEF\xBB\xBFx", &valid), QStringLiteral("\uFEFFx"));
  EXPECT_TRUE(valid);
  TextFile::DecodeUtf8("\xFF", &valid);
  EXPECT_FALSE(valid);
}

}  // namespace
