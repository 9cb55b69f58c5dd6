#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"
#include "platform/FileReveal.h"
#include "shared/AppPaths.h"
#include "shared/General.h"
#include "shared/Localization.h"

namespace {

using DialogSeam::AlertKind;

class GeneralTest : public ::testing::Test {
 protected:
  void SetUp() override { General::ResetQuitRequestForTesting(); }
  void TearDown() override {
    General::ResetQuitRequestForTesting();
    Localization::SetUserLanguageForTesting(QStringLiteral("en"));
    AppPaths::SetResourcesFolderForTesting(previousResources_);
  }
  QString previousResources_ = AppPaths::ResourcesFolder();
};

TEST_F(GeneralTest, AlertsShowTheirKindCaptionAndTexts) {
  ScriptedDialogs dialogs;
  General::ShowAlertOK(QStringLiteral("Error"), QString());
  General::ShowAlertYesNo(QStringLiteral("Reset?"), QStringLiteral("All of it."));
  General::ShowAlertQuit(QStringLiteral("AJ1.sqlite is missing."), QString());
  ASSERT_EQ(dialogs.alerts.size(), 3);
  const struct {
    AlertKind kind;
    const char* caption;
  } expected[] = {
      {AlertKind::OK, "OK"}, {AlertKind::YesNo, "OK"}, {AlertKind::Quit, "Quit"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dialogs.alerts.at(i).kind, expected[i].kind) << i;
    EXPECT_EQ(dialogs.alerts.at(i).actionCaption, QLatin1String(expected[i].caption))
        << i;
    EXPECT_EQ(dialogs.alerts.at(i).parent, nullptr) << i;
  }
  EXPECT_EQ(dialogs.AlertLines(), QStringList({"OK|Error|", "YesNo|Reset?|All of it.",
                                               "Quit|AJ1.sqlite is missing.|"}));
}

TEST_F(GeneralTest, YesNoAnswersTheButtonThatClosedIt) {
  ScriptedDialogs dialogs;
  dialogs.alertAnswers = {true, false};
  EXPECT_TRUE(General::ShowAlertYesNo(QStringLiteral("m"), QStringLiteral("e")));
  EXPECT_FALSE(General::ShowAlertYesNo(QStringLiteral("m"), QStringLiteral("e")));
}

TEST_F(GeneralTest, OnlyTheQuitCaptionFollowsTheLanguage) {
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  Localization::SetUserLanguageForTesting(QStringLiteral("ja"));
  ScriptedDialogs dialogs;
  General::ShowAlertOK(QStringLiteral("m"), QString());
  General::ShowAlertQuit(QStringLiteral("m"), QString());
  ASSERT_EQ(dialogs.alerts.size(), 2);
  EXPECT_EQ(dialogs.alerts.at(0).actionCaption, QStringLiteral("OK"));
  EXPECT_EQ(dialogs.alerts.at(1).actionCaption, QString::fromUtf8("終了"));
}

TEST_F(GeneralTest, QuitAlertBeforeTheEventLoopIsRecorded) {
  ScriptedDialogs dialogs;
  dialogs.alertAnswers = {false};  // closed some other way: the quit follows anyway
  EXPECT_FALSE(General::QuitRequested());
  General::ShowAlertOK(QStringLiteral("m"), QString());
  EXPECT_FALSE(General::QuitRequested());
  General::ShowAlertQuit(QStringLiteral("m"), QString());
  EXPECT_TRUE(General::QuitRequested());
}

TEST_F(GeneralTest, QuitAlertInsideTheEventLoopEndsItWithCodeZero) {
  ScriptedDialogs dialogs;
  QTimer::singleShot(0, [] { General::ShowAlertQuit(QStringLiteral("m"), QString()); });
  // A watchdog so that a broken quit cannot hang the run; it dies with the test.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  watchdog.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(General::QuitRequested());
  EXPECT_EQ(dialogs.alerts.size(), 1);
}

TEST_F(GeneralTest, FileDialogsPassTheirRequestAndAnswer) {
  ScriptedDialogs dialogs;
  dialogs.fileAnswers = {QStringLiteral("/tmp/a.png"), QString()};
  EXPECT_EQ(General::ShowSavePanel(QStringLiteral("CID+1.png"), QStringLiteral("png")),
            QStringLiteral("/tmp/a.png"));
  EXPECT_EQ(General::ShowOpenPanel(QString()), QString());  // cancelled
  ASSERT_EQ(dialogs.fileRequests.size(), 2);
  EXPECT_EQ(dialogs.fileRequests.at(0).kind, QStringLiteral("save"));
  EXPECT_EQ(dialogs.fileRequests.at(0).suggestedName, QStringLiteral("CID+1.png"));
  EXPECT_EQ(dialogs.fileRequests.at(0).extension, QStringLiteral("png"));
  EXPECT_EQ(dialogs.fileRequests.at(1).kind, QStringLiteral("open"));
  EXPECT_EQ(dialogs.fileRequests.at(1).extension, QString());
}

TEST_F(GeneralTest, ShowInFinderRevealsOnlyExistingFiles) {
  QStringList revealed;
  FileReveal::SetRevealerForTesting([&](const QString& path) {
    revealed << path;
    return true;
  });
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("AJ1.sqlite"));
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  General::ShowInFinder(QString());
  General::ShowInFinder(dir.filePath(QStringLiteral("deleted.sqlite")));
  General::ShowInFinder(existing);
  FileReveal::SetRevealerForTesting({});
  EXPECT_EQ(revealed, QStringList{existing});
}

