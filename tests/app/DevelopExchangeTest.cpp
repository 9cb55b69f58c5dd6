#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/DevelopExchange.h"
#include "common/FileSizeLimit.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "shared/AppPaths.h"
#include "shared/Localization.h"
#include "shared/Preferences.h"

namespace {

// The shared connection on a small glyph table of its own, rows in the
// order given.
class DevelopExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(DB().Open(folder_.filePath("AJ1.sqlite"), Sqlite::OpenMode::Create));
    ASSERT_TRUE(DB().Exec(
        "CREATE TABLE AJ1 (cid TEXT NOT NULL, sup TEXT, w TEXT, h TEXT, cmap TEXT, "
        "name TEXT, glyphs TEXT, vrt2org TEXT, gsub TEXT, PRIMARY KEY(cid))"));
  }
  void TearDown() override { DB().Close(); }

  static Sqlite::Connection& DB() { return InfoDB::DB(); }
  void AddRow(const QString& cid, const QString& cmap, const QString& name,
              const QString& glyphs) {
    Sqlite::Statement insert(DB(),
                             "INSERT INTO AJ1 (cid, w, h, cmap, name, glyphs) "
                             "VALUES (?1, 'prop', 'full', ?2, ?3, ?4)");
    insert.BindText(1, cid);
    cmap.isNull() ? insert.BindNull(2) : insert.BindText(2, cmap);
    insert.BindText(3, name);
    insert.BindText(4, glyphs);
    ASSERT_TRUE(insert.Run()) << insert.Error().toStdString();
  }
  // The column's value, "NULL" for a NULL.
  static QString Value(const QString& column, const QString& cid) {
    Sqlite::Statement row(
        DB(), "SELECT ifnull(" + column + ", 'NULL') FROM AJ1 WHERE cid = ?1");
    row.BindText(1, cid);
    return row.Step() == Sqlite::StepResult::Row ? row.ColumnText(0) : "no row";
  }
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
  }
  // Refuses to store the text "refused" in any column of kind.
  static void RefuseWrites(const QString& column) {
    ASSERT_TRUE(DB().Exec("CREATE TRIGGER refuse BEFORE UPDATE OF " + column +
                          " ON AJ1 WHEN NEW." + column +
                          " = 'refused' BEGIN SELECT RAISE(ABORT, 'refused here'); END"));
  }

  // The working copy last changed at kChanged, whose backup name is kBackup.
  void StampWorkingCopy() {
    QFile file(Path("AJ1.sqlite"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(kChanged, QFileDevice::FileModificationTime));
  }
  static inline const QDateTime kChanged{QDate(2024, 5, 6), QTime(7, 8, 9)};
  static inline const QString kBackup = "AJ1-2024-05-06-07-08-09.sqlite";

  // The database files in the folder: the working copy and any backup.
  QStringList DatabaseFiles() const {
    return QDir(folder_.path()).entryList({"AJ1*"}, QDir::Files, QDir::Name);
  }
  // Every row of the table in a database file, columns joined by "|".
  static QStringList Rows(const QString& path) {
    Sqlite::Connection db;
    if (!db.Open(path, Sqlite::OpenMode::ReadOnly)) return {"cannot open " + path};
    Sqlite::Statement rows(db, "SELECT cid, w, h, cmap, name, vrt2org FROM AJ1");
    QStringList lines;
    while (rows.Step() == Sqlite::StepResult::Row) {
      QStringList fields;
      for (int i = 0; i < 6; ++i) fields << rows.ColumnText(i);
      lines << fields.join('|');
    }
    return lines;
  }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
};

const QString kExportAllFile =
    "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n"
    "0\t0\tfull\tfull\t0020\tspace\tspace\t\n"
    "1\t1\tprop\tfull\t0021\texclam\texclam\t\n"
    "2\t7\tprop\tfull\t0022\tquotedbl\tquotedbl\t";

const QString kClosingAlert =
    "OK|It was imported into the database.|It will be reflected in the next "
    "search.\n\nThe database file as it was before the import is kept beside it as "
    "\u201C%1\u201D.";

