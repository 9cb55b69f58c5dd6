#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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
  QString Search(const QString& window, int x, int y, const QString& text) {
    desktop_.Activate(window);
    ClickControl(window, x, y);
    desktop_.Key(QStringLiteral("ctrl+a"));
    desktop_.Type(text);
    desktop_.Key(QStringLiteral("Return"));
    QThread::msleep(500);
    return desktop_.WindowTitle(window);
  }

  int ExitCode() {
    EXPECT_TRUE(app_.waitForFinished(15000));
    return app_.exitStatus() == QProcess::NormalExit ? app_.exitCode() : -1;
  }

  DesktopSession desktop_;
  QTemporaryDir home_;
  QProcess app_;
  int menuBarHeight_ = 20;
};

TEST_F(EndToEndTest, SearchesAndQuit) {
  const QString window = desktop_.WaitForWindow(QStringLiteral("^Unsearched$"), 30000);
  ASSERT_FALSE(window.isEmpty()) << "no document window";
  EXPECT_TRUE(QFile::exists(DataFile(QStringLiteral("AJ1.sqlite"))));

  // The CID search with its GSUB relatives.
  EXPECT_EQ(Search(window, 290, 65, QStringLiteral("1125")), QStringLiteral("CID+1125"));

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
  ASSERT_EQ(Search(window, 290, 65, QStringLiteral("843")), QStringLiteral("CID+843"));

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
  QThread::msleep(1000);
  EXPECT_EQ(desktop_.WindowTitle(window), QStringLiteral("Supplement 0"));

  desktop_.Activate(window);
  ClickControl(window, 480, 30);
  QThread::msleep(500);
  desktop_.Key(QStringLiteral("Return"));
  QThread::msleep(1500);
  EXPECT_EQ(desktop_.WindowTitle(window), QStringLiteral("Kanji"));

  EXPECT_EQ(Search(window, 420, 65, QStringLiteral("3042")),
            QStringLiteral("Code Point - U+3042"));
  EXPECT_EQ(Search(window, 550, 101, QStringLiteral("hkna")),
            QStringLiteral("GSUB Feature - hkna"));
  EXPECT_EQ(Search(window, 320, 101, QStringLiteral("Kana.Hiragana.a")),
            QStringLiteral("Name - Kana.Hiragana.a"));

  const QString hostile = QStringLiteral("';DELETE FROM AJ1;--");
  EXPECT_EQ(Search(window, 290, 65, hostile), QStringLiteral("CID+';DELETEFROMAJ1;--"));
  EXPECT_EQ(Search(window, 420, 65, hostile),
            QStringLiteral("Code Point - U+';DELETEFROMAJ1;--"));
  EXPECT_EQ(Search(window, 550, 65, hostile), QStringLiteral("Character - ['] U+0027"));
  EXPECT_EQ(Search(window, 550, 101, hostile), QStringLiteral("Unsearched"));
  EXPECT_EQ(Search(window, 320, 101, hostile), QStringLiteral("Unsearched"));
  EXPECT_EQ(app_.state(), QProcess::Running);

  desktop_.Activate(window);
  desktop_.Key(QStringLiteral("ctrl+q"));
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM AJ1")), QStringLiteral("23060"));
}

}  // namespace