// Records the web pages the desktop would have opened.
class OpenedPages : public QObject {
  Q_OBJECT
 public:
  OpenedPages() {
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
  }
  ~OpenedPages() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
  QList<QUrl> urls;
 public slots:
  void Open(const QUrl& url) { urls << url; }
};

TEST_F(GeneralTest, NothingToOpenAPageOrRevealAFileSaysSoWithTheAddressOrPath) {
  ScriptedDialogs dialogs;
  const QString page = QStringLiteral("https://example.org/aj1");
  {
    OpenedPages browser;
    General::OpenWebPage(page);
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl(page)});
  }
  EXPECT_TRUE(dialogs.alerts.isEmpty());
  // The offscreen platform has no browser of its own.
  General::OpenWebPage(page);

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("AJ1.sqlite"));
  QFile(file).open(QIODevice::WriteOnly);
  FileReveal::SetRevealerForTesting([](const QString&) { return false; });
  General::ShowInFinder(file);
  FileReveal::SetRevealerForTesting({});
  EXPECT_EQ(dialogs.AlertLines(),
            QStringList({"OK|No application could open \u201C" + page + "\u201D.|",
                         "OK|No application could open \u201C" + file + "\u201D.|"}));
}

TEST_F(GeneralTest, FileDialogsStartInTheHomeFolderThenInTheFolderLastUsed) {
  General::ResetLastDialogFolderForTesting();
  ScriptedDialogs dialogs;
  QTemporaryDir desktop;
  dialogs.fileAnswers = {QStringLiteral("/data/lists/a.txt"),
                         QString(),
                         QStringLiteral("/data/png/b.png"),
                         QString(),
                         QString(),
                         QString()};
  General::ShowOpenPanel(QString());
  General::ShowSavePanel(QStringLiteral("x.txt"), QString());  // cancelled: no change
  General::ShowSavePanel(QStringLiteral("b.png"), QStringLiteral("png"));
  General::ShowOpenPanel(QString());
  General::ShowSavePanel(QStringLiteral("Devalop-All.csv"), QString(),
                         desktop.path());  // a folder of its own
  General::ShowSavePanel(QStringLiteral("Devalop-All.csv"), QString(),
                         desktop.filePath("missing"));  // one that does not exist
  QStringList folders;
  for (const auto& request : dialogs.fileRequests) folders << request.folder;
  EXPECT_EQ(folders, QStringList({QDir::homePath(), "/data/lists", "/data/lists",
                                  "/data/png", desktop.path(), "/data/png"}));
  General::ResetLastDialogFolderForTesting();
}

}  // namespace

#include "GeneralTest.moc"