TEST_F(DevelopExchangeTest, KindsNameFixedColumns) {
  const std::pair<const char*, const char*> kinds[] = {
      {"HorizontalWidth", "w"}, {"VerticalWidth", "h"}, {"CMap", "cmap"},
      {"SemanticName", "name"}, {"Vrt2Org", "vrt2org"}, {"GSUB", "gsub"},
  };
  for (const auto& [kind, column] : kinds) {
    EXPECT_STREQ(DevelopExchange::ColumnOfKind(kind), column) << kind;
  }
  EXPECT_EQ(DevelopExchange::ColumnOfKind("cmap"), nullptr);
  EXPECT_EQ(DevelopExchange::ColumnOfKind("w = '' --"), nullptr);
}

TEST_F(DevelopExchangeTest, ExportWritesTheColumnInTableOrder) {
  AddRow("1", "0020, 00A0", "space", "");
  AddRow("0", QString(), ".notdef", "");
  AddRow("12", "3042", "Kana.a", "");
  const QString target = Path("out.csv");
  dialogs_.fileAnswers = {target};
  // A Desktop folder of the test's own, named as the desktop names it.
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  QDir().mkpath(Path("config"));
  QDir().mkpath(Path("Desktop"));
  QFile dirs(Path("config/user-dirs.dirs"));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_DESKTOP_DIR=\"" + Path("Desktop").toUtf8() + "\"\n");
  dirs.close();
  qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());

  DevelopExchange::DevelopExportWithKind("CMap");
  EXPECT_EQ(ReadFile(target), QByteArray("1\t0020, 00A0\n0\t\n12\t3042"));
  ASSERT_EQ(dialogs_.fileRequests.size(), 1);
  EXPECT_EQ(dialogs_.fileRequests[0].kind, "save");
  EXPECT_EQ(dialogs_.fileRequests[0].suggestedName, "Develop-CMap.csv");
  EXPECT_EQ(dialogs_.fileRequests[0].extension, "");
  EXPECT_EQ(dialogs_.fileRequests[0].folder, Path("Desktop"));
  configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME")
                      : qputenv("XDG_CONFIG_HOME", configHome);

  dialogs_.fileAnswers = {target};
  DevelopExchange::DevelopExportWithKind("HorizontalWidth");
  EXPECT_EQ(ReadFile(target), QByteArray("1\tprop\n0\tprop\n12\tprop"));
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(DevelopExchangeTest, ExportOfAnEmptyTableAsksForNoFile) {
  DevelopExchange::DevelopExportWithKind("SemanticName");
  EXPECT_TRUE(dialogs_.fileRequests.isEmpty());
}

TEST_F(DevelopExchangeTest, ImportStoresTheValuesAsWritten) {
  for (const char* cid : {"0", "1", "12", "13", "14"}) AddRow(cid, "", "old", "");
  const QString file = WriteFile("in.csv",
                                 "0\tit's 100%\r\n"   // a quote and a percent sign
                                 "1\t x \textra\r\n"  // blanks kept, third field ignored
                                 "no tab here\n"
                                 "\n"
                                 "12\t\r"  // empty, not NULL
                                 "13 \tblank after the CID\n"
                                 "99\tno such row");
  dialogs_.fileAnswers = {file};

  DevelopExchange::DevelopImportWithKind("SemanticName");
  EXPECT_EQ(Value("name", "0"), "it's 100%");
  EXPECT_EQ(Value("name", "1"), " x ");
  EXPECT_EQ(Value("name", "12"), "");
  EXPECT_EQ(Value("name", "13"), "old");
  EXPECT_EQ(Value("name", "14"), "old");
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  ASSERT_EQ(dialogs_.alerts.size(), 1);
  EXPECT_EQ(dialogs_.alerts[0].message, "It was imported into the database.");
  EXPECT_TRUE(dialogs_.alerts[0].explanation.startsWith(
      "It will be reflected in the next search.\n\nThe database file as it was before "
      "the import is kept beside it as \u201CAJ1-"));
}

