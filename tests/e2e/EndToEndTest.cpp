#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "DesktopSession.h"
#include "glyphdb/Sqlite.h"

namespace {

// The real application on a private X server, driven as a person would drive
// it: every step types or clicks and then waits for what the user would see.
class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop_.Start())
      GTEST_SKIP() << "No X server for the run: " << desktop_.why().toStdString();
    ASSERT_TRUE(home_.isValid());
    QProcessEnvironment env = desktop_.Environment();
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"),
               home_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("FONTCONFIG_FILE"),
               QStringLiteral(VARENTIS_TEST_FONTCONFIG_FILE));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // The session's runtime folder: Qt makes it, private to the user.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
    if (!programsFirst_.isEmpty()) {
      env.insert(QStringLiteral("PATH"),
                 programsFirst_ + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    }
    app_.setProcessEnvironment(env);
    app_.setProcessChannelMode(QProcess::ForwardedChannels);
    app_.start(QStringLiteral(VARENTIS_EXECUTABLE), {});
    ASSERT_TRUE(app_.waitForStarted(10000));
  }

  void TearDown() override {
    if (app_.state() != QProcess::NotRunning) {
      app_.kill();
      app_.waitForFinished(5000);
    }
  }

  QString RuntimeFolder() const { return home_.filePath(QStringLiteral("runtime")); }

  QString DataFile(const QString& name) const {
    return home_.filePath(QStringLiteral("data/varentis/") + name);
  }

  // The first line of the first row that a query on the working copy gives.
  QString Query(const QString& sql) const {
    Sqlite::Connection db;
    if (!db.Open(DataFile(QStringLiteral("AJ1.sqlite")), Sqlite::OpenMode::ReadOnly)) {
      return QStringLiteral("<cannot open>");
    }
    Sqlite::Statement statement(db, sql);
    if (statement.Step() != Sqlite::StepResult::Row) return QString();
    return statement.ColumnText(0);
  }

  // The document window's controls, in the window's inner coordinates: the
  // design's place below the menu bar.
  void ClickControl(const QString& window, int x, int y) {
    desktop_.Click(window, x, y + menuBarHeight_);
  }

  // Types text into the search field at (x, y) of the design and presses
  // Return; the window's new title.
  // Return and expected, waiting up to ten seconds for the window to take the
  // expected title; the title it has then.
  QString Search(const QString& window, int x, int y, const QString& text,
                 const QString& expected) {
    desktop_.Activate(window);
    ClickControl(window, x, y);
    desktop_.Key(QStringLiteral("ctrl+a"));
    desktop_.Type(text);
    desktop_.Key(QStringLiteral("Return"));
    return WaitForTitle(window, expected);
  }

  QString WaitForTitle(const QString& window, const QString& expected) {
    QElapsedTimer clock;
    clock.start();
    QString title;
    do {
      QThread::msleep(200);
      title = desktop_.WindowTitle(window);
    } while (title != expected && clock.elapsed() < 10000);
    return title;
  }

  // The alert shown within 30 s, brought to the front for the keys that
  // answer it, or "" when none came. An alert has no title of its own: Qt
  // names it after the application in _NET_WM_NAME only, which xdotool's name
  // search does not read, so the application's windows are read one by one.
  // The session's own application starts at the same time and may take the
  // focus after the alert appeared.
  QString WaitForAlert() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
      QThread::msleep(200);
      const QString ids =
          desktop_.Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--class"), QStringLiteral("^varentis$")});
      for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (desktop_.WindowTitle(id) != QStringLiteral("Varentis")) continue;
        desktop_.Activate(id);
        return id;
      }
    }
    return QString();
  }

  int ExitCode() {
    EXPECT_TRUE(app_.waitForFinished(15000));
    return app_.exitStatus() == QProcess::NormalExit ? app_.exitCode() : -1;
  }

  DesktopSession desktop_;
  QTemporaryDir home_;
  QProcess app_;
  int menuBarHeight_ = 20;
  // A folder searched for programs before the usual ones, when set.
  QString programsFirst_;
};

