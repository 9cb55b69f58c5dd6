#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/FileSizeLimit.h"
#include "shared/FileSave.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(FileSaveTest, ReplacesTheFileOrLeavesTheOldOneWhole) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("list.txt");

  EXPECT_EQ(FileSave::WriteAll(path, "first"), QString());
  EXPECT_EQ(Contents(path), "first");
  EXPECT_EQ(FileSave::WriteAll(path, "second, longer"), QString());
  EXPECT_EQ(Contents(path), "second, longer");
  EXPECT_EQ(FileSave::WriteAll(path, ""), QString());
  EXPECT_EQ(Contents(path), "");
  ASSERT_EQ(FileSave::WriteAll(path, "kept"), QString());

  // Small and large writes that stop short: nothing is printed meanwhile,
  // since the limit holds for the test's own output too.
  QStringList reasons;
  {
    const FileSizeLimit full(16);
    for (const qsizetype size : {100, 4096, 100000}) {
      reasons << FileSave::WriteAll(path, QByteArray(size, 'x'));
    }
  }
  for (const QString& reason : reasons) EXPECT_EQ(reason, "File too large");
  EXPECT_EQ(Contents(path), "kept");

  const QString inMissingFolder = folder.filePath("missing/list.txt");
  EXPECT_FALSE(FileSave::WriteAll(inMissingFolder, "x").isEmpty());
  EXPECT_FALSE(QFile::exists(inMissingFolder));
  // Nothing but the file itself is left in its folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"list.txt"});
}

}  // namespace
