/*
 * Exercises InfoDB, which keeps a writable working copy of the AJ1 template database in the
 * support folder and answers glyph lookups from it. Connect checks the template first and copies
 * it on first start, keeping the modification time. It also clears stale journals and the
 * leftovers of a cut-short rebuild or backup, and offers to replace a working copy it cannot use.
 * RenameFile and RemoveFile close the connection before they move or delete the copy and its
 * journal. Lookups bind their arguments, report failures as alerts and answer empty. InfoDB's
 * state lasts across calls, so tests that reconnect call ResetForTesting first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "GlyphdbFixtures.h"
#include "glyphdb/DatabaseFiles.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "shared/AppPaths.h"
#include "shared/General.h"

namespace {

// Uses POSIX stat to read the modification time with nanoseconds, so copies can be compared below
// whole seconds; the struct starts zeroed, so a failed stat reads as zero.
struct timespec ModificationTime(const QString& path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_mtim;
}

// QFile::setFileTime needs an open file, hence the ReadWrite open; a failed ASSERT here only
// returns from this helper, not from the calling test.
void SetModificationTime(const QString& path, const QDateTime& time) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

using InfoDBConnectTest = GlyphdbTest;

TEST_F(InfoDBConnectTest, FirstStartCopiesTheTemplateKeepingItsTime) {
  const QString templatePath = ResourcePath("AJ1.sqlite");
  Fixtures::MakeAJ1(templatePath, {Fixtures::Glyph("0", "space")});
  // A time with milliseconds makes the comparison below check sub-second precision, not just
  // seconds.
  SetModificationTime(templatePath, QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9, 123)));

  ASSERT_TRUE(InfoDB::Connect());
  const QString copy = SupportPath("AJ1.sqlite");
  EXPECT_EQ(InfoDB::DBFile(), copy);
  EXPECT_EQ(InfoDB::WorkingCopyPath(), copy);
  const auto copied = ModificationTime(copy);
  const auto original = ModificationTime(templatePath);
  EXPECT_EQ(copied.tv_sec, original.tv_sec);
  EXPECT_EQ(copied.tv_nsec, original.tv_nsec);
  // The copy must be writable, unlike a plain copy that could keep a read-only template's
  // permissions.
  EXPECT_TRUE(QFileInfo(copy).isWritable());
  EXPECT_EQ(InfoDB::FindCIDWithName("space"), "0");
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(InfoDBConnectTest, AnExistingWorkingCopyIsUsedUnchanged) {
  Fixtures::MakeAJ1(ResourcePath("AJ1.sqlite"), {Fixtures::Glyph("0", "template")});
  Fixtures::MakeAJ1(SupportPath("AJ1.sqlite"), {Fixtures::Glyph("0", "annotated")});
  // The existing copy is not overwritten: only its own row is found, and the template's row is
  // not.
  ASSERT_TRUE(InfoDB::Connect());
  EXPECT_EQ(InfoDB::FindCIDWithName("annotated"), "0");
  EXPECT_EQ(InfoDB::FindCIDWithName("template"), "");
}

TEST_F(InfoDBConnectTest, FailuresShowQuitAlerts) {
  // The template is tested first, even with a working copy present.
  Fixtures::MakeAJ1(SupportPath("AJ1.sqlite"), {Fixtures::Glyph("0")});
  // With no template, Connect fails before it looks at the working copy, and DBFile stays empty.
  EXPECT_FALSE(InfoDB::Connect());
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{"Quit|AJ1.sqlite is missing.|"});
  EXPECT_EQ(InfoDB::DBFile(), "");

  // A working copy that cannot be opened fails at the connection.
  dialogs_.alerts.clear();
  Fixtures::MakeAJ1(ResourcePath("AJ1.sqlite"), {Fixtures::Glyph("0")});
  ASSERT_TRUE(QFile::remove(SupportPath("AJ1.sqlite")));
  // A directory now sits at the working copy's path, so no copy is made over it, and SQLite cannot
  // open it.
  ASSERT_TRUE(QDir().mkpath(SupportPath("AJ1.sqlite")));
  EXPECT_FALSE(InfoDB::Connect());
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"Quit|Error|Connection Error: unable to open database file"});
  EXPECT_FALSE(InfoDB::DB().IsOpen());
  // DBFile is set before the open fails, so it names the path that failed.
  EXPECT_EQ(InfoDB::DBFile(), SupportPath("AJ1.sqlite"));
  ASSERT_TRUE(QDir(SupportPath("AJ1.sqlite")).removeRecursively());

  // A folder that cannot be made: the copy alert names it.
  dialogs_.alerts.clear();
  Fixtures::WriteFile(ScratchPath("plain-file"), "x");
  const QString blocked = ScratchPath("plain-file/varentis");
  // A regular file as the parent makes the support folder impossible to create, so the copy step
  // fails and its alert shows the folder in native separators.
  AppPaths::SetApplicationSupportFolderForTesting(blocked);
  EXPECT_FALSE(InfoDB::Connect());
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"Quit|The database file could not be copied. Check the access "
                        "authority.|" +
                        QDir::toNativeSeparators(blocked)});
}

// A working copy that is damaged, no database or lacks its table is named
// and, when the user agrees, replaced by a fresh copy of the template; the
// damaged file stays beside it under the backup name a reset would give it.
TEST_F(InfoDBConnectTest, ADamagedWorkingCopyIsReplacedWhenTheUserAgrees) {
  Fixtures::MakeAJ1(ResourcePath("AJ1.sqlite"), {Fixtures::Glyph("0", "fresh")});
  // A table of many pages, of which only the first survive.
  QList<CellRow> many;
  // 2000 rows with 40-character names fill many pages, so the first 8192 bytes hold only part of
  // the database.
  for (int cid = 0; cid < 2000; ++cid) {
    many.append(Fixtures::Glyph(QString::number(cid), QString(40, u'n')));
  }
  Fixtures::MakeAJ1(ScratchPath("whole.sqlite"), many);
  const QByteArray truncated =
      Fixtures::ReadFile(ScratchPath("whole.sqlite")).first(8192);
  Fixtures::MakeTable(ScratchPath("other.sqlite"), "CREATE TABLE Other (a TEXT)", "Other",
                      {});
  // Each case gives the working copy's bytes and the SQLite message the offer must quote; an empty
  // file opens as an empty database, so it fails only at the table check.
  const struct {
    const char* name;
    QByteArray bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "no such table: AJ1"},
      {"garbage", QByteArray(4096, 'x'), "file is not a database"},
      {"truncated", truncated, "database disk image is malformed"},
      {"no table", Fixtures::ReadFile(ScratchPath("other.sqlite")), "no such table: AJ1"},
  };
  const QString copy = SupportPath("AJ1.sqlite");
  // The backup name comes from the copy's modification time, down to the second, which the loop
  // sets to the matching time.
  const QString backup = "AJ1-2024-03-02-14-03-05.sqlite";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the connection left by the previous case, so Connect runs its checks again.
    InfoDB::ResetForTesting();
    dialogs_.alerts.clear();
    // A backup left by the previous case would hold the name and push the new one to a numbered
    // variant.
    QFile::remove(SupportPath(backup));
    Fixtures::WriteFile(copy, c.bytes);
    SetModificationTime(copy, QDateTime(QDate(2024, 3, 2), QTime(14, 3, 5)));

    // Declining leaves the damaged file byte for byte as it was, and the connection stays closed.
    dialogs_.alertAnswers = {false};  // declined: nothing changes
    EXPECT_FALSE(InfoDB::Connect());
    EXPECT_FALSE(InfoDB::DB().IsOpen());
    EXPECT_EQ(Fixtures::ReadFile(copy), c.bytes);
    const QString offer = "YesNo|The database file \u201C" + copy +
                          "\u201D is damaged and cannot be used.|" + c.reason +
                          "\n\nReplace it with a fresh copy of the original database "
                          "file? The damaged file is kept beside it as \u201C" +
                          backup + "\u201D. Choose Cancel to quit.";
    EXPECT_EQ(dialogs_.AlertLines(), QStringList{offer});

    dialogs_.alerts.clear();
    // Agreeing shows the same offer, then moves the damaged file to the backup name, copies the
    // template afresh and connects.
    dialogs_.alertAnswers = {true};
    EXPECT_TRUE(InfoDB::Connect());
    EXPECT_EQ(dialogs_.AlertLines(), QStringList{offer});
    EXPECT_EQ(InfoDB::FindCIDWithName("fresh"), "0");
    EXPECT_EQ(Fixtures::ReadFile(SupportPath(backup)), c.bytes);
    EXPECT_FALSE(General::QuitRequested());
  }
  // Alerts are cleared before each step, so only the last case's offer is left.
  EXPECT_EQ(dialogs_.alerts.size(), 1);
}

TEST_F(InfoDBConnectTest, StaleJournalIsRemovedBeforeACopyIsMade) {
  Fixtures::MakeAJ1(ResourcePath("AJ1.sqlite"), {Fixtures::Glyph("0", "fresh")});
  // A journal sits in the support folder while there is no working copy yet; Connect must delete
  // it before the template is copied there.
  Fixtures::WriteFile(SupportPath("AJ1.sqlite-journal"), QByteArray(1024, '\xd9'));
  ASSERT_TRUE(InfoDB::Connect());
  EXPECT_FALSE(QFile::exists(SupportPath("AJ1.sqlite-journal")));
  EXPECT_EQ(InfoDB::FindCIDWithName("fresh"), "0");
}

// A rebuild cut short leaves its half-built file and journal, and, killed
// between keeping the backup and the swap, a backup that is only a second
// name of the working copy; a column import cut short while keeping its
// backup leaves the unnamed part of it. The next start removes them and
// nothing else.
TEST_F(InfoDBConnectTest, LeftoversOfARebuildCutShortAreRemoved) {
  // Connecting and then resetting leaves a real working copy on disk for the next Connect to start
  // from.
  ConnectWorkingCopy({Fixtures::Glyph("0", "kept")});
  InfoDB::ResetForTesting();
  Fixtures::WriteFile(SupportPath("AJ1.sqlite.rebuild"), "half");
  Fixtures::WriteFile(SupportPath("AJ1.sqlite.rebuild-journal"), "journal");
  Fixtures::WriteFile(SupportPath("AJ1.sqlite.backup"), "part");
  Fixtures::WriteFile(SupportPath("AJ1.sqlite.backup-journal"), "journal");
  // The hard link gives the dated name the very file of the working copy, while the older dated
  // name is an independent copy, a real backup that must survive.
  ASSERT_EQ(
      ::link(
          QFile::encodeName(SupportPath("AJ1.sqlite")).constData(),
          QFile::encodeName(SupportPath("AJ1-2024-01-02-03-04-05.sqlite")).constData()),
      0);
  ASSERT_TRUE(QFile::copy(SupportPath("AJ1.sqlite"),
                          SupportPath("AJ1-2023-01-02-03-04-05.sqlite")));

  ASSERT_TRUE(InfoDB::Connect());
  // Only the real backup and the working copy remain, listed by name.
  EXPECT_EQ(QDir(support_.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"AJ1-2023-01-02-03-04-05.sqlite", "AJ1.sqlite"}));
  EXPECT_EQ(InfoDB::FindCIDWithName("kept"), "0");
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

// A column import killed while writing its backup leaves only the unnamed
// part of it and its journal, with no rebuild leftover beside them: the next
// start removes the part and keeps every named backup.
TEST_F(InfoDBConnectTest, APartOfABackupCutShortIsRemovedByItself) {
  ConnectWorkingCopy({Fixtures::Glyph("0", "kept")});
  InfoDB::ResetForTesting();
  Fixtures::WriteFile(SupportPath("AJ1.sqlite.backup"), "part");
  Fixtures::WriteFile(SupportPath("AJ1.sqlite.backup-journal"), "journal");
  // A named backup beside the part shows that the removal stops at the unnamed part.
  ASSERT_TRUE(QFile::copy(SupportPath("AJ1.sqlite"),
                          SupportPath("AJ1-2023-01-02-03-04-05.sqlite")));

  ASSERT_TRUE(InfoDB::Connect());
  EXPECT_EQ(QDir(support_.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"AJ1-2023-01-02-03-04-05.sqlite", "AJ1.sqlite"}));
  EXPECT_EQ(InfoDB::FindCIDWithName("kept"), "0");
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

using InfoDBFilesTest = GlyphdbTest;

TEST_F(InfoDBFilesTest, RenameFileMakesBackupsThatNeverOverwrite) {
  ConnectWorkingCopy({Fixtures::Glyph("0", "first")});
  const QDateTime stamp(QDate(2024, 3, 2), QTime(14, 3, 5));
  // RenameFile builds the backup name from this modification time, year through second, so setting
  // it fixes the expected name.
  SetModificationTime(SupportPath("AJ1.sqlite"), stamp);
  // The journal moves along under the backup name with its own suffix.
  Fixtures::WriteFile(SupportPath("AJ1.sqlite-journal"), "journal");

  EXPECT_EQ(InfoDB::RenameFile(), "AJ1-2024-03-02-14-03-05.sqlite");
  EXPECT_FALSE(InfoDB::DB().IsOpen());  // closed before the file moved
  EXPECT_FALSE(QFile::exists(SupportPath("AJ1.sqlite")));
  EXPECT_FALSE(QFile::exists(SupportPath("AJ1.sqlite-journal")));
  EXPECT_EQ(Fixtures::ReadFile(SupportPath("AJ1-2024-03-02-14-03-05.sqlite-journal")),
            "journal");
  // DBFile still names the working copy's path though the file is gone, so the next Connect copies
  // the template there again.
  EXPECT_EQ(InfoDB::DBFile(), SupportPath("AJ1.sqlite"));

  // More copies with the same time get "-2", "-3", ...; a journal left
  // under a name keeps that name taken too.
  Fixtures::WriteFile(SupportPath("AJ1-2024-03-02-14-03-05-3.sqlite-journal"), "stale");
  // The first repeat takes -2; -3 is held by the stale journal, so the second repeat skips to -4.
  for (const char* expected :
       {"AJ1-2024-03-02-14-03-05-2.sqlite", "AJ1-2024-03-02-14-03-05-4.sqlite"}) {
    // Each Connect makes a fresh copy, whose time is set back to the same stamp so that the names
    // collide.
    ASSERT_TRUE(InfoDB::Connect());
    SetModificationTime(SupportPath("AJ1.sqlite"), stamp);
    EXPECT_EQ(InfoDB::RenameFile(), expected);
  }
  QFile::remove(SupportPath("AJ1-2024-03-02-14-03-05.sqlite-journal"));  // not a real one
  // The first backup still holds only its one row, named first.
  const QStringList backup =
      Fixtures::Dump(SupportPath("AJ1-2024-03-02-14-03-05.sqlite"));
  ASSERT_EQ(backup.size(), 1);
  EXPECT_TRUE(backup.first().contains("first"));

  // The reset's next Connect reads a fresh copy of the template.
  ASSERT_TRUE(InfoDB::Connect());
  // The fresh copy answers first as well, so the template holds the same row the first working
  // copy had.
  EXPECT_EQ(InfoDB::FindCIDWithName("first"), "0");
}

// When the working copy cannot be renamed it stays in use, connected.
TEST_F(InfoDBFilesTest, AFailedRenameKeepsTheCopyConnected) {
  ConnectWorkingCopy({Fixtures::Glyph("0", "kept")});
  // The failure switch is turned off right after the call, so later tests and teardown move files
  // normally.
  DatabaseFiles::SetMoveFailureForTesting(true);
  QString error;
  const QString backup = InfoDB::RenameFile(&error);
  DatabaseFiles::SetMoveFailureForTesting(false);
  EXPECT_EQ(backup, "");
  // The failure is returned as text naming the full path, not shown as an alert.
  EXPECT_EQ(error, SupportPath("AJ1.sqlite") + " cannot be renamed");
  EXPECT_TRUE(InfoDB::DB().IsOpen());
  EXPECT_EQ(InfoDB::FindCIDWithName("kept"), "0");
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(InfoDBFilesTest, WithoutAWorkingCopyNothingHappens) {
  QString error = "untouched";
  // With nothing connected, RenameFile returns empty and leaves the error text as it was, and
  // RemoveFile creates and deletes nothing.
  EXPECT_EQ(InfoDB::RenameFile(&error), "");
  EXPECT_EQ(error, "untouched");
  InfoDB::RemoveFile();
  EXPECT_TRUE(QDir(support_.path()).isEmpty());
}

TEST_F(InfoDBFilesTest, RemoveFileClosesAndDeletesWithTheJournal) {
  ConnectWorkingCopy({Fixtures::Glyph("0")});
  Fixtures::WriteFile(SupportPath("AJ1.sqlite-journal"), "journal");
  InfoDB::RemoveFile();
  EXPECT_FALSE(InfoDB::DB().IsOpen());
  EXPECT_FALSE(QFile::exists(SupportPath("AJ1.sqlite")));
  EXPECT_FALSE(QFile::exists(SupportPath("AJ1.sqlite-journal")));
}

using InfoDBLookupTest = GlyphdbTest;

TEST_F(InfoDBLookupTest, RowsByCodePointMatchWholeElementsIgnoringCase) {
  ConnectWorkingCopy({
      Fixtures::Glyph("1", "a", "", "24E00"),
      Fixtures::Glyph("2", "b", "", "4E00, 2F00"),
      Fixtures::Glyph("3", "c", "", "5000,5001"),
      Fixtures::Glyph("4", "d", "", "3000"),
      Fixtures::Glyph("5", "e", "", ""),
  });
  // Code points match whole elements separated by a comma and a space, ignoring case: 4E00 finds
  // row 2 and not 24E00; E00 finds nothing; 5000 misses because row 3's text has no space after
  // its comma, so 5000,5001 is its only element. Wildcards and a quote match nothing.
  const struct {
    const char* codePoint;
    const char* cid;  // "" for no row
  } cases[] = {
      {"4E00", "2"}, {"4e00", "2"}, {"2F00", "2"}, {"24E00", "1"},
      {"E00", ""},   {"5000", ""},  {"5001", ""},  {"5000,5001", "3"},
      {"3000", "4"}, {"_E00", ""},  {"%", ""},     {"4E00'", ""},
  };
  for (const auto& c : cases) {
    const auto row = InfoDB::FindDatabaseRowWithCodePoint(c.codePoint);
    EXPECT_EQ(row ? row->cid : QString(), c.cid) << c.codePoint;
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(InfoDBLookupTest, RowsByCIDAndTheirColumns) {
  // The fourth column is read as h, the seventh as glyphs and the last by FindVrt2ORGWithCID;
  // nullopt stores NULL.
  ConnectWorkingCopy({
      {"123", "2", "full", "prop", "3042", "hiragana-a", "a-hira", "456"},
      {"456", "2", "full", "full", "3042", "hiragana-a.vert", std::nullopt, std::nullopt},
  });
  const auto row = InfoDB::FindDatabaseRowWithCID("123");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->cid, "123");
  EXPECT_EQ(row->sup, "2");
  EXPECT_EQ(row->h, "prop");
  EXPECT_EQ(row->Value("glyphs"), "a-hira");
  EXPECT_EQ(row->gsub, "");
  EXPECT_EQ(InfoDB::FindDatabaseRowWithCID("456")->glyphs, "");  // NULL reads as ""

  // CIDs match as exact text: 0123 does not find 123, and a quote or an empty CID finds nothing
  // without an alert.
  const struct {
    const char* cid;
    bool found;
    const char* vrt2;
    const char* h;
  } cases[] = {
      {"123", true, "456", "prop"}, {"456", true, "", "full"}, {"0123", false, "", ""},
      {"12'3", false, "", ""},      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InfoDB::FindDatabaseRowWithCID(c.cid).has_value(), c.found) << c.cid;
    EXPECT_EQ(InfoDB::FindVrt2ORGWithCID(c.cid), c.vrt2) << c.cid;
    EXPECT_EQ(InfoDB::FindHWithCID(c.cid), c.h) << c.cid;
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(InfoDBLookupTest, NamesMatchExactlyAndQuotesAreLiteral) {
  ConnectWorkingCopy({
      Fixtures::Glyph("1", "ABC"),
      Fixtures::Glyph("2", "it's"),
      Fixtures::Glyph("3", "100%"),
      Fixtures::Glyph("4", "a_b"),
  });
  // Letter case counts, and quote, percent and underscore are plain characters, so 100 and axb
  // find nothing.
  const struct {
    const char* name;
    const char* cid;
  } cases[] = {{"ABC", "1"}, {"abc", ""},  {"it's", "2"}, {"100%", "3"},
               {"100", ""},  {"a_b", "4"}, {"axb", ""},   {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(InfoDB::FindCIDWithName(c.name), c.cid) << c.name;
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(InfoDBLookupTest, NameDifferencesCountLetterCaseAndTreatNullAsEmpty) {
  ConnectWorkingCopy({
      Fixtures::Glyph("1", "x", "X"),
      Fixtures::Glyph("2", "name", ""),
      Fixtures::Glyph("3", "", ""),
      {"4", "0", "full", "full", "", std::nullopt, std::nullopt, ""},
      {"5", "0", "full", "full", "", "", std::nullopt, ""},
      Fixtures::Glyph("6", "same", "same"),
      Fixtures::Glyph("7", "", "only-glyphs"),
  });
  // Row 1 differs only in case, and rows 2 and 7 have one side empty. Rows 3 and 4 are empty or
  // NULL on both sides, row 5 pairs empty with NULL and row 6 is equal, so none of these count.
  // The whole list is compared, so its order is checked too.
  QStringList cids;
  for (const GlyphRow& row : InfoDB::FindNameDiff()) cids << row.cid;
  EXPECT_EQ(cids, (QStringList{"1", "2", "7"}));
}

TEST_F(InfoDBLookupTest, LookupsWithoutAConnectionReportAndAnswerEmpty) {
  // Never connected; no handle is touched.
  EXPECT_FALSE(InfoDB::FindDatabaseRowWithCID("1"));
  EXPECT_FALSE(InfoDB::FindDatabaseRowWithCodePoint("4E00"));
  EXPECT_EQ(InfoDB::FindVrt2ORGWithCID("1"), "");
  EXPECT_EQ(InfoDB::FindHWithCID("1"), "");
  EXPECT_EQ(InfoDB::FindCIDWithName("a"), "");
  EXPECT_TRUE(InfoDB::FindNameDiff().isEmpty());
  // Each of the six lookups shows its own alert.
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList(6, "OK|Error|DB Error: database is not open"));
}

TEST_F(InfoDBLookupTest, AFailingQueryReportsAndTheNextOneWorks) {
  ConnectWorkingCopy({Fixtures::Glyph("1", "a")});
  // Renaming the table makes the next query fail on an open connection; renaming it back shows
  // that the following lookup still works.
  ASSERT_TRUE(InfoDB::DB().Exec("ALTER TABLE AJ1 RENAME TO Other"));
  EXPECT_TRUE(InfoDB::FindNameDiff().isEmpty());
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{"OK|Error|DB Error: no such table: AJ1"});
  ASSERT_TRUE(InfoDB::DB().Exec("ALTER TABLE Other RENAME TO AJ1"));
  EXPECT_EQ(InfoDB::FindCIDWithName("a"), "1");
}

}  // namespace
