/*
 * Tests two actions on the glyph database: the developer report of the template's date, and the
 * File action that resets the working copy to its template. The template's modification time is
 * pinned to kTemplateTime so comparisons with the working copy are predictable. ConnectWorkingCopy
 * lets InfoDB create and open the copy before the reset is tried. Each action's boolean result and
 * the recorded alert lines show which branch it took: nothing to do, no reset needed, backup and
 * replace, or quit.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "AppTestEnvironment.h"
#include "glyphdb/DatabaseFiles.h"
#include "glyphdb/Sqlite.h"

namespace {

// The file is opened read-write because setFileTime needs an open file; false if either step
// fails.
bool SetModified(const QString& path, const QDateTime& time) {
  QFile file(path);
  return file.open(QIODevice::ReadWrite) &&
         file.setFileTime(time, QFileDevice::FileModificationTime);
}

const QDateTime kTemplateTime(QDate(2023, 1, 18), QTime(10, 20, 30));

class ResetTest : public AppTest {
 protected:
  // The App is made on first use, so a test can place resources before it exists.
  App& app() {
    if (!app_) MakeApp();
    return *app_;
  }
  // The template in the resources and its working copy, connected.
  void ConnectWorkingCopy() {
    ProvideResources({"AJ1.sqlite"});
    ASSERT_TRUE(SetModified(Resource("AJ1.sqlite"), kTemplateTime));
    ASSERT_TRUE(InfoDB::Connect());
    ASSERT_TRUE(QFileInfo::exists(SupportPath("AJ1.sqlite")));
  }
};

TEST_F(ResetTest, TemplateDateReport) {
  // With no template in the resources the report returns false and shows nothing.
  EXPECT_FALSE(app().DevelopCheckVerOrgDBAction());
  EXPECT_TRUE(dialogs_.alerts.isEmpty());

  ProvideResources({"AJ1.sqlite"});
  ASSERT_TRUE(SetModified(Resource("AJ1.sqlite"), kTemplateTime));
  EXPECT_TRUE(app().DevelopCheckVerOrgDBAction());
  // The alert's message is the pinned time, written as year-month-day and hours:minutes:seconds.
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{"OK|2023-01-18 10:20:30|"});
}

TEST_F(ResetTest, NothingHappensWithoutWorkingCopyOrTemplate) {
  EXPECT_FALSE(app().FileResetDatabaseFiletoOriginalAction());
  ConnectWorkingCopy();
  ASSERT_TRUE(QFile::remove(Resource("AJ1.sqlite")));
  EXPECT_FALSE(app().FileResetDatabaseFiletoOriginalAction());
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(SupportPath("AJ1.sqlite")));
}

TEST_F(ResetTest, AnUntouchedCopyNeedsNoReset) {
  ConnectWorkingCopy();
  // The copy is untouched since it was connected, so the call returns false after one OK alert and
  // leaves the connection open.
  EXPECT_FALSE(app().FileResetDatabaseFiletoOriginalAction());
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{QString::fromUtf8(
                                       "OK|データベースファイル は更新日が同じでした。|"
                                       "リセットする必要はありません。")});
  EXPECT_TRUE(InfoDB::DB().IsOpen());
}

TEST_F(ResetTest, AnAnnotatedCopyIsKeptAsBackupAndReplacedByTheTemplate) {
  ConnectWorkingCopy();
  {
    Sqlite::Statement update(InfoDB::DB(), "UPDATE AJ1 SET name = ?1 WHERE cid = '1'");
    ASSERT_TRUE(update.BindText(1, "annotated"));
    ASSERT_TRUE(update.Run());
    Sqlite::Statement read(InfoDB::DB(), "SELECT name FROM AJ1 WHERE cid = '1'");
    ASSERT_EQ(read.Step(), Sqlite::StepResult::Row);
    ASSERT_EQ(read.ColumnText(0), "annotated");
  }
  // A modification time unlike the template's marks the copy as changed, and this time also names
  // the backup.
  const QDateTime annotated(QDate(2024, 5, 6), QTime(7, 8, 9));
  ASSERT_TRUE(SetModified(SupportPath("AJ1.sqlite"), annotated));

  EXPECT_TRUE(app().FileResetDatabaseFiletoOriginalAction());
  // The backup name is AJ1- followed by the copy's modification time as year, month, day, hour,
  // minute and second joined by hyphens.
  const QString backup = "AJ1-2024-05-06-07-08-09.sqlite";
  EXPECT_EQ(
      dialogs_.AlertLines(),
      QStringList({QString::fromUtf8("OK|これまで使用していたデータベースファイルを"
                                     "リネームしました。|") +
                       backup,
                   QString::fromUtf8("OK|データベースファイルをリセットしました。|")}));
  EXPECT_FALSE(General::QuitRequested());
  EXPECT_TRUE(QFileInfo::exists(SupportPath(backup)));
  // The connection now reads the fresh copy of the template.
  ASSERT_TRUE(InfoDB::DB().IsOpen());
  EXPECT_EQ(QFileInfo(InfoDB::DB().Path()).canonicalFilePath(),
            QFileInfo(SupportPath("AJ1.sqlite")).canonicalFilePath());
  Sqlite::Statement read(InfoDB::DB(), "SELECT name FROM AJ1 WHERE cid = '1'");
  ASSERT_EQ(read.Step(), Sqlite::StepResult::Row);
  EXPECT_NE(read.ColumnText(0), "annotated");
}

// The working copy could not be renamed and, held by another program, not
// be opened again either: the application cannot go on without its table.
TEST_F(ResetTest, ACopyThatCannotBeOpenedAgainEndsTheApplication) {
  ConnectWorkingCopy();
  ASSERT_TRUE(SetModified(SupportPath("AJ1.sqlite"),
                          QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))));
  // A second connection holding an exclusive transaction keeps the reset from reopening the file,
  // while the forced move failure stops the rename.
  Sqlite::Connection other;
  ASSERT_TRUE(other.Open(SupportPath("AJ1.sqlite"), Sqlite::OpenMode::ReadWrite));
  ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
  DatabaseFiles::SetMoveFailureForTesting(true);
  EXPECT_FALSE(app().FileResetDatabaseFiletoOriginalAction());
  // The failure switch is turned off right after the call, so later tests see moves succeed.
  DatabaseFiles::SetMoveFailureForTesting(false);
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"Quit|Error|" + SupportPath("AJ1.sqlite") +
                        " cannot be renamed\nConnection Error: database is locked"});
  EXPECT_TRUE(General::QuitRequested());
  EXPECT_TRUE(QFileInfo::exists(SupportPath("AJ1.sqlite")));
}

}  // namespace
