/*
 * Tests General's alerts, file dialogs and the helpers that reveal files and open pages.
 * ScriptedDialogs records each alert and file request and hands back the answers queued in
 * alertAnswers and fileAnswers, in order. The quit request, the user language, the resources
 * folder and the last dialog folder are process-wide, so the fixture and the tests reset them.
 * Some tests show a real QFileDialog instead: a zero-delay timer fires once the dialog's modal
 * loop runs, finds the visible dialog among the top-level widgets, inspects it and closes it.
 */
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "common/FakeOpener.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"
#include "platform/DesktopOpen.h"
#include "platform/FileReveal.h"
#include "shared/AppPaths.h"
#include "shared/General.h"
#include "shared/Localization.h"

namespace {

using DialogSeam::AlertKind;

class GeneralTest : public ::testing::Test {
 protected:
  // Reset on both sides, so that a quit alert in one test does not mark the next as quitting.
  void SetUp() override { General::ResetQuitRequestForTesting(); }
  void TearDown() override {
    General::ResetQuitRequestForTesting();
    Localization::SetUserLanguageForTesting(QStringLiteral("en"));
    AppPaths::SetResourcesFolderForTesting(previousResources_);
  }
  // Read when the fixture is built, before the test changes it, so that TearDown can put it back.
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
    // The alerts are recorded with no parent of their own.
    EXPECT_EQ(dialogs.alerts.at(i).parent, nullptr) << i;
  }
  // Each line is kind|message|explanation, so an empty explanation leaves a trailing bar, as in
  // "OK|Error|".
  EXPECT_EQ(dialogs.AlertLines(), QStringList({"OK|Error|", "YesNo|Reset?|All of it.",
                                               "Quit|AJ1.sqlite is missing.|"}));
}

TEST_F(GeneralTest, YesNoAnswersTheButtonThatClosedIt) {
  ScriptedDialogs dialogs;
  // Consumed one per alert: the first call gets true, the second false.
  dialogs.alertAnswers = {true, false};
  EXPECT_TRUE(General::ShowAlertYesNo(QStringLiteral("m"), QStringLiteral("e")));
  EXPECT_FALSE(General::ShowAlertYesNo(QStringLiteral("m"), QStringLiteral("e")));
}

TEST_F(GeneralTest, OnlyTheQuitCaptionFollowsTheLanguage) {
  // Points at the build's resources so that the Japanese strings can load. TearDown restores the
  // folder and the language.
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
  // Outside an event loop the quit can only be recorded, and it is recorded whatever the answer.
  General::ShowAlertQuit(QStringLiteral("m"), QString());
  EXPECT_TRUE(General::QuitRequested());
}

TEST_F(GeneralTest, QuitAlertInsideTheEventLoopEndsItWithCodeZero) {
  ScriptedDialogs dialogs;
  // A zero-delay timer fires only once exec below is running, so the quit alert is shown inside
  // the loop.
  QTimer::singleShot(0, [] { General::ShowAlertQuit(QStringLiteral("m"), QString()); });
  // A watchdog so that a broken quit cannot hang the run; it dies with the test.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // Exit code 7 tells a watchdog timeout apart from the 0 that the quit alert gives.
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  watchdog.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(General::QuitRequested());
  EXPECT_EQ(dialogs.alerts.size(), 1);
}

TEST_F(GeneralTest, FileDialogsPassTheirRequestAndAnswer) {
  ScriptedDialogs dialogs;
  // An empty answer stands for a cancelled dialog.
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
  // The revealer returns true, meaning it succeeded, so no alert follows. It is cleared before the
  // expectations so that later tests get the real one.
  FileReveal::SetRevealerForTesting([&](const QString& path) {
    revealed << path;
    return true;
  });
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("AJ1.sqlite"));
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // An empty path and a path to a file that does not exist never reach the revealer.
  General::ShowInFinder(QString());
  General::ShowInFinder(dir.filePath(QStringLiteral("deleted.sqlite")));
  General::ShowInFinder(existing);
  FileReveal::SetRevealerForTesting({});
  EXPECT_EQ(revealed, QStringList{existing});
}