// A whole-table file read as a column file would write the supplement (its
// second field) into every row's column: each column import refuses it,
// after the clean-up Import All applies, and changes nothing.
TEST_F(DevelopExchangeTest, AWholeTableFileIsRefusedByEveryColumnImport) {
  for (const char* cid : {"0", "1", "2"}) AddRow(cid, "0020", "old", "");
  const QStringList before = Rows(Path("AJ1.sqlite"));
  const QString asItIs = kExportAllFile;
  const QString cleanedUp =
      "\xEF\xBB\xBF \t\"cid\"\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org \r\n1\t1\r\n";
  const struct {
    const char* kind;
    QString text;
    const char* command;  // the command named in the refusal
  } cases[] = {
      {"HorizontalWidth", asItIs, "Export H"},
      {"VerticalWidth", asItIs, "Export W"},
      {"CMap", asItIs, "Export CMap"},
      {"SemanticName", asItIs, "Semantic Name > Export..."},
      {"Vrt2Org", asItIs, "Export Vrt2Org"},
      {"HorizontalWidth", cleanedUp, "Export H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    dialogs_.alerts.clear();
    dialogs_.fileAnswers = {WriteFile("Devalop-All.csv", c.text.toUtf8())};
    DevelopExchange::DevelopImportWithKind(c.kind);
    EXPECT_EQ(dialogs_.AlertLines(),
              QStringList{QString("OK|\u201CDevalop-All.csv\u201D is a whole-table file.|"
                                  "Import it with Import All. A column import reads the "
                                  "lines that %1 writes: a CID, a tab and the value.")
                              .arg(c.command)});
    EXPECT_EQ(Rows(Path("AJ1.sqlite")), before);
    EXPECT_EQ(DatabaseFiles(), QStringList{"AJ1.sqlite"});
  }

  // A column file whose first line merely starts like the header is read
  // as before: its "cid" names no row.
  dialogs_.alerts.clear();
  dialogs_.fileAnswers = {WriteFile("Develop-HorizontalWidth.csv", "cid\tw\n1\t1/2")};
  DevelopExchange::DevelopImportWithKind("HorizontalWidth");
  ASSERT_EQ(dialogs_.alerts.size(), 1);
  EXPECT_EQ(dialogs_.alerts[0].message, "It was imported into the database.");
  EXPECT_EQ(Value("w", "1"), "1/2");
}

// Before a column import changes a row it keeps the working copy as it was,
// named as Reset and Import All name their backups, and says where.
TEST_F(DevelopExchangeTest, AColumnImportKeepsTheTableAsItWasBeforeIt) {
  for (const char* cid : {"0", "1", "2"}) AddRow(cid, "0020", "old", "");
  const QStringList before = Rows(Path("AJ1.sqlite"));
  StampWorkingCopy();
  dialogs_.fileAnswers = {
      WriteFile("Develop-HorizontalWidth.csv", "0\tprop\n1\t1/2\n2\tprop")};
  DevelopExchange::DevelopImportWithKind("HorizontalWidth");
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{kClosingAlert.arg(kBackup)});
  EXPECT_EQ(Value("w", "1"), "1/2");
  EXPECT_EQ(Rows(Path(kBackup)), before);
  EXPECT_EQ(QFileInfo(Path(kBackup)).lastModified(), kChanged);

  // The next import with the same time takes the next free name; the first
  // backup stays as it was.
  StampWorkingCopy();
  const QStringList afterFirst = Rows(Path("AJ1.sqlite"));
  dialogs_.alerts.clear();
  dialogs_.fileAnswers = {WriteFile("names.csv", "2\tnew")};
  DevelopExchange::DevelopImportWithKind("SemanticName");
  const QString second = "AJ1-2024-05-06-07-08-09-2.sqlite";
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{kClosingAlert.arg(second)});
  EXPECT_EQ(Rows(Path(second)), afterFirst);
  EXPECT_EQ(Rows(Path(kBackup)), before);
  EXPECT_EQ(DatabaseFiles(), (QStringList{second, kBackup, "AJ1.sqlite"}));
  EXPECT_FALSE(DB().InTransaction());
}