TEST_F(EndToEndTest, SearchesAndQuit) {
  const QString window = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(window.isEmpty()) << "no document window";
  EXPECT_TRUE(QFile::exists(DataFile(QStringLiteral("AJ1.sqlite"))));

  // The CID search with its GSUB relatives.
  EXPECT_EQ(Search(window, 290, 65, QStringLiteral("1125"), QStringLiteral("CID+1125")),
            QStringLiteral("CID+1125"));

  // Quit saves the preferences and ends with 0.
  desktop_.Activate(window);
  desktop_.Key(QStringLiteral("ctrl+q"));
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_TRUE(QFile::exists(DataFile(QStringLiteral("varentis.pref"))));
  EXPECT_EQ(Query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

// The window that has the focus once it is another than window, waiting up
// to two seconds; empty when the focus stayed.
QString FocusLeaving(const DesktopSession& desktop, const QString& window) {
  for (int i = 0; i < 20; ++i) {
    const QString active = desktop.Xdo({QStringLiteral("getactivewindow")});
    if (!active.isEmpty() && active != window) return active;
    QThread::msleep(100);
  }
  return {};
}

// The name-editing sheet over the selected row: a valid new name, saved
// from the keyboard, reaches the working copy, and the sheet goes.
TEST_F(EndToEndTest, EditingASemanticName) {
  const QString window = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(window.isEmpty()) << "no document window";
  ASSERT_EQ(Search(window, 290, 65, QStringLiteral("843"), QStringLiteral("CID+843")),
            QStringLiteral("CID+843"));

  desktop_.Key(QStringLiteral("ctrl+e"));
  const QString sheet = FocusLeaving(desktop_, window);
  ASSERT_FALSE(sheet.isEmpty()) << "no sheet";
  // The sheet has no title of its own; the desktop shows the application's.
  EXPECT_EQ(desktop_.Xdo({QStringLiteral("getwindowname"), sheet}),
            QStringLiteral("Varentis"));
  desktop_.Key(QStringLiteral("End"));
  desktop_.Type(QStringLiteral(".edited"));
  // Tab leaves the text for Save, which Space presses.
  desktop_.Key(QStringLiteral("Tab"));
  desktop_.Key(QStringLiteral("space"));
  QThread::msleep(500);
  EXPECT_EQ(desktop_.Xdo({QStringLiteral("getactivewindow")}), window);
  EXPECT_EQ(Query(QStringLiteral("SELECT name FROM AJ1 WHERE cid = '843'")),
            QStringLiteral("Kana.Hiragana.a.edited"));

  desktop_.Key(QStringLiteral("ctrl+q"));
  EXPECT_EQ(ExitCode(), 0);
}

// The executable started once more beside the running one, on its own
// data folder given in dataHome, or on the running one's.
std::unique_ptr<QProcess> StartAnother(const QProcess& running,
                                       const QString& dataHome = QString()) {
  auto another = std::make_unique<QProcess>();
  QProcessEnvironment env = running.processEnvironment();
  if (!dataHome.isEmpty()) env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
  another->setProcessEnvironment(env);
  another->setProcessChannelMode(QProcess::ForwardedChannels);
  another->start(QStringLiteral(VARENTIS_EXECUTABLE), {});
  return another;
}

// A second start on the same data folder opens a window in the running
// application, brings it to the front and ends, leaving the folder's files to
// the first; a lock left by a killed run keeps no later start out.
TEST_F(EndToEndTest, ASecondStartHandsOverToTheRunningOne) {
  const QString window = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(window.isEmpty()) << "no document window";

  std::unique_ptr<QProcess> second = StartAnother(app_);
  ASSERT_TRUE(second->waitForStarted(10000));
  EXPECT_TRUE(second->waitForFinished(20000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  const QString another = desktop_.WaitForWindow(QStringLiteral("^Unsearched 2$"));
  ASSERT_FALSE(another.isEmpty()) << "the running application opened no window";
  EXPECT_EQ(FocusLeaving(desktop_, window), another);
  EXPECT_EQ(app_.state(), QProcess::Running);
  // They talked in a folder that only this user can enter.
  const QStringList sockets =
      QDir(RuntimeFolder()).entryList({QStringLiteral("varentis-*")}, QDir::System);
  EXPECT_EQ(sockets.size(), 1);
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup |
                                    QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther;
  EXPECT_FALSE(QFileInfo(RuntimeFolder()).permissions() & others);
  EXPECT_EQ(QFileInfo(RuntimeFolder()).ownerId(), QFileInfo(home_.path()).ownerId());

  app_.kill();
  ASSERT_TRUE(app_.waitForFinished(5000));
  ASSERT_TRUE(desktop_.WaitForNoWindow(QStringLiteral("^Unsearched")));
  app_.start(QStringLiteral(VARENTIS_EXECUTABLE), {});
  ASSERT_TRUE(app_.waitForStarted(10000));
  const QString next = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(next.isEmpty()) << "the lock of the killed run kept the next one out";
  desktop_.Activate(next);
  desktop_.Key(QStringLiteral("ctrl+q"));
  EXPECT_EQ(ExitCode(), 0);
}

// A start that finds its data folder held by a running process that does not
// answer says so and ends without creating the working copy.
TEST_F(EndToEndTest, AStartOnAFolderHeldByAnUnansweringProcessSaysSo) {
  const QString dataHome = home_.filePath(QStringLiteral("held"));
  ASSERT_TRUE(QDir().mkpath(dataHome + QStringLiteral("/varentis")));
  QLockFile held(dataHome + QStringLiteral("/varentis/varentis.lock"));
  ASSERT_TRUE(held.tryLock(0));

  std::unique_ptr<QProcess> blocked = StartAnother(app_, dataHome);
  ASSERT_TRUE(blocked->waitForStarted(10000));
  ASSERT_FALSE(WaitForAlert().isEmpty()) << "no alert";
  desktop_.Key(QStringLiteral("Return"));
  EXPECT_TRUE(blocked->waitForFinished(10000));
  EXPECT_EQ(blocked->exitCode(), 0);
  EXPECT_FALSE(QFile::exists(dataHome + QStringLiteral("/varentis/AJ1.sqlite")));
  EXPECT_FALSE(QFile::exists(dataHome + QStringLiteral("/varentis/varentis.pref")));
}

// A run that cannot listen for later starts says so once its window is
// open, instead of leaving later starts to find out: here the socket's path
// is longer than a local socket's name may be.
TEST_F(EndToEndTest, ARunThatCannotListenSaysSo) {
  QProcessEnvironment env = app_.processEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("deaf")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QString(110, u'r')));
  QProcess deaf;
  deaf.setProcessEnvironment(env);
  deaf.setProcessChannelMode(QProcess::ForwardedChannels);
  deaf.start(QStringLiteral(VARENTIS_EXECUTABLE), {});
  ASSERT_TRUE(deaf.waitForStarted(10000));

  ASSERT_FALSE(WaitForAlert().isEmpty()) << "no alert";
  desktop_.Key(QStringLiteral("Return"));
  EXPECT_EQ(deaf.state(), QProcess::Running);
  deaf.kill();
  deaf.waitForFinished(5000);
}

// The popups and the search fields as a person uses them: each fills the
// window under its title; a quote typed into every field changes nothing and
// the application stays open.
TEST_F(EndToEndTest, PopupsAndFieldsSearch) {
  const QString window = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(window.isEmpty()) << "no document window";

  // The supplement popup opens on its first row; Return chooses it.
  desktop_.Activate(window);
  ClickControl(window, 290, 30);
  QThread::msleep(500);
  desktop_.Key(QStringLiteral("Return"));
  EXPECT_EQ(WaitForTitle(window, QStringLiteral("Supplement 0")),
            QStringLiteral("Supplement 0"));

  desktop_.Activate(window);
  ClickControl(window, 480, 30);
  QThread::msleep(500);
  desktop_.Key(QStringLiteral("Return"));
  EXPECT_EQ(WaitForTitle(window, QStringLiteral("Kanji")), QStringLiteral("Kanji"));

  EXPECT_EQ(Search(window, 420, 65, QStringLiteral("3042"),
                   QStringLiteral("Code Point - U+3042")),
            QStringLiteral("Code Point - U+3042"));
  EXPECT_EQ(Search(window, 550, 101, QStringLiteral("hkna"),
                   QStringLiteral("GSUB Feature - hkna")),
            QStringLiteral("GSUB Feature - hkna"));
  EXPECT_EQ(Search(window, 320, 101, QStringLiteral("Kana.Hiragana.a"),
                   QStringLiteral("Name - Kana.Hiragana.a")),
            QStringLiteral("Name - Kana.Hiragana.a"));

  const QString hostile = QStringLiteral("';DELETE FROM AJ1;--");
  const QString hostileCid = QStringLiteral("CID+';DELETEFROMAJ1;--");
  EXPECT_EQ(Search(window, 290, 65, hostile, hostileCid), hostileCid);
  const QString hostileCodePoint = QStringLiteral("Code Point - U+';DELETEFROMAJ1;--");
  EXPECT_EQ(Search(window, 420, 65, hostile, hostileCodePoint), hostileCodePoint);
  EXPECT_EQ(Search(window, 550, 65, hostile, QStringLiteral("Character - ['] U+0027")),
            QStringLiteral("Character - ['] U+0027"));
  EXPECT_EQ(Search(window, 550, 101, hostile, QStringLiteral("Unsearched")),
            QStringLiteral("Unsearched"));
  EXPECT_EQ(Search(window, 320, 101, hostile, QStringLiteral("Unsearched")),
            QStringLiteral("Unsearched"));
  EXPECT_EQ(app_.state(), QProcess::Running);

  desktop_.Activate(window);
  desktop_.Key(QStringLiteral("ctrl+q"));
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM AJ1")), QStringLiteral("23060"));
}

// Opens the File menu from the menu bar and walks down to its downs-th item
// (separators and disabled items are skipped), then right into a submenu
// and down again when rights is set; Return chooses.
void ChooseFromFileMenu(const DesktopSession& desktop, const QString& window, int downs,
                        int submenuDowns = -1) {
  desktop.Activate(window);
  desktop.Click(window, 20, 10);
  QThread::msleep(300);
  for (int i = 0; i < downs; ++i) desktop.Key(QStringLiteral("Down"));
  if (submenuDowns >= 0) {
    desktop.Key(QStringLiteral("Right"));
    for (int i = 0; i < submenuDowns; ++i) desktop.Key(QStringLiteral("Down"));
  }
  desktop.Key(QStringLiteral("Return"));
}

// Answers the save dialog that is opening with a whole path.
void SaveAs(const DesktopSession& desktop, const QString& window, const QString& path) {
  ASSERT_FALSE(FocusLeaving(desktop, window).isEmpty()) << "no save dialog";
  QThread::msleep(500);
  desktop.Key(QStringLiteral("ctrl+a"));
  desktop.Type(path);
  desktop.Key(QStringLiteral("Return"));
  QThread::msleep(800);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The exports from the File menu: the selected glyph as PNG and the list in
// both text forms, in the list's order.
TEST_F(EndToEndTest, ExportsFromTheFileMenu) {
  const QString window = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(window.isEmpty()) << "no document window";
  ASSERT_EQ(Search(window, 290, 65, QStringLiteral("1125"), QStringLiteral("CID+1125")),
            QStringLiteral("CID+1125"));
  const QString out = home_.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));

  // New, Close, Export PNG...
  ChooseFromFileMenu(desktop_, window, 3);
  SaveAs(desktop_, window, out + QStringLiteral("/glyph.png"));
  EXPECT_TRUE(FileBytes(out + QStringLiteral("/glyph.png")).startsWith("\x89PNG\r\n"));

  // Glyph List: Export CID Only..., Export All Columns...
  ChooseFromFileMenu(desktop_, window, 4, 0);
  SaveAs(desktop_, window, out + QStringLiteral("/cid.txt"));
  EXPECT_EQ(FileBytes(out + QStringLiteral("/cid.txt")), QByteArray("1125\n4108"));
  ChooseFromFileMenu(desktop_, window, 4, 1);
  SaveAs(desktop_, window, out + QStringLiteral("/all.txt"));
  EXPECT_EQ(FileBytes(out + QStringLiteral("/all.txt")),
            QByteArray("1125\t0\tfull\tfull\t4E9C\tKanji.r30.c21\t\n"
                       "4108\t0\tfull\tfull\t4E9E\tKanji.r50.c33\t"));

  desktop_.Activate(window);
  desktop_.Key(QStringLiteral("ctrl+q"));
  EXPECT_EQ(ExitCode(), 0);
}

TEST_F(EndToEndTest, ListToolSearchesAndKeepsItsKind) {
  const QString window = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(window.isEmpty()) << "no document window";
  desktop_.Activate(window);
  desktop_.Key(QStringLiteral("ctrl+l"));
  const QString panel = desktop_.WaitForWindow(QStringLiteral("^List Tool$"));
  ASSERT_FALSE(panel.isEmpty()) << "Ctrl+L opened no List Tool";

  // "1-20" made into twenty CIDs by the gear's first item, then searched.
  desktop_.Click(panel, 140, 200);
  desktop_.Type(QStringLiteral("1-20"));
  desktop_.Click(panel, 265, 20);
  QThread::msleep(300);
  desktop_.Key(QStringLiteral("Down"));
  desktop_.Key(QStringLiteral("Return"));
  desktop_.Click(panel, 49, 20);
  EXPECT_FALSE(
      desktop_.WaitForWindow(QStringLiteral("^Find with List Tool 1$")).isEmpty());

  // The kind "Code point" for the next search.
  desktop_.Activate(panel);
  desktop_.Click(panel, 173, 20);
  QThread::msleep(300);
  desktop_.Key(QStringLiteral("Down"));
  desktop_.Key(QStringLiteral("Return"));
  desktop_.Click(panel, 140, 200);
  desktop_.Key(QStringLiteral("ctrl+a"));
  desktop_.Type(QStringLiteral("U+4E00"));
  desktop_.Click(panel, 49, 20);
  EXPECT_FALSE(
      desktop_.WaitForWindow(QStringLiteral("^Find with List Tool 2$")).isEmpty());

  // LT closes the panel; Quit writes its kind into the preferences.
  const QString first = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"));
  desktop_.Activate(first);
  desktop_.Key(QStringLiteral("ctrl+l"));
  EXPECT_TRUE(desktop_.WaitForNoWindow(QStringLiteral("^List Tool$")));
  desktop_.Activate(first);
  desktop_.Key(QStringLiteral("ctrl+q"));
  EXPECT_EQ(ExitCode(), 0);
  QFile prefs(DataFile(QStringLiteral("varentis.pref")));
  ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
  EXPECT_TRUE(prefs.readAll().simplified().contains("\"ListToolKind\": 1"));
}

// A desktop where xdg-open starts but finds no application for the address,
// as on a system without a browser: it records the address and exits with 3.
class EndToEndWithoutBrowserTest : public EndToEndTest {
 protected:
  EndToEndWithoutBrowserTest() {
    QFile script(programs_.filePath(QStringLiteral("xdg-open")));
    if (script.open(QIODevice::WriteOnly)) {
      script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit 3\n")
                       .arg(Opened())
                       .toUtf8());
      script.close();
      script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    programsFirst_ = programs_.path();
  }
  QString Opened() const { return programs_.filePath(QStringLiteral("opened")); }

  QTemporaryDir programs_;
};

TEST_F(EndToEndWithoutBrowserTest, HelpPageThatNothingOpensSaysSo) {
  const QString window = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(window.isEmpty()) << "no document window";
  // From File left to Help, which opens on Change Log; below it, after a
  // separator, Adobe-Japan1.
  desktop_.Activate(window);
  desktop_.Click(window, 20, 10);
  QThread::msleep(300);
  desktop_.Key(QStringLiteral("Left"));
  desktop_.Key(QStringLiteral("Down"));
  desktop_.Key(QStringLiteral("Return"));

  QString alert;
  for (int i = 0; i < 5 && alert.isEmpty(); ++i) alert = FocusLeaving(desktop_, window);
  ASSERT_FALSE(alert.isEmpty()) << "no alert";
  EXPECT_EQ(desktop_.Xdo({QStringLiteral("getwindowname"), alert}),
            QStringLiteral("Varentis"));
  EXPECT_EQ(FileBytes(Opened()).toStdString(),
            "https://github.com/adobe-type-tools/Adobe-Japan1");
  desktop_.Key(QStringLiteral("Return"));
  QThread::msleep(300);
  desktop_.Activate(window);
  desktop_.Key(QStringLiteral("ctrl+q"));
  EXPECT_EQ(ExitCode(), 0);
}

}  // namespace