TEST_F(GeneralTest, NothingToOpenAPageOrRevealAFileSaysSoWithTheAddressOrPath) {
  ScriptedDialogs dialogs;
  // The query's ? and & show that the address reaches the opener and the alert text unaltered.
  const QString page = QStringLiteral("https://example.org/aj1?a=1&b=2");
  {
    FakeOpener browser(0);
    General::OpenWebPage(page);
    ASSERT_TRUE(WaitUntil([&] { return !browser.Opened().isEmpty(); }));
    EXPECT_EQ(browser.Opened(), QStringList{page});
  }
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("AJ1.sqlite"));
  // The file must exist, or ShowInFinder would not try to reveal it at all.
  QFile(file).open(QIODevice::WriteOnly);
  {
    // xdg-open started, then found no application: only its exit status tells.
    FakeOpener noHandler(3);
    General::OpenWebPage(page);
    ASSERT_TRUE(WaitUntil([&] { return dialogs.alerts.size() == 1; }));
    // A revealer that reports failure sends ShowInFinder to open the file's folder, which the exit
    // status 3 makes fail, giving the second alert.
    FileReveal::SetRevealerForTesting([](const QString&) { return false; });
    General::ShowInFinder(file);
    FileReveal::SetRevealerForTesting({});
  }
  {
    FakeOpener browser(0);
    // The program path names no file, so the open cannot start, and that too ends in the third
    // alert.
    DesktopOpen::SetProgramForTesting(dir.filePath(QStringLiteral("not-installed")));
    General::OpenWebPage(page);
    ASSERT_TRUE(WaitUntil([&] { return dialogs.alerts.size() == 3; }));
  }
  // Delivers anything still queued before the list of alerts is compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogs.AlertLines(),
            QStringList({"OK|No application could open \u201C" + page + "\u201D.|",
                         // The desktop was asked to open the file's folder.
                         "OK|No application could open \u201C" + dir.path() + "\u201D.|",
                         "OK|No application could open \u201C" + page + "\u201D.|"}));
}

TEST_F(GeneralTest, FileDialogsStartWhereAFileWasLastReadOrWritten) {
  // The remembered folder is process-wide, so it is reset at the start and the end.
  General::ResetLastDialogFolderForTesting();
  ScriptedDialogs dialogs;
  QTemporaryDir lists, pictures, desktop;
  const QString list = lists.filePath(QStringLiteral("a.txt"));
  const QString picture = pictures.filePath(QStringLiteral("b.png"));
  dialogs.fileAnswers = {list, picture};
  General::ShowOpenPanel(QString());
  General::ShowSavePanel(QStringLiteral("b.png"), QStringLiteral("png"));
  // Chosen, but neither read nor written yet.
  General::ShowOpenPanel(QString());
  General::NoteFileUsed(list);
  General::ShowOpenPanel(QString());
  General::ShowSavePanel(QStringLiteral("Devalop-All.csv"), QString(),
                         desktop.path());  // a folder of its own
  General::ShowSavePanel(QStringLiteral("Devalop-All.csv"), QString(),
                         desktop.filePath("missing"));  // one that does not exist
  General::NoteFileUsed(picture);
  General::ShowSavePanel(QStringLiteral("c.png"), QStringLiteral("png"));
  pictures.remove();  // gone since
  General::ShowSavePanel(QStringLiteral("c.png"), QStringLiteral("png"));
  QStringList folders;
  for (const auto& request : dialogs.fileRequests) folders << request.folder;
  // Traced: three requests start at home; after NoteFileUsed(list), at lists; an explicit folder
  // wins; a folder that does not exist falls back to lists; after NoteFileUsed(picture), at
  // pictures; and once pictures is removed, at home rather than lists.
  const QStringList expected = {QDir::homePath(), QDir::homePath(), QDir::homePath(),
                                lists.path(),     desktop.path(),   lists.path(),
                                pictures.path(),  QDir::homePath()};
  EXPECT_EQ(folders.join("\n").toStdString(), expected.join("\n").toStdString());
  General::ResetLastDialogFolderForTesting();
}

// The Qt dialog reads every file of the folder it shows on the main thread,
// and /proc/kmsg, for one, blocks for ever.
TEST_F(GeneralTest, FoldersOfPseudoFileSystemsAreNeverRemembered) {
  QTemporaryDir dir;
  // A link whose target is /proc/self, so kernel/status reaches a pseudo file system by way of an
  // ordinary folder.
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self"), dir.filePath("kernel")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("proc")));
  const QString paths[] = {"/proc/x.txt",       "/proc/self/status",
                           "/sys/kernel/notes", "/dev/null",
                           "/dev/shm/x.png",    dir.filePath("kernel/status")};
  for (const QString& path : paths) {
    General::ResetLastDialogFolderForTesting();
    General::NoteFileUsed(path);
    // None of these paths is remembered, so the dialog still starts at home.
    EXPECT_EQ(General::LastDialogFolder(), QDir::homePath()) << path.toStdString();
  }
  // A folder merely named so is an ordinary one.
  General::NoteFileUsed(dir.filePath(QStringLiteral("proc/x.txt")));
  EXPECT_EQ(General::LastDialogFolder(), dir.filePath(QStringLiteral("proc")));
  General::ResetLastDialogFolderForTesting();
}