// Values the table holds already change nothing: such an import (a column's
// own export, say) writes nothing and keeps no backup, but still reports
// success as any import that names a row.
TEST_F(DevelopExchangeTest, AnImportThatChangesNoValueKeepsNoBackup) {
  for (const char* cid : {"0", "1", "2"}) AddRow(cid, "0020", "old", "");
  AddRow("3", QString(), "old", "");
  StampWorkingCopy();
  const QString file = Path("Develop-HorizontalWidth.csv");
  dialogs_.fileAnswers = {file, file};
  DevelopExchange::DevelopExportWithKind("HorizontalWidth");
  DevelopExchange::DevelopImportWithKind("HorizontalWidth");
  const QString noBackup =
      "OK|It was imported into the database.|It will be reflected in the next search.";
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{noBackup});
  EXPECT_EQ(DatabaseFiles(), QStringList{"AJ1.sqlite"});
  EXPECT_EQ(QFileInfo(Path("AJ1.sqlite")).lastModified(), kChanged);

  // Every row holds w = "prop"; rows 0 to 2 hold cmap = "0020", row 3 a NULL.
  const struct {
    const char* kind;
    const char* text;
    bool changes;
  } cases[] = {
      {"HorizontalWidth", "1\tprop\n99\tfull", false},  // a CID without a row
      {"HorizontalWidth", "1\t1/2\n1\tprop", false},    // the last value stays
      {"HorizontalWidth", "1\tprop\n1\t1/2", true},
      {"HorizontalWidth", "1\tProp", true},            // letter case counts
      {"HorizontalWidth", "2\tprop\n1\tprop", false},  // CIDs not in table order
      {"HorizontalWidth", "2\tprop\n1\tProp", true},
      {"HorizontalWidth", "2\tprop \n", true},
      {"CMap", "0\t0020\n3\t", true},  // a NULL becomes the empty text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": " + c.text);
    StampWorkingCopy();
    dialogs_.alerts.clear();
    dialogs_.fileAnswers = {WriteFile("in.csv", c.text)};
    DevelopExchange::DevelopImportWithKind(c.kind);
    EXPECT_EQ(dialogs_.AlertLines(),
              QStringList{c.changes ? kClosingAlert.arg(kBackup) : noBackup});
    EXPECT_EQ(DatabaseFiles(), (c.changes ? QStringList{kBackup, "AJ1.sqlite"}
                                          : QStringList{"AJ1.sqlite"}));
    QFile::remove(Path(kBackup));
    // Back to the start for the next case, as a change of the table's own.
    ASSERT_TRUE(DB().Exec(
        "UPDATE AJ1 SET w = 'prop', cmap = CASE cid WHEN '3' THEN NULL ELSE '0020' END"));
  }
  EXPECT_TRUE(dialogs_.messages.isEmpty());
}

// Without a backup nothing is imported, and the alert says why.
TEST_F(DevelopExchangeTest, AnImportWhoseBackupCannotBeMadeChangesNothing) {
  for (const char* cid : {"0", "1"}) AddRow(cid, "", "old", "");
  dialogs_.fileAnswers = {WriteFile("names.csv", "0\tnew\n1\tnew")};
  {
    const FileSizeLimit full(8);  // the backup's first page does not fit
    DevelopExchange::DevelopImportWithKind("SemanticName");
  }
  ASSERT_EQ(dialogs_.alerts.size(), 1);
  EXPECT_EQ(dialogs_.alerts[0].message,
            "Nothing was imported, because the database file could not be backed up.");
  EXPECT_FALSE(dialogs_.alerts[0].explanation.isEmpty());
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  EXPECT_EQ(Value("name", "0"), "old");
  EXPECT_EQ(Value("name", "1"), "old");
  EXPECT_EQ(DatabaseFiles(), QStringList{"AJ1.sqlite"});

  // Without a connection there is no working copy to keep, and nothing is
  // written beside the last connected one, where its backup would be: a part
  // left there by an earlier backup cut short stays as it is until the next
  // start removes it.
  DB().Close();
  WriteFile("AJ1.sqlite.backup", "part");
  dialogs_.alerts.clear();
  dialogs_.fileAnswers = {Path("names.csv")};
  DevelopExchange::DevelopImportWithKind("SemanticName");
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_EQ(dialogs_.messages, QStringList{"DB Error: database is not open"});
  QString error;
  EXPECT_EQ(InfoDB::KeepBackup(&error), "");
  EXPECT_EQ(error, "database is not open");
  EXPECT_EQ(ReadFile(Path("AJ1.sqlite.backup")), "part");
  EXPECT_EQ(DatabaseFiles(), (QStringList{"AJ1.sqlite", "AJ1.sqlite.backup"}));
}

