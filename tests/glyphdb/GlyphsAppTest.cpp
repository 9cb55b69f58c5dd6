/*
 * Checks the Glyphs app importer: recognising an app by its folder name, parsing its Adobe-Japan1
 * map and its Info.plist, finding the map inside the bundle, and writing names into the glyphs
 * column of AJ1. Import tests build fake bundles under the scratch folder and queue the folder
 * answer in the scripted dialogs. Each then calls GlyphsApp::Get and inspects the alerts, the
 * glyphs column and Preferences::pGlyphsVerInfo. SetUp sets that preference to "before", so a test
 * can tell whether an import recorded a version.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "GlyphdbFixtures.h"
#include "glyphdb/GlyphsApp.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "shared/Preferences.h"

namespace {

// The three places a map can sit in a bundle; MapFileAndVersionPaths shows MapFilePath choosing
// them in this order.
const char* const kPluginMap =
    "Contents/PlugIns/OTF.glyphsFileFormat/Contents/Resources/MapFileAdobeJapan1.txt";
const char* const kPluginMapDash =
    "Contents/PlugIns/OTF.glyphsFileFormat/Contents/Resources/MapFileAdobe-Japan1.txt";
const char* const kFrameworkMap =
    "Contents/Frameworks/GlyphsCore.framework/Versions/A/Resources/"
    "MapFileAdobe-Japan1.txt";

class GlyphsAppTest : public GlyphdbTest {
 protected:
  void SetUp() override {
    GlyphdbTest::SetUp();
    Preferences::pGlyphsVerInfo = "before";
  }

  // An application folder with files at relative paths.
  QString MakeBundle(const QString& name,
                     const QList<std::pair<QString, QByteArray>>& files) {
    // Files are written first, creating their parent folders; the last mkpath makes the bundle
    // exist even when it has no files.
    const QString bundle = ScratchPath(name);
    for (const auto& [relative, bytes] : files) {
      const QString path = QDir(bundle).filePath(relative);
      QDir().mkpath(QFileInfo(path).path());
      Fixtures::WriteFile(path, bytes);
    }
    QDir().mkpath(bundle);
    return bundle;
  }

  QString Glyphs(const QString& cid) {
    // The glyphs column of one CID, or "<no row>" when the CID is absent.
    Sqlite::Statement s(InfoDB::DB(), "SELECT glyphs FROM AJ1 WHERE cid = ?1");
    s.BindText(1, cid);
    return s.Step() == Sqlite::StepResult::Row ? s.ColumnText(0) : "<no row>";
  }
};

TEST(GlyphsAppNameTest, NameTest) {
  const struct {
    const char* name;
    bool passes;
  } cases[] = {
      {"Glyphs 3.app", true}, {"glyphs.APP", true},    {"GlyphsMini.app", true},
      {"Glyphs.app", true},   {"MyGlyphs.app", false}, {"Glyphs 3", false},
      {"Glyph.app", false},   {"Glyphsapp", false},    {"", false},
  };
  // A name must start with "Glyphs" and end with ".app", case ignored: "GlyphsMini.app" and
  // "glyphs.APP" pass, but "MyGlyphs.app" and "Glyph.app" fail.
  for (const auto& c : cases)
    EXPECT_EQ(GlyphsApp::IsGlyphsAppName(c.name), c.passes) << c.name;
}

TEST(GlyphsAppParseTest, MapLines) {
  using Map = GlyphsApp::NameMap;
  const struct {
    const char* text;
    Map expected;
  } cases[] = {
      {"1\tuni0021", Map{{"1", "uni0021"}}},
      {"1\tname\tthird\tfourth", Map{{"1", "name"}}},
      {"1 name\n2\tb", Map{{"2", "b"}}},
      {"1\ta\r\n2\tb\r3\tc", Map{{"1", "a"}, {"2", "b"}, {"3", "c"}}},
      {"1\ta\n2\tb\n1\tc", Map{{"1", "c"}, {"2", "b"}}},
      {"  \n1\t a b \n\n", Map{{"1", " a b"}}},  // fields are not trimmed, the text is
      {" \n\t\nno tab", Map{}},
      {"99999\tx\n\tempty-cid", Map{{"99999", "x"}, {"", "empty-cid"}}},
  };
  // A line needs a tab: the CID comes before it and the name runs to the next tab. Lines without
  // one are dropped, and LF, CRLF and CR all end a line. A later duplicate CID takes over the
  // earlier entry's position, and an empty CID is kept.
  for (const auto& c : cases)
    EXPECT_EQ(GlyphsApp::ParseMap(c.text), c.expected) << c.text;
}

TEST(GlyphsAppParseTest, A23058EntryMapClearsTheLastTwoCIDs) {
  // Only a map of exactly 23058 entries gains two more; one entry fewer or one more is kept as
  // written.
  for (const int entries : {23057, 23058, 23059}) {
    QString text;
    for (int cid = 0; cid < entries; ++cid) text += QStringLiteral("%1\tg%1\n").arg(cid);
    const GlyphsApp::NameMap map = GlyphsApp::ParseMap(text);
    if (entries == 23058) {
      ASSERT_EQ(map.size(), 23060);
      // The map holds (CID, name) pairs by position, so entries 23058 and 23059 are the two that
      // were added, each with an empty name.
      EXPECT_EQ(map[23058], std::make_pair(QString("23058"), QString()));
      EXPECT_EQ(map[23059], std::make_pair(QString("23059"), QString()));
    } else {
      EXPECT_EQ(map.size(), entries);
    }
  }
}

TEST(GlyphsAppParseTest, VersionFromInfoPlist) {
  const QString indented =
      "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "\t<key>CFBundleShortVersionString</key>\n\t<string>2.1</string>\n\n"
      "    <key>CFBundleVersion</key>\n    <string>987</string>\n</dict>\n</plist>\n";
  // The same plist with CRLF and with CR line ends must give the same version.
  QString crlf = indented;
  crlf.replace("\n", "\r\n");
  QString cr = indented;
  cr.replace("\n", "\r");
  const struct {
    QString text;
    const char* version;
  } cases[] = {
      {indented, "2.1-987"},
      {crlf, "2.1-987"},
      {cr, "2.1-987"},
      {"<key>CFBundleVersion</key><string>3151</string>", "-3151"},
      {"<dict></dict>", "-"},
      {"", "-"},
  };
  // The version is the short version string, "-", then the bundle version; a missing part stays
  // empty, so an empty plist gives "-".
  for (const auto& c : cases) {
    EXPECT_EQ(GlyphsApp::VersionFromPlist(c.text), c.version) << c.text.toStdString();
  }
}

TEST_F(GlyphsAppTest, MapFileAndVersionPaths) {
  const QString all = MakeBundle("All.app", {{kPluginMap, "1\tfirst"},
                                             {kPluginMapDash, "1\tsecond"},
                                             {kFrameworkMap, "1\tthird"}});
  // With all three maps present, the undashed plugin map wins. Without it, the dashed plugin map
  // beats the framework one, and no map at all gives an empty path.
  EXPECT_TRUE(GlyphsApp::MapFilePath(all).endsWith("/MapFileAdobeJapan1.txt"));
  const QString two =
      MakeBundle("Two.app", {{kPluginMapDash, "x"}, {kFrameworkMap, "y"}});
  EXPECT_TRUE(GlyphsApp::MapFilePath(two).contains("OTF.glyphsFileFormat"));
  const QString framework = MakeBundle("Fw.app", {{kFrameworkMap, "y"}});
  EXPECT_TRUE(GlyphsApp::MapFilePath(framework).contains("GlyphsCore.framework"));
  EXPECT_EQ(GlyphsApp::MapFilePath(MakeBundle("None.app", {})), "");

  // No Info.plist gives an empty version, while a plist lacking only the bundle version gives
  // "3.2-".
  EXPECT_EQ(GlyphsApp::GetVerInfo(framework), "");
  const QString versioned = MakeBundle(
      "V.app", {{"Contents/Info.plist",
                 "<key>CFBundleShortVersionString</key>\r\n<string>3.2</string>\r\n"}});
  EXPECT_EQ(GlyphsApp::GetVerInfo(versioned), "3.2-");
}

TEST_F(GlyphsAppTest, ImportWritesNamesAndRecordsTheVersion) {
  ConnectWorkingCopy({Fixtures::Glyph("0", "space", "old"),
                      Fixtures::Glyph("1", "exclam", "old"),
                      Fixtures::Glyph("2", "quote", "old")});
  // The map has an extra third field, CID 99 absent from the table, a repeated CID 1 whose later
  // name wins, and a U+FEFF at the start of a later line.
  const QString bundle =
      MakeBundle("Glyphs 3.app",
                 {{kPluginMapDash,
                   "0\tspace\n1\tit's 100%\textra\n99\tnot-in-table\n1\tit's 100%_x\n"
                   "2\t\xEF\xBB\xBFquote"},
                  {"Contents/Info.plist",
                   "<key>CFBundleShortVersionString</key>\n<string>3.2</string>\n"
                   "<key>CFBundleVersion</key>\n<string>3260</string>"}});
  // Answers the folder request that Get makes.
  dialogs_.folderAnswers << bundle;
  GlyphsApp::Get();
  EXPECT_EQ(dialogs_.fileRequests[0].kind, "folder");
  EXPECT_EQ(dialogs_.fileRequests[0].prompt, "Select a Glyphs App.");
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"OK|It was imported into the database.|It will "
                        "be reflected in the next search."});
  EXPECT_EQ(Glyphs("0"), "space");
  EXPECT_EQ(Glyphs("1"), "it's 100%_x");  // quotes and wildcards stored literally
  EXPECT_EQ(Glyphs("2"), QStringView(u"\uFEFFquote"));  // kept inside the file
  EXPECT_EQ(Preferences::pGlyphsVerInfo, "3.2-3260");
  // After a successful import, no transaction is left open.
  EXPECT_FALSE(InfoDB::DB().InTransaction());
}

// A map that names no row of the table imports nothing, and its version is
// not recorded: a recorded version claims that editor's names are in the table.
TEST_F(GlyphsAppTest, AMapThatWritesNoRowSaysSoAndRecordsNoVersion) {
  // No line here names a table row: there is a blank line, a line without a tab, and a CID missing
  // from the table.
  ConnectWorkingCopy({Fixtures::Glyph("0", "space", "old")});
  dialogs_.folderAnswers << MakeBundle(
      "Glyphs.app", {{kFrameworkMap, "  \nno tab here\n99\tnot-in-table\n"},
                     {"Contents/Info.plist",
                      "<key>CFBundleShortVersionString</key><string>3.2</string>"}});
  GlyphsApp::Get();
  EXPECT_EQ(dialogs_.AlertLines(),
            QStringList{"OK|Nothing was imported into the database.|No line of the file "
                        "names a CID of the table."});
  EXPECT_EQ(Preferences::pGlyphsVerInfo, "before");
  EXPECT_EQ(Glyphs("0"), "old");
}

TEST_F(GlyphsAppTest, FailuresEndTheImportWithoutChanges) {
  ConnectWorkingCopy({Fixtures::Glyph("0", "space", "old")});
  const QString map = QStringLiteral("0\tspace.new");
  // The map as UTF-16 code units after the bytes FF FE, so it is not UTF-8 text.
  QByteArray utf16Map("\xFF\xFE");
  utf16Map.append(reinterpret_cast<const char*>(map.utf16()), map.size() * 2);
  const QByteArray plist =
      "<key>CFBundleShortVersionString</key><string>3.2</string>"
      "<key>CFBundleVersion</key><string>3200</string>";
  const struct {
    QString bundle;
    const char* alert;  // "" for none
  } cases[] = {
      {"", ""},                                 // cancelled
      {ScratchPath("Glyphs-missing.app"), ""},  // vanished
      {MakeBundle("MyGlyphs.app", {{kPluginMap, "0\tx"}}), "OK|Not a Glyphs app.|"},
      {MakeBundle("Glyphs.app", {}), "OK|Not found MapFileAdobe-Japan1.txt|"},
      {MakeBundle("Glyphs2.app", {{kPluginMap, ""}}),
       "OK|There is something wrong with MapFileAdobe-Japan1.txt|"},
      {MakeBundle("Glyphs4.app",
                  {{kPluginMap, utf16Map}, {"Contents/Info.plist", plist}}),
       "OK|\u201CMapFileAdobeJapan1.txt\u201D is not UTF-8 text.|Nothing was "
       "imported. Save the file as UTF-8 and import it again."},
  };
  // A folder stands where the map file should be, so the map exists but cannot be read, giving
  // "Error accessing".
  QDir().mkpath(MakeBundle("Glyphs3.app", {}) + "/" +
                kPluginMap);  // a folder, unreadable
  // Each case starts with cleared alerts and a single folder answer; the empty answer and the
  // missing folder both end without an alert.
  for (const auto& c : cases) {
    dialogs_.alerts.clear();
    dialogs_.folderAnswers = {c.bundle};
    GlyphsApp::Get();
    EXPECT_EQ(dialogs_.AlertLines().join(""), c.alert) << c.bundle.toStdString();
  }
  dialogs_.alerts.clear();
  dialogs_.folderAnswers = {ScratchPath("Glyphs3.app")};
  GlyphsApp::Get();
  EXPECT_EQ(dialogs_.AlertLines(), QStringList{"OK|Error accessing|"});
  // After all these failures, the table and the recorded version are unchanged.
  EXPECT_EQ(Glyphs("0"), "old");
  EXPECT_EQ(Preferences::pGlyphsVerInfo, "before");
}

TEST_F(GlyphsAppTest, AFailedUpdateRollsBackBeforeAnyLaterStatement) {
  ConnectWorkingCopy(
      {Fixtures::Glyph("0", "a", "old"), Fixtures::Glyph("5", "b", "old")});
  // The trigger aborts the update of CID 5, so the import fails after CID 0 was already written.
  ASSERT_TRUE(
      InfoDB::DB().Exec("CREATE TRIGGER refuse BEFORE UPDATE ON AJ1 WHEN NEW.cid = '5' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  dialogs_.folderAnswers << MakeBundle("Glyphs.app", {{kPluginMap, "0\tnew\n5\tnew"}});
  GlyphsApp::Get();
  // The failure is shown as a message, not an alert, and the earlier write to CID 0 is rolled back
  // with it.
  EXPECT_EQ(dialogs_.messages, QStringList{"DB Error: refused"});
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
  EXPECT_FALSE(InfoDB::DB().InTransaction());
  EXPECT_EQ(Glyphs("0"), "old");
  EXPECT_EQ(Preferences::pGlyphsVerInfo, "before");

  // A later write on the shared connection is committed on its own.
  ASSERT_TRUE(InfoDB::DB().Exec("UPDATE AJ1 SET name = 'later' WHERE cid = '0'"));
  // Dump reads through its own connection, so "later" appears only if that write was committed
  // rather than held in a leftover transaction.
  EXPECT_TRUE(Fixtures::Dump(SupportPath("AJ1.sqlite")).first().contains("later"));
}

TEST_F(GlyphsAppTest, ABeginThatFailsIsReported) {
  ConnectWorkingCopy({Fixtures::Glyph("0", "a", "old")});
  // With a transaction already open, WriteNames fails and returns SQLite's error through its out
  // parameter.
  ASSERT_TRUE(InfoDB::DB().Exec("BEGIN"));
  QString error;
  EXPECT_FALSE(GlyphsApp::WriteNames(InfoDB::DB(), {{"0", "x"}}, &error));
  EXPECT_TRUE(error.contains("within a transaction"));
  // Ends the manual transaction so the connection is idle for TearDown.
  InfoDB::DB().Exec("ROLLBACK");
}

}  // namespace
