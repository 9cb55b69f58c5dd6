/*
 * Drives the whole-table export and rebuild of the glyph database end to end through the
 * GlyphdbTest fixture, whose scripted dialogs answer file requests from a queue and record every
 * alert and message. Export writes a header of eight tab-separated names and one line per row.
 * DataLines and RowFields are pinned down case by case. RebuildTest feeds a file to InfoDB::Make,
 * then checks the table, the backup beside it and the alerts. Fault hooks and a switch that turns
 * off hard links break each step of the swap, so that the old table either stays connected or the
 * application asks to quit.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "GlyphdbFixtures.h"
#include "common/FileSizeLimit.h"
#include "glyphdb/DatabaseFiles.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "shared/AppPaths.h"
#include "shared/General.h"
#include "shared/Localization.h"

namespace {

using WholeTableExportTest = GlyphdbTest;

TEST_F(WholeTableExportTest, WritesHeaderTabsAndLineFeedsExactly) {
  // The ninth value fills a column that export leaves out. A nullopt value comes out as an empty
  // field, and the last line ends without a line feed.
  ConnectWorkingCopy({
      {"0", "0", "full", "full", "", "space", "space", "", "{ignored}"},
      {"1", "0", "prop", "1/2", "0021, FF01", std::nullopt, std::nullopt, "2"},
      {"2", "1", "full", "full", "3042", "it's 100%", "a_b", ""},
  });
  // Each ExportAll takes one queued file answer; the save dialog must suggest its fixed name and
  // no extension.
  dialogs_.fileAnswers << ScratchPath("out.csv");
  InfoDB::ExportAll();
  ASSERT_EQ(dialogs_.fileRequests.size(), 1);
  EXPECT_EQ(dialogs_.fileRequests[0].kind, "save");
  EXPECT_EQ(dialogs_.fileRequests[0].suggestedName, "Devalop-All.csv");
  EXPECT_EQ(dialogs_.fileRequests[0].extension, "");
  EXPECT_EQ(Fixtures::ReadFile(ScratchPath("out.csv")),
            "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n"
            "0\t0\tfull\tfull\t\tspace\tspace\t\n"
            "1\t0\tprop\t1/2\t0021, FF01\t\t\t2\n"
            "2\t1\tfull\tfull\t3042\tit's 100%\ta_b\t");
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(WholeTableExportTest, EmptyTableCancelAndFailures) {
  ConnectWorkingCopy({});
  // The empty second answer stands for a cancelled save dialog.
  dialogs_.fileAnswers << ScratchPath("empty.csv") << "";
  InfoDB::ExportAll();
  // With no rows the file holds only the header, again without a trailing line feed.
  EXPECT_EQ(Fixtures::ReadFile(ScratchPath("empty.csv")),
            "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org");
  InfoDB::ExportAll();  // cancelled: nothing written, nothing shown
  EXPECT_EQ(QDir(scratch_.path()).entryList(QDir::Files), QStringList{"empty.csv"});

  // With the table gone the query fails, so ExportAll shows the library's error and asks for no
  // file; the request count stays at two.
  InfoDB::DB().Exec("DROP TABLE AJ1");
  InfoDB::ExportAll();
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{"OK|Error|DB Error: no such table: AJ1"});
  EXPECT_EQ(dialogs_.fileRequests.size(), 2);  // no dialog after a failed query
}

TEST_F(WholeTableExportTest, AFileThatCannotBeWrittenIsReported) {
  ConnectWorkingCopy({Fixtures::Glyph("0", "space")});
  Fixtures::WriteFile(ScratchPath("old.csv"), "old");
  // Two answers: an existing file, written while a size limit is in force, then a path inside a
  // folder that does not exist.
  dialogs_.fileAnswers << ScratchPath("old.csv") << ScratchPath("missing/all.csv");
  {
    // The limit lasts only for this scope, and the header alone is longer than 8 bytes, so the
    // write fails with "File too large".
    const FileSizeLimit full(8);
    InfoDB::ExportAll();
  }
  InfoDB::ExportAll();
  ASSERT_EQ(dialogs_.alerts.size(), 2);
  EXPECT_EQ(dialogs_.AlertLines()[0],
            ScriptedDialogs::WriteFailureLine(ScratchPath("old.csv"), "File too large"));
  EXPECT_TRUE(dialogs_.alerts[1].explanation.startsWith("\u201C" +
                                                        ScratchPath("missing/all.csv")));
  EXPECT_EQ(dialogs_.alerts[1].message, "Error accessing file.");
  EXPECT_FALSE(dialogs_.alerts[1].explanation.isEmpty());
  // The failed write must leave the existing file's old contents in place.
  EXPECT_EQ(Fixtures::ReadFile(ScratchPath("old.csv")), "old");
}

// Only a text that begins with the export's header is a whole-table file.
TEST(WholeTableParseTest, DataLines) {
  // Accepted cases show that CRLF and lone CR both end a line, that blank lines before the header
  // and trailing blank lines are dropped while an inner empty line is kept, and that quotes are
  // removed ("a""b" reads ab). Refused cases are header lookalikes: wrong case, spaces for tabs,
  // an extra column, a cut header, or rows with no header.
  const QString h = "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org";
  const struct {
    QString text;
    std::optional<QStringList> expected;
  } cases[] = {
      {h, QStringList{}},
      {h + "\n1\t0\n2\t0", QStringList{"1\t0", "2\t0"}},
      {h + "\r\n1\r\n2\r3", QStringList{"1", "2", "3"}},
      {" \n " + h + " \t\n1\n\n2  \n\n", QStringList{"1", "", "2"}},
      {"\"cid\"\t\"sup\"\tw\th\tcmap\tname\tglyphs\tvrt2org\n\"1\"\t\"a\"\"b\"",
       QStringList{"1\tab"}},
      {"", std::nullopt},
      {" \n\t\r\n ", std::nullopt},
      {"\"\" \"\n\"", std::nullopt},
      {"h\n1\t0\n2\t0", std::nullopt},
      {"0\tspace\n1\texclam", std::nullopt},               // a Develop column file
      {"1\t0\tfull\tfull\t0021\texclam\t", std::nullopt},  // a glyph list's lines
      {"cid\tsup", std::nullopt},
      {h + "\tgsub\n1", std::nullopt},
      {"CID\tSUP\tW\tH\tCMAP\tNAME\tGLYPHS\tVRT2ORG\n1", std::nullopt},
      {"cid sup w h cmap name glyphs vrt2org\n1", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WholeTable::DataLines(c.text), c.expected) << c.text.toStdString();
}

TEST(WholeTableParseTest, RowFields) {
  // Each line becomes exactly eight trimmed fields, padded with empty ones or cut after the
  // eighth. The first field must be a nonempty run of ASCII digits, leading zeros kept, or the
  // result is nullopt. For example, "5\t0\tfull\tfull\t4E00" gives those five fields plus three
  // empty ones, while "-1", "12a" and full-width digits are refused.
  const struct {
    const char* line;
    std::optional<QStringList> expected;
  } cases[] = {
      {"1\t0\tfull\tfull\t4E00\tname\tglyph\t2",
       QStringList{"1", "0", "full", "full", "4E00", "name", "glyph", "2"}},
      {"5\t0\tfull\tfull\t4E00",
       QStringList{"5", "0", "full", "full", "4E00", "", "", ""}},
      {"5\ta\tb\tc\td\te\tf\tg\th\ti",
       QStringList{"5", "a", "b", "c", "d", "e", "f", "g"}},
      {"  7\t1 \t ", QStringList{"7", "1", "", "", "", "", "", ""}},
      {"0123", QStringList{"0123", "", "", "", "", "", "", ""}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"\tx\ty", std::nullopt},
      {"12a\tx", std::nullopt},
      {"-1\tx", std::nullopt},
      {"１２\tx", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WholeTable::RowFields(c.line), c.expected) << c.line;
}

class RebuildTest : public GlyphdbTest {
 protected:
  void SetUp() override {
    GlyphdbTest::SetUp();
    // Every rebuild test starts from this two-row working copy; oldRows_ keeps its dump so later
    // checks can tell whether the old table survived.
    ConnectWorkingCopy({Fixtures::Glyph("0", "old-a"), Fixtures::Glyph("1", "old-b")});
    oldRows_ = Fixtures::Dump(SupportPath("AJ1.sqlite"));
  }

  // Scripts the open dialog to answer a file holding text, and rebuilds.
  void Rebuild(const QByteArray& text) {
    // The input always goes to the same scratch file, which is why the alerts name "in.csv".
    Fixtures::WriteFile(ScratchPath("in.csv"), text);
    dialogs_.fileAnswers << ScratchPath("in.csv");
    InfoDB::Make();
  }

  // The working copy last changed at kChanged, whose backup name is kBackup.
  void StampWorkingCopy() {
    // The file is opened only to set its modification time, which the backup name and the backup's
    // own time are checked against.
    QFile file(SupportPath("AJ1.sqlite"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(kChanged, QFileDevice::FileModificationTime));
  }

  // Rebuilds the working copy, stamped as above, from a one-row table while
  // fault breaks the swap, on a file system with or without hard links.
  void RebuildWithSwapFault(WholeTable::Fault fault, bool hardLinks) {
    StampWorkingCopy();
    // Both switches are turned back off right after the rebuild, so the next rebuild in the same
    // test runs without them.
    WholeTable::SetFaultForTesting(fault);
    DatabaseFiles::SetNoHardLinksForTesting(!hardLinks);
    // One row with only CID 5 and sup 0, so every other column comes out empty.
    Rebuild("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n5\t0");
    DatabaseFiles::SetNoHardLinksForTesting(false);
    WholeTable::SetFaultForTesting(WholeTable::Fault::None);
  }
  // kBackup is the name a backup takes when the working copy was last changed at kChanged.
  static inline const QDateTime kChanged{QDate(2024, 5, 6), QTime(7, 8, 9)};
  static inline const QString kBackup = "AJ1-2024-05-06-07-08-09.sqlite";

  // The old working copy is in place, connected, with all its rows.
  void ExpectOldCopyConnected() {
    EXPECT_EQ(Fixtures::Dump(SupportPath("AJ1.sqlite")), oldRows_);
    EXPECT_TRUE(InfoDB::DB().IsOpen());
    EXPECT_EQ(InfoDB::FindCIDWithName("old-b"), "1");
    EXPECT_FALSE(InfoDB::DB().InTransaction());
    // Also checks that no backup or leftover rebuild file stays in the support folder.
    EXPECT_EQ(QDir(support_.path()).entryList(QDir::Files), QStringList{"AJ1.sqlite"});
  }

  QStringList oldRows_;
};

TEST_F(RebuildTest, ReplacesTheTableKeepingTheOldOneAsBackup) {
  StampWorkingCopy();
  // The input mixes CRLF endings, a quoted CID, a short row, and a row with two fields past the
  // eighth, which are dropped.
  Rebuild(
      "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\r\n"
      "10\t0\tfull\tfull\t4E00\tit's 100%\ta_b\t\r\n"
      "\"11\"\t1\tprop\tprop\r\n"
      "12\t2\tfull\tfull\t\t\t\t10\textra\tmore");
  EXPECT_EQ(dialogs_.fileRequests[0].kind, "open");
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"OK|It was imported into the database.|It will be reflected in "
                        "the next search.\n\nThe replaced database file is kept beside "
                        "it as \u201C" +
                        kBackup + "\u201D."});
  // Each dump line has nine fields; the ninth is not in the file and comes out NULL after the
  // rebuild.
  EXPECT_EQ(Fixtures::Dump(SupportPath("AJ1.sqlite")),
            (QStringList{"10|0|full|full|4E00|it's 100%|a_b||<null>",
                         "11|1|prop|prop|||||<null>", "12|2|full|full||||10|<null>"}));
  EXPECT_TRUE(InfoDB::DB().IsOpen());
  EXPECT_EQ(InfoDB::DBFile(), SupportPath("AJ1.sqlite"));
  EXPECT_EQ(InfoDB::FindCIDWithName("it's 100%"), "10");
  EXPECT_EQ(QDir(support_.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{kBackup, "AJ1.sqlite"}));
  // The backup holds the old rows and keeps the old copy's modification time.
  EXPECT_EQ(Fixtures::Dump(SupportPath(kBackup)), oldRows_);
  EXPECT_EQ(QFileInfo(SupportPath(kBackup)).lastModified(), kChanged);
}

// Backups are named as the reset names them and never overwrite one another,
// also where the file system has no hard links and the old copy is copied.
TEST_F(RebuildTest, BackupsTakeTheNextFreeName) {
  const QString text = "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n5\t0\tfull";
  // An existing file under the plain backup name forces numbered names: the linked round takes
  // "-2" and the copied round "-3", and the earlier file stays untouched.
  Fixtures::WriteFile(SupportPath(kBackup), "an earlier backup");
  for (const bool hardLinks : {true, false}) {
    DatabaseFiles::SetNoHardLinksForTesting(!hardLinks);
    const QStringList before = Fixtures::Dump(SupportPath("AJ1.sqlite"));
    StampWorkingCopy();
    // Cleared on each round so that exactly one alert, the success alert naming this round's
    // backup, is checked.
    dialogs_.alerts.clear();
    Rebuild(text.toUtf8());
    DatabaseFiles::SetNoHardLinksForTesting(false);
    const QString backup = hardLinks ? "AJ1-2024-05-06-07-08-09-2.sqlite"
                                     : "AJ1-2024-05-06-07-08-09-3.sqlite";
    ASSERT_EQ(dialogs_.alerts.size(), 1);
    EXPECT_TRUE(dialogs_.alerts[0].explanation.endsWith("\u201C" + backup + "\u201D."))
        << dialogs_.alerts[0].explanation.toStdString();
    EXPECT_EQ(Fixtures::Dump(SupportPath(backup)), before);
    EXPECT_EQ(QFileInfo(SupportPath(backup)).lastModified(), kChanged);
  }
  EXPECT_EQ(Fixtures::ReadFile(SupportPath(kBackup)), "an earlier backup");
  EXPECT_EQ(Fixtures::Dump(SupportPath("AJ1.sqlite")),
            QStringList{"5|0|full||||||<null>"});
}

TEST_F(RebuildTest, ExportThenRebuildGivesTheRowsBack) {
  // gsub is not exported, so it comes back NULL; a NULL glyphs value is exported as an empty field
  // and comes back as empty text.
  InfoDB::DB().Exec("UPDATE AJ1 SET gsub = 'x', glyphs = NULL WHERE cid = '1'");
  // The same path answers the save dialog and then the open dialog.
  dialogs_.fileAnswers << ScratchPath("all.csv") << ScratchPath("all.csv");
  InfoDB::ExportAll();
  InfoDB::Make();
  EXPECT_EQ(
      Fixtures::Dump(SupportPath("AJ1.sqlite")),
      (QStringList{"0|1|full|full||old-a|||<null>", "1|1|full|full||old-b|||<null>"}));
}

TEST_F(RebuildTest, SkippedLinesAreCountedInTheClosingAlert) {
  // Five lines follow the header: the blank line, the non-numeric CID and the second CID 20 are
  // skipped, which makes three of five, and the first CID 20 row is the one kept.
  Rebuild(
      "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n"
      "20\t0\tfull\n"
      "\n"
      "x1\t0\tfull\n"
      "20\t0\tduplicate\n"
      "21\t0\tfull");
  ASSERT_EQ(dialogs_.alerts.size(), 1);
  EXPECT_EQ(dialogs_.alerts[0].message,
            "It was imported into the database, but 3 of 5 lines were skipped.");
  EXPECT_EQ(Fixtures::Dump(SupportPath("AJ1.sqlite")),
            (QStringList{"20|0|full||||||<null>", "21|0|full||||||<null>"}));
}

TEST_F(RebuildTest, TheAlertsAreTranslated) {
  // The Japanese texts come from the built resources. Each of the three rebuilds adds one
  // translated alert or message, and English is restored before the comparison.
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  Localization::SetUserLanguageForTesting("ja");
  // The first file has no header and is refused, the second has a blank line that is skipped, and
  // the third breaks its swap with the working copy removed.
  Rebuild("0\tspace");
  StampWorkingCopy();
  Rebuild("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n\n7\t0");
  WholeTable::SetFaultForTesting(WholeTable::Fault::ReplaceRemovesTarget);
  Rebuild("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n8\t0");
  WholeTable::SetFaultForTesting(WholeTable::Fault::None);
  Localization::SetUserLanguageForTesting("en");
  EXPECT_EQ(
      dialogs_.messages,
      QStringList{"Error: Input/output error\n\n何も読み込んでいません。データベース"
                  "ファイルは元の状態に戻しました。"});
  EXPECT_EQ(
      dialogs_.AlertLines(),
      (QStringList{"OK|「in.csv」はテーブル全体のファイルではありません。|1 "
                   "行目は、Export All が書き出す見出し行（cid、sup、w、h、cmap、"
                   "name、glyphs、vrt2org の 8 "
                   "つの名前をタブで区切ったもの）でなければなりません。",
                   "OK|データベースに読み込みましたが、2 行のうち 1 "
                   "行は読み込まれませんでした。|次回の検索から反映されます。\n\n置き"
                   "換える前のデータベースファイルは「" +
                       kBackup + "」として同じフォルダに残しました。"}));
}

// Another kind of file (a Develop column file, a glyph list's export, a
// list of characters) would replace the table by rows made of something
// else; a file with the header but no row would leave it empty.
TEST_F(RebuildTest, AFileThatIsNotAWholeTableChangesNothing) {
  const QString notWholeTable =
      "OK|\u201Cin.csv\u201D is not a whole-table file.|Its first line must be the "
      "header that Export All writes: the eight names cid, sup, w, h, cmap, name, "
      "glyphs and vrt2org, separated by tabs.";
  const QString noRows =
      "OK|\u201Cin.csv\u201D holds no rows of the table.|Nothing was imported. Each "
      "line after the header must begin with a CID.";
  // Each case must leave the old copy connected and untouched: text without the exact header gets
  // notWholeTable, and a header with no usable row gets noRows.
  const struct {
    const char* text;
    const QString& alert;
  } cases[] = {
      {"0\tspace\n1\texclam\n2\tquotedbl", notWholeTable},
      {"1\t0\tfull\tfull\t0021\texclam\t\n2\t0\tfull\tfull\t0022\tquotedbl\t",
       notWholeTable},
      {"\xE6\xBC\xA2\n\xE5\xAD\x97", notWholeTable},
      {"header\n1\t0\tfull", notWholeTable},
      {"", notWholeTable},
      {" \"\" \n\t\"", notWholeTable},
      {"cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n", noRows},
      {"cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\nx1\t0\tfull\n\n-1\t0", noRows},
  };
  for (const auto& c : cases) {
    dialogs_.alerts.clear();
    Rebuild(c.text);
    EXPECT_EQ(dialogs_.AlertLines(), QStringList{c.alert}) << c.text;
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    ExpectOldCopyConnected();
  }
}

// Only UTF-8 is read (a leading byte-order mark dropped); any other encoding
// is refused before the working copy is touched.
TEST_F(RebuildTest, AFileThatIsNotUtf8IsRefused) {
  const QString text = QStringLiteral(
      "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n"
      "30\t0\tfull\tfull\t00E9\t\u00E9\t\t");
  // The same text in UTF-16 with a byte-order mark in front, built from its code units.
  QByteArray utf16("\xFF\xFE");
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  // The Latin-1 form differs from UTF-8 because of the accented letter in the name; the last entry
  // is binary bytes that are not text at all.
  const QByteArray notUtf8[] = {
      utf16,
      text.toLatin1(),
      QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
  };
  for (const QByteArray& bytes : notUtf8) {
    dialogs_.alerts.clear();
    Rebuild(bytes);
    EXPECT_EQ(
        dialogs_.AlertLines(),
        QStringList{"OK|\u201Cin.csv\u201D is not UTF-8 text.|Nothing was imported. "
                    "Save the file as UTF-8 and import it again."});
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    ExpectOldCopyConnected();
  }

  dialogs_.alerts.clear();
  // With the UTF-8 mark in front, the row imports normally.
  Rebuild("\xEF\xBB\xBF" + text.toUtf8());
  EXPECT_EQ(Fixtures::Dump(SupportPath("AJ1.sqlite")),
            QStringList{"30|0|full|full|00E9|\u00E9|||<null>"});
}

TEST_F(RebuildTest, NothingHappensForCancelOrMissingFiles) {
  InfoDB::Make();  // cancelled
  // This path does not exist; like the cancelled dialog before it, it ends without any alert or
  // message.
  dialogs_.fileAnswers << ScratchPath("nowhere.csv");
  InfoDB::Make();
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  ExpectOldCopyConnected();
}

TEST_F(RebuildTest, AFailureAtAnyStepLeavesTheOldCopyConnected) {
  // A file that cannot be read.
  QDir(scratch_.path()).mkdir("folder.csv");
  dialogs_.fileAnswers << ScratchPath("folder.csv");
  InfoDB::Make();
  EXPECT_EQ(dialogs_.messages, QStringList{"Error: Unable to import the file."});
  ExpectOldCopyConnected();

  // The new file's place is taken by something that cannot be removed.
  dialogs_.messages.clear();
  // A non-empty folder at the rebuild file's path cannot be removed, so the rebuild fails before
  // the swap; the folder is cleaned up before checking.
  QDir(support_.path()).mkpath("AJ1.sqlite.rebuild/inside");
  Rebuild("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n5\t0");
  ASSERT_EQ(dialogs_.messages.size(), 1);
  EXPECT_TRUE(dialogs_.messages[0].startsWith("Error: "));
  QDir(SupportPath("AJ1.sqlite.rebuild")).removeRecursively();
  ExpectOldCopyConnected();

  // Each injected fault is tried with and without hard links; the message must be the same either
  // way, and no alert may appear.
  const struct {
    WholeTable::Fault fault;
    const char* message;
  } faults[] = {
      {WholeTable::Fault::CreateTable, "Error: table AJ1 cannot be made"},
      {WholeTable::Fault::Insert, "Error: disk I/O error"},
      {WholeTable::Fault::Commit, "Error: database or disk is full"},
      {WholeTable::Fault::Replace, "Error: the working copy cannot be replaced"},
  };
  for (const auto& f : faults) {
    for (const bool hardLinks : {true, false}) {
      dialogs_.messages.clear();
      WholeTable::SetFaultForTesting(f.fault);
      DatabaseFiles::SetNoHardLinksForTesting(!hardLinks);
      Rebuild("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n5\t0\n6\t0\n7\t0");
      DatabaseFiles::SetNoHardLinksForTesting(false);
      EXPECT_EQ(dialogs_.messages, QStringList{f.message}) << hardLinks;
      ExpectOldCopyConnected();
    }
  }
  WholeTable::SetFaultForTesting(WholeTable::Fault::None);
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

// A rename can take effect and still report a failure (on a network file
// system): the backup then holds the only old table and is kept, and the
// message names it.
TEST_F(RebuildTest, ASwapThatTookEffectDespiteItsFailureKeepsTheBackup) {
  for (const bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "linked backup" : "copied backup");
    if (!InfoDB::DB().IsOpen()) ASSERT_TRUE(InfoDB::Connect());  // the template again
    dialogs_.messages.clear();
    RebuildWithSwapFault(WholeTable::Fault::ReplaceReportsFailure, hardLinks);
    // The failure is reported as a message; the backup keeps the old rows and the new one-row
    // table stays connected.
    EXPECT_EQ(dialogs_.messages,
              QStringList{"Error: Input/output error\n\nThe replaced database file is "
                          "kept beside it as \u201C" +
                          kBackup + "\u201D."});
    EXPECT_EQ(Fixtures::Dump(SupportPath(kBackup)), oldRows_);
    EXPECT_EQ(Fixtures::Dump(SupportPath("AJ1.sqlite")), QStringList{"5|0|||||||<null>"});
    EXPECT_TRUE(InfoDB::DB().IsOpen());
    // The next round starts again from the old table.
    InfoDB::ResetForTesting();
    QFile::remove(SupportPath(kBackup));
    DatabaseFiles::Remove(SupportPath("AJ1.sqlite"));
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

// Some file systems remove the working copy's name before a rename over it,
// and the rename can still fail: the old table goes back under that name and
// stays in use. A backup put back as a copy is kept too.
TEST_F(RebuildTest, ASwapThatRemovedTheWorkingCopyPutsTheOldTableBack) {
  const QString keptAs =
      "\n\nThe replaced database file is kept beside it as \u201C" + kBackup + "\u201D.";
  for (const bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "linked backup" : "copied backup");
    dialogs_.messages.clear();
    RebuildWithSwapFault(WholeTable::Fault::ReplaceRemovesTarget, hardLinks);
    // With hard links no backup is left and none is named; with a copied backup the file stays and
    // the message names it.
    EXPECT_EQ(dialogs_.messages,
              QStringList{"Error: Input/output error\n\nNothing was imported. The "
                          "database file was put back as it was." +
                          (hardLinks ? QString() : keptAs)});
    if (!hardLinks) {
      EXPECT_EQ(Fixtures::Dump(SupportPath(kBackup)), oldRows_);
      QFile::remove(SupportPath(kBackup));
    }
    ExpectOldCopyConnected();
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_FALSE(General::QuitRequested());
}

// Where the old table cannot be put back either, the application does not go
// on without a table: it ends, and the alert names the backup that holds it.
TEST_F(RebuildTest, AnOldTableThatCannotBePutBackEndsWithAQuitAlert) {
  for (const bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "linked backup" : "copied backup");
    dialogs_.alerts.clear();
    RebuildWithSwapFault(WholeTable::Fault::ReplaceRemovesTargetForGood, hardLinks);
    // Read before the reset, which clears the quit request for the next round.
    const bool quit = General::QuitRequested();
    General::ResetQuitRequestForTesting();
    EXPECT_EQ(dialogs_.AlertLines(),
              QStringList{"Quit|Error|Error: Input/output error\nConnection Error: "
                          "Read-only file system\n\nThe replaced database file is kept "
                          "beside it as \u201C" +
                          kBackup + "\u201D."});
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_TRUE(quit);
    EXPECT_FALSE(InfoDB::DB().IsOpen());
    // Only the backup remains, and the connection stays closed.
    EXPECT_EQ(QDir(support_.path()).entryList(QDir::Files), QStringList{kBackup});
    EXPECT_EQ(Fixtures::Dump(SupportPath(kBackup)), oldRows_);
    // The next round starts again from the old table.
    ASSERT_TRUE(QFile::rename(SupportPath(kBackup), SupportPath("AJ1.sqlite")));
    InfoDB::ResetForTesting();
    ASSERT_TRUE(InfoDB::Connect());
  }
}

// A new table that cannot be connected after the swap would make every
// later lookup fail: the application ends, naming the reason and the backup.
TEST_F(RebuildTest, ANewTableThatCannotBeOpenedEndsWithAQuitAlert) {
  StampWorkingCopy();
  // The rebuild and swap succeed, but connecting to the new table fails, so the connection stays
  // closed and the backup still holds the old rows.
  WholeTable::SetFaultForTesting(WholeTable::Fault::Reopen);
  Rebuild("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n5\t0");
  WholeTable::SetFaultForTesting(WholeTable::Fault::None);
  const bool quit = General::QuitRequested();
  General::ResetQuitRequestForTesting();
  EXPECT_EQ(
      dialogs_.AlertLines(),
      QStringList{"Quit|Error|Connection Error: unable to open database file\n\nThe "
                  "replaced database file is kept beside it as \u201C" +
                  kBackup + "\u201D."});
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  EXPECT_TRUE(quit);
  EXPECT_FALSE(InfoDB::DB().IsOpen());
  EXPECT_EQ(Fixtures::Dump(SupportPath(kBackup)), oldRows_);
}

}  // namespace