TEST_F(DevelopExchangeTest, TheNewAlertsAreTranslated) {
  const QString resources = AppPaths::ResourcesFolder();
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  Localization::SetUserLanguageForTesting("ja");
  AddRow("0", "", "old", "");
  StampWorkingCopy();
  dialogs_.fileAnswers = {WriteFile("all.csv", kExportAllFile.toUtf8()),
                          WriteFile("names.csv", "0\tnew")};
  DevelopExchange::DevelopImportWithKind("CMap");
  DevelopExchange::DevelopImportWithKind("SemanticName");
  Localization::SetUserLanguageForTesting("en");
  AppPaths::SetResourcesFolderForTesting(resources);
  EXPECT_EQ(dialogs_.AlertLines(),
            (QStringList{"OK|「all.csv」はテーブル全体のファイルです。|Import All "
                         "で読み込んでください。列の読み込みで読めるのは、Export CMap "
                         "が書き出す行（CID、タブ、値）です。",
                         "OK|データベースに読み込みました。|次回の検索から反映されます。"
                         "\n\n読み込む前のデータベースファイルは「" +
                             kBackup + "」として同じフォルダに残しました。"}));
}

TEST_F(DevelopExchangeTest, AFailingLineChangesNothing) {
  for (const char* cid : {"0", "1", "2"}) AddRow(cid, "", "old", "");
  RefuseWrites("name");
  dialogs_.fileAnswers = {WriteFile("in.csv", "0\tnew\n1\trefused\n2\tnew")};

  DevelopExchange::DevelopImportWithKind("SemanticName");
  EXPECT_EQ(dialogs_.messages, QStringList{"DB Error: refused here"});
  EXPECT_TRUE(dialogs_.alerts.isEmpty());  // no closing alert after a failure
  EXPECT_FALSE(DB().InTransaction());
  for (const char* cid : {"0", "1", "2"}) EXPECT_EQ(Value("name", cid), "old") << cid;
  EXPECT_EQ(DatabaseFiles(), QStringList{"AJ1.sqlite"});  // no backup of a failure
}

