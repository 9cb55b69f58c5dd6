/*
 * Tests the application's start-up and shut-down through the AppTest fixture. Each test first
 * places tools, databases and the font into temporary resource and support folders, then builds
 * the App with MakeApp and runs Start, Exec or Open. It then checks the alerts recorded by
 * dialogs_, the document windows, the menu bar state and the saved preferences file. Tests that
 * run several scenarios rebuild the fixture between them, so each scenario starts from empty
 * folders. The last two tests cover ending the application while the info panel is open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

#include "AppTestEnvironment.h"
#include "app/WindowMenuItem.h"
#include "glyphdb/EAW.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/IVS.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/UnicodeName.h"
#include "mainwindow/DocumentWindow.h"
#include "panels/InfoPanel.h"
#include "shared/Localization.h"

namespace {

// The AJ1 database in the resources serves as the template for the working copy in the support
// folder. When it is absent this alert comes first, then kNoAJ1, because the connection is still
// tried.
const char* const kTemplateMissing = "Quit|AJ1.sqlite is missing.|";
const char* const kNoAJ1 = "Quit|Error|Not Connect AJ1 DB";
const char* const kNoEAW = "Quit|Error|Not Connect EAW DB";
const char* const kNoName = "Quit|Error|Not Connect UnicodeName DB";
const char* const kNoIVS = "Quit|Error|Not Connect IVS DB";
const char* const kNoGSUB = "Quit|Error|Not Connect GSUB DB";
// With both tools absent only this alert appears, so the tools check looks for spot before tx and
// reports only the first one missing.
const char* const kNoSpot = "Quit|spot not found.|Please download this app again.";
const char* const kNoTx = "Quit|tx not found.|Please download this app again.";
const char* const kNoFont =
    "Quit|The font “Kozuka Mincho Pr6N R” is not installed.|"
    "Required as a standard font for AJ1.";

// One start-up setup: the tools and databases put in the resources folder, whether the font is
// present, and the alert lines expected in that exact order.
struct Scenario {
  const char* name;
  QStringList tools;
  bool font;
  QStringList databases;
  QStringList alerts;
};

class StartupTest : public AppTest {};

TEST_F(StartupTest, EverythingPresentOpensOneWindowWithoutAlerts) {
  ProvideResources({"tx", "spot"});
  ProvideResources(AllDatabases());
  ProvideFont(true);
  App& app = MakeApp();
  EXPECT_TRUE(app.Start());
  EXPECT_TRUE(dialogs_.alerts.isEmpty())
      << dialogs_.AlertLines().join("\n").toStdString();
  EXPECT_FALSE(General::QuitRequested());
  ASSERT_EQ(app.GetAllWindow1().size(), 1);
  EXPECT_EQ(app.GetAllWindow1().first()->windowTitle(), "Unsearched");
  // Start records 9 as the bound of the Window menu's fixed items; document entries come after
  // them.
  EXPECT_EQ(app.windowMenuDefaultUbound, 9);
  EXPECT_NE(FontInfo::BaseFont(), nullptr);
  // The Develop submenu is visible after every start.
  EXPECT_TRUE(Preferences::pIsShowAlwaysDevelop);
  EXPECT_TRUE(MainMenuBar::Instance().Item("FileDevelop")->isVisible());
}

// Each failing step shows its Quit alert and the rest of the start-up still
// runs: every later connection is tried and reports its own failure. Then no
// window opens and the run ends with exit code 0.
TEST_F(StartupTest, QuitAlertsLetTheRestOfTheStartUpRunThenNoWindow) {
  const QStringList tools = {"tx", "spot"};
  const QStringList all = AllDatabases();
  // Takes the list by value, so `all` stays whole for every scenario that removes one database.
  auto without = [](QStringList list, const QString& name) {
    list.removeAll(name);
    return list;
  };
  // The "nothing at all" list shows the start-up order: tools, then font, then for each database
  // its missing alert followed by its connection error.
  const Scenario scenarios[] = {
      {"tools missing", {}, true, all, {kNoSpot}},
      {"tx missing", {"spot"}, true, all, {kNoTx}},
      {"font missing", tools, false, all, {kNoFont}},
      {"template missing",
       tools,
       true,
       without(all, "AJ1.sqlite"),
       {kTemplateMissing, kNoAJ1}},
      {"EAW missing",
       tools,
       true,
       without(all, "EAW.sqlite"),
       {"Quit|EAW.sqlite is missing.|", kNoEAW}},
      {"UnicodeName missing",
       tools,
       true,
       without(all, "UnicodeName.sqlite"),
       {"Quit|UnicodeName.sqlite is missing.|", kNoName}},
      {"IVS missing",
       tools,
       true,
       without(all, "IVS.sqlite"),
       {"Quit|IVS.sqlite is missing.|", kNoIVS}},
      {"GSUB missing",
       tools,
       true,
       without(all, "GSUB.sqlite"),
       {"Quit|GSUB.sqlite is missing.|", kNoGSUB}},
      {"nothing at all",
       {},
       false,
       {},
       {kNoSpot, kNoFont, kTemplateMissing, kNoAJ1, "Quit|EAW.sqlite is missing.|",
        kNoEAW, "Quit|UnicodeName.sqlite is missing.|", kNoName,
        "Quit|IVS.sqlite is missing.|", kNoIVS, "Quit|GSUB.sqlite is missing.|",
        kNoGSUB}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    // The fixture is torn down, both folders are wiped and recreated empty, and only then is SetUp
    // run again. Without this, files from the previous scenario would still be present and hide
    // its missing-resource alerts.
    TearDown();
    dialogs_.alerts.clear();
    QDir(resources_.path()).removeRecursively();
    QDir().mkpath(resources_.path());
    QDir(support_.path()).removeRecursively();
    QDir().mkpath(support_.path());
    SetUp();
    ProvideResources(s.tools);
    ProvideResources(s.databases);
    ProvideFont(s.font);

    App& app = MakeApp();
    // Exec still returns 0 even though a quit was requested.
    EXPECT_EQ(app.Exec(), 0);
    EXPECT_EQ(dialogs_.AlertLines().join("\n").toStdString(),
              s.alerts.join("\n").toStdString());
    EXPECT_TRUE(General::QuitRequested());
    EXPECT_TRUE(app.GetAllWindow1().isEmpty());
    EXPECT_EQ(app.windowCounter, 0);
    EXPECT_TRUE(app.IsClosed());
    // The connections after a failed step were still made.
    const bool templatePresent = s.databases.contains("AJ1.sqlite");
    EXPECT_EQ(InfoDB::DB().IsOpen(), templatePresent);
    EXPECT_EQ(QFileInfo::exists(SupportPath("AJ1.sqlite")), templatePresent);
    // The preferences were saved on the way out.
    EXPECT_TRUE(QFileInfo::exists(SupportPath("varentis.pref")));
  }
}

// An empty working copy (as a full disk can leave one) is offered for
// replacement at start: declined, the run ends; accepted, it starts on a
// fresh copy and keeps the empty file as a backup.
TEST_F(StartupTest, AnEmptyWorkingCopyIsReplacedOnlyWhenTheUserAgrees) {
  // The first pass declines the replacement offer and the second accepts it.
  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree);
    TearDown();
    for (const QString& folder : {resources_.path(), support_.path()}) {
      QDir(folder).removeRecursively();
      QDir().mkpath(folder);
    }
    SetUp();
    dialogs_.alerts.clear();
    ProvideResources({"tx", "spot"});
    ProvideResources(AllDatabases());
    ProvideFont(true);
    // A zero-length working copy is written before start, standing in for what a full disk can
    // leave.
    QFile empty(SupportPath("AJ1.sqlite"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // The answer given to the first YesNo alert. Start returns that same value.
    dialogs_.alertAnswers = {agree};
    App& app = MakeApp();
    EXPECT_EQ(app.Start(), agree);
    ASSERT_GE(dialogs_.alerts.size(), 1);
    EXPECT_EQ(dialogs_.alerts[0].kind, DialogSeam::AlertKind::YesNo);
    EXPECT_TRUE(dialogs_.alerts[0].message.contains(SupportPath("AJ1.sqlite")));
    // The kept backup is the only file matching AJ1-*.sqlite in the support folder.
    const QStringList backups =
        QDir(support_.path()).entryList({"AJ1-*.sqlite"}, QDir::Files);
    if (!agree) {
      // After the declined offer, the only remaining alert is the connection failure.
      EXPECT_EQ(dialogs_.AlertLines().mid(1), QStringList{kNoAJ1});
      EXPECT_TRUE(General::QuitRequested());
      EXPECT_TRUE(backups.isEmpty());
      continue;
    }
    EXPECT_EQ(dialogs_.alerts.size(), 1);
    EXPECT_EQ(app.GetAllWindow1().size(), 1);
    // Finding CID 23059 shows the fresh copy holds data, not just an empty file.
    EXPECT_EQ(InfoDB::FindDatabaseRowWithCID("23059")->cid, "23059");
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(QFileInfo(SupportPath(backups[0])).size(), 0);
  }
}

TEST_F(StartupTest, AboutItemIsWordedByLanguage) {
  ProvideResources({"tx", "spot"});
  ProvideResources(AllDatabases());
  ProvideFont(true);
  App& app = MakeApp();
  app.Open();
  // The display name, not the executable's, which names the preferences file.
  EXPECT_EQ(MainMenuBar::Instance().Item("AppAbout")->text(), "About Varentis");
  EXPECT_EQ(AppPaths::ExecutableName(), "varentis");

  // The folder must exist before the Japanese file is copied in. Open reads the wording at that
  // moment, so switching back to English afterwards leaves the Japanese text in place.
  ASSERT_TRUE(QDir().mkpath(Resource("translations/ja")));
  ProvideResources({"translations/ja/shared.json"});
  Localization::SetUserLanguageForTesting("ja");
  app.Open();
  Localization::SetUserLanguageForTesting("en");
  EXPECT_EQ(MainMenuBar::Instance().Item("AppAbout")->text(),
            QString::fromUtf8("Varentis について"));
}

TEST_F(StartupTest, MenuStateFollowsListSizeDatabaseFileAndDevelopSetting) {
  ProvideResources({"tx", "spot"});
  ProvideResources(AllDatabases());
  ProvideFont(true);
  App& app = MakeApp();
  ASSERT_TRUE(app.Start());
  MainMenuBar& bar = MainMenuBar::Instance();

  // DefaultSize items 0 to 9 stand for sizes 11 to 20. A size of 15 checks only item 4 (11 + 4),
  // while 25 falls outside that range and checks none.
  Preferences::pListSize = 15;
  bar.RunEnablingPass();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bar.Item("DefaultSize", i)->isChecked(), i == 4);
  Preferences::pListSize = 25;
  bar.RunEnablingPass();
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(bar.Item("DefaultSize", i)->isChecked());

  EXPECT_TRUE(bar.Item("FileShowDatabaseFileinFinder")->isEnabled());
  // The connection is closed before the file is removed. The menu item's enabled state then
  // follows whether the file exists.
  InfoDB::DB().Close();
  ASSERT_TRUE(QFile::remove(SupportPath("AJ1.sqlite")));
  bar.RunEnablingPass();
  EXPECT_FALSE(bar.Item("FileShowDatabaseFileinFinder")->isEnabled());

  EXPECT_TRUE(bar.Item("DevelopShowAlways")->isChecked());
  // Dispatching the item turns the preference off. From then on the Develop submenu shows only
  // while Alt is held.
  bar.Dispatch(bar.Item("DevelopShowAlways"));
  EXPECT_FALSE(Preferences::pIsShowAlwaysDevelop);
  KeyboardState::SetForTesting(Qt::NoModifier);
  bar.RunEnablingPass();
  EXPECT_FALSE(bar.Item("FileDevelop")->isVisible());
  EXPECT_FALSE(bar.Item("DevelopShowAlways")->isChecked());
  KeyboardState::SetForTesting(Qt::AltModifier);
  bar.RunEnablingPass();
  EXPECT_TRUE(bar.Item("FileDevelop")->isVisible());
}

}  // namespace

namespace {

// Closing the last document window with the panel open stores its size but does not end the
// application; closing the panel afterwards does.
TEST_F(StartupTest, WithThePanelOpenTheApplicationEndsWhenThePanelCloses) {
  ProvideResources({"tx", "spot"});
  ProvideResources(AllDatabases());
  ProvideFont(true);
  App& app = MakeApp();
  ASSERT_TRUE(app.Start());
  app.ShowInfoPanel();
  ASSERT_FALSE(app.InfoP.isNull());
  DocumentWindow* only = app.GetAllWindow1().first();
  only->SetContentSize(QSize(700, 640));
  only->close();
  // Runs the posted close handling, so the checks below see its result.
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(app.IsClosed());
  EXPECT_EQ(Preferences::pBaseWinWidth, 700);

  app.InfoP->close();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(app.IsClosed());
  EXPECT_TRUE(QFileInfo::exists(SupportPath("varentis.pref")));
}

// Indices 2 and 3 of pInfoPanelXYWH hold the width and height given to setGeometry.
TEST_F(StartupTest, QuittingWithThePanelOpenSavesItsFrameAndSkipAalt) {
  ProvideResources({"tx", "spot"});
  ProvideResources(AllDatabases());
  ProvideFont(true);
  App& app = MakeApp();
  ASSERT_TRUE(app.Start());
  app.ShowInfoPanel();
  ASSERT_FALSE(app.InfoP.isNull());
  // The box is set to the opposite of the stored preference, so saving it shows up as a change.
  app.InfoP->skipAaltBox()->setChecked(!Preferences::pIsSkipAALT);
  const bool skip = app.InfoP->skipAaltBox()->isChecked();
  app.InfoP->setGeometry(120, 140, 310, 420);

  app.Close();
  EXPECT_TRUE(app.IsClosed());
  EXPECT_EQ(Preferences::pIsSkipAALT, skip);
  EXPECT_EQ(Preferences::pInfoPanelXYWH[2], 310);
  EXPECT_EQ(Preferences::pInfoPanelXYWH[3], 420);
}

}  // namespace