TEST_F(GeneralTest, SaveDialogGivesABareNameItsExtension) {
  ScriptedDialogs dialogs;
  const struct {
    const char* extension;
    const char* chosen;
    const char* answered;
  } cases[] = {
      {"png", "/out/glyph", "/out/glyph.png"},
      {"png", "/out/glyph.png", "/out/glyph.png"},
      {"png", "/out/glyph.jpg", "/out/glyph.jpg"},  // as the user typed it
      {"png", "/out/v1.2/glyph", "/out/v1.2/glyph.png"},
      {"png", "", ""},  // cancelled
      {"", "/out/GlyphList", "/out/GlyphList"},
  };
  for (const auto& c : cases) {
    dialogs.fileAnswers = {QString::fromLatin1(c.chosen)};
    EXPECT_EQ(General::ShowSavePanel(QStringLiteral("CID+1.png"),
                                     QString::fromLatin1(c.extension)),
              QString::fromLatin1(c.answered))
        << c.chosen;
  }
}

TEST_F(GeneralTest, SaveDialogFiltersOnANamedFileType) {
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  EXPECT_EQ(DialogSeam::FileFilter(QStringLiteral("png"), QStringLiteral("en")),
            QStringLiteral("PNG image (*.png)"));
  EXPECT_EQ(DialogSeam::FileFilter(QStringLiteral("png"), QStringLiteral("ja")),
            QString::fromUtf8("PNG 画像 (*.png)"));
  // With no extension there is no filter.
  EXPECT_EQ(DialogSeam::FileFilter(QString()), QString());

  // The Qt dialog itself: its filter, and the extension it adds.
  QTemporaryDir out;
  QStringList filters;
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      filters = dialog->nameFilters();
      // A bare name is typed, so the result below shows that the dialog adds png.
      dialog->selectFile(QStringLiteral("glyph"));
      // Called through the meta-object as a slot, as a click on the button would.
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });
  EXPECT_EQ(General::ShowSavePanel(QStringLiteral("CID+1.png"), QStringLiteral("png"),
                                   out.path()),
            out.filePath(QStringLiteral("glyph.png")));
  EXPECT_EQ(filters, QStringList{"PNG image (*.png)"});
}

// Qt's dialog reads a file whose name tells no type to find one, on the main
// thread: among the files of /proc, that read never ends.
TEST_F(GeneralTest, FileDialogsTellTypesFromNamesWithoutReadingFiles) {
  QTemporaryDir folder;
  const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // Both files hold the same bytes, so any difference in type can come only from the names.
  for (const char* name : {"glyph", "glyph.png"}) {
    QFile file(folder.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
  }
  QString bare, named;
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      const QAbstractFileIconProvider* types = dialog->iconProvider();
      bare = types->type(QFileInfo(folder.filePath(QStringLiteral("glyph"))));
      named = types->type(QFileInfo(folder.filePath(QStringLiteral("glyph.png"))));
      dialog->reject();
    }
  });
  // Rejecting the dialog makes ShowOpenPanel return an empty path.
  EXPECT_EQ(General::ShowOpenPanel(QString(), folder.path()), QString());
  EXPECT_FALSE(named.isEmpty());
  EXPECT_NE(bare.toStdString(), named.toStdString());  // the bytes were left unread
}

// Qt's translations have no Japanese for the type of a folder: the dialogs
// name it themselves.
TEST_F(GeneralTest, FileDialogsNameAFoldersTypeInTheUsersLanguage) {
  AppPaths::SetResourcesFolderForTesting(TestFolders::BuildResources());
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("lists")));
  QStringList types;
  // Each language opens a dialog of its own. TearDown sets the language back to en.
  for (const char* lang : {"en", "ja"}) {
    Localization::SetUserLanguageForTesting(QLatin1String(lang));
    QTimer::singleShot(0, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog == nullptr || !dialog->isVisible()) continue;
        types << dialog->iconProvider()->type(QFileInfo(folder.filePath("lists")));
        dialog->reject();
      }
    });
    General::ShowOpenPanel(QString(), folder.path());
  }
  EXPECT_EQ(types, QStringList({"Folder", QString::fromUtf8("フォルダ")}));
}

}  // namespace