TEST_F(DevelopExchangeTest, UnreadableFileChangesNothing) {
  AddRow("0", "", "old", "");
  QDir().mkpath(Path("a folder"));
  dialogs_.fileAnswers = {Path("a folder")};
  DevelopExchange::DevelopImportWithKind("SemanticName");
  EXPECT_EQ(dialogs_.messages, QStringList{"Error accessing file."});
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_EQ(Value("name", "0"), "old");

  // A cancelled dialog, or a file that vanished, ends without a word.
  dialogs_.messages.clear();
  dialogs_.fileAnswers = {"", Path("gone.csv")};
  DevelopExchange::DevelopImportWithKind("SemanticName");
  DevelopExchange::DevelopImportWithKind("SemanticName");
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

// Only UTF-8 is read: a Latin-1 file or a spreadsheet's UTF-16 "Unicode
// Text" is refused with an alert, and an import that writes no row says so.
TEST_F(DevelopExchangeTest, ImportsThatWouldWriteNothingOrGarbageSaySo) {
  AddRow("0", "", "old", "");
  AddRow("1", "", "old", "");
  const QString text = QStringLiteral("0\tcaf\u00E9\n1\tna\u00EFve");
  QByteArray utf16("\xFF\xFE");
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  const QString notUtf8 =
      "OK|\u201Cin.csv\u201D is not UTF-8 text.|Nothing was imported. Save the file as "
      "UTF-8 and import it again.";
  const QString nothing =
      "OK|Nothing was imported into the database.|No line of the file names a CID of "
      "the table.";
  const struct {
    QByteArray bytes;
    QString alert;
  } cases[] = {
      {text.toLatin1(), notUtf8},
      {utf16, notUtf8},
      {"7\tno such row\nno tab", nothing},
  };
  for (const auto& c : cases) {
    dialogs_.alerts.clear();
    dialogs_.fileAnswers = {WriteFile("in.csv", c.bytes)};
    DevelopExchange::DevelopImportWithKind("SemanticName");
    EXPECT_EQ(dialogs_.AlertLines(), QStringList{c.alert});
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_EQ(Value("name", "0"), "old");
    EXPECT_EQ(Value("name", "1"), "old");
    EXPECT_EQ(DatabaseFiles(), QStringList{"AJ1.sqlite"});
  }

  // The same text in UTF-8, a byte-order mark before it, is imported.
  dialogs_.alerts.clear();
  dialogs_.fileAnswers = {WriteFile("in.csv", "\xEF\xBB\xBF" + text.toUtf8())};
  DevelopExchange::DevelopImportWithKind("SemanticName");
  EXPECT_EQ(Value("name", "0"), QStringLiteral("caf\u00E9"));
  EXPECT_EQ(Value("name", "1"), QStringLiteral("na\u00EFve"));
  EXPECT_EQ(dialogs_.alerts.size(), 1);
}

TEST_F(DevelopExchangeTest, AnExportThatCannotBeWrittenIsReported) {
  AddRow("0", "0020", "space", "");
  WriteFile("old.csv", "old");
  dialogs_.fileAnswers = {Path("old.csv"), Path("missing/out.csv")};
  {
    const FileSizeLimit full(4);
    DevelopExchange::DevelopExportWithKind("CMap");
  }
  DevelopExchange::DevelopExportWithKind("CMap");
  ASSERT_EQ(dialogs_.alerts.size(), 2);
  EXPECT_EQ(dialogs_.AlertLines()[0],
            ScriptedDialogs::WriteFailureLine(Path("old.csv"), "File too large"));
  EXPECT_EQ(dialogs_.alerts[1].message, "Error accessing file.");
  EXPECT_FALSE(dialogs_.alerts[1].explanation.isEmpty());
  EXPECT_EQ(ReadFile(Path("old.csv")), "old");
}

TEST_F(DevelopExchangeTest, ExportedFileImportsBackUnchanged) {
  AddRow("0", "0020, 00A0", "a", "");
  AddRow("1", QString(), "b", "");
  AddRow("2", QStringLiteral("\uFEFF3042"), "c", "");
  const QString file = Path("round.csv");
  dialogs_.fileAnswers = {file, file};
  DevelopExchange::DevelopExportWithKind("CMap");
  DevelopExchange::DevelopImportWithKind("CMap");
  EXPECT_EQ(Value("cmap", "0"), "0020, 00A0");
  EXPECT_EQ(Value("cmap", "1"), "");  // a NULL comes back as the empty text
  EXPECT_EQ(Value("cmap", "2"), QStringView(u"\uFEFF3042"));
}

TEST_F(DevelopExchangeTest, RemovesEveryGlyphsNameOfTheCollection) {
  AddRow("0", "", "n", "g0");
  AddRow("23059", "", "n", "g23059");
  AddRow("23060", "", "n", "beyond");
  AddRow("007", "", "n", "not plain");
  Preferences::pGlyphsVerInfo = "3.2-3200";

  DevelopExchange::RemoveAllGlyphsName();
  EXPECT_EQ(Value("glyphs", "0"), "");
  EXPECT_EQ(Value("glyphs", "23059"), "");
  EXPECT_EQ(Value("glyphs", "23060"), "beyond");
  EXPECT_EQ(Value("glyphs", "007"), "not plain");
  EXPECT_EQ(Preferences::pGlyphsVerInfo, "");
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{
                "OK|Removed all Glyphs names.|It will be reflected in the next search."});
}

TEST_F(DevelopExchangeTest, FailedRemovalKeepsNamesAndVersion) {
  AddRow("0", "", "n", "g0");
  AddRow("5", "", "n", "g5");
  ASSERT_TRUE(
      DB().Exec("CREATE TRIGGER refuse BEFORE UPDATE OF glyphs ON AJ1 WHEN OLD.cid = '5' "
                "BEGIN SELECT RAISE(ABORT, 'refused here'); END"));
  Preferences::pGlyphsVerInfo = "3.2-3200";

  DevelopExchange::RemoveAllGlyphsName();
  EXPECT_EQ(dialogs_.messages, QStringList{"DB Error: refused here"});
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_EQ(Value("glyphs", "0"), "g0");
  EXPECT_EQ(Preferences::pGlyphsVerInfo, "3.2-3200");
  EXPECT_FALSE(DB().InTransaction());
}

}  // namespace
