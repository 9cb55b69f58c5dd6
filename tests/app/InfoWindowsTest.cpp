/*
 * Checks the source versions and change log windows. Each is a single instance that reads its
 * content from a file in the resources folder, has a fixed title, size and placement, and stays
 * empty when the file is missing. The fixture points AppPaths at a fresh temporary folder and
 * restores the previous folder afterwards. It also closes and deletes both windows, so Instance
 * builds a new window in each test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "app/WindowChangeLog.h"
#include "app/WindowSourceVersions.h"
#include "shared/AppPaths.h"

namespace {

// Each test gets a resources folder of its own and closes the windows it
// opened.
class InfoWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources_.isValid());
    previous_ = AppPaths::ResourcesFolder();
    // Tests write their resource files into this folder before calling Instance, so the window
    // reads them when it is built.
    AppPaths::SetResourcesFolderForTesting(resources_.path());
  }
  void TearDown() override {
    // TearDown calls Instance on both windows, so it builds any window a test never opened, and
    // then closes and deletes every window.
    CloseNow(WindowSourceVersions::Instance());
    CloseNow(WindowChangeLog::Instance());
    AppPaths::SetResourcesFolderForTesting(previous_);
  }
  void WriteResource(const QString& name, const QByteArray& bytes) {
    QFile file(resources_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Closing deletes the window; wait for it so the next call builds anew.
  static void CloseNow(QWidget* window) {
    QPointer<QWidget> guard(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A QPointer turns null once its widget is deleted, so this checks that closing destroyed the
    // window.
    ASSERT_TRUE(guard.isNull());
  }

  QTemporaryDir resources_;
  QString previous_;
};

TEST_F(InfoWindowsTest, SourceVersionsShowsTheLinesOfItsFile) {
  // The first line ends in CRLF and the last line in a newline. The expected label joins the lines
  // with plain "\n" and has no trailing newline.
  WriteResource("source-versions.txt",
                "AJ1 CMap (UniJIS2004-H) : 1.022\r\nAJ1 GSUB (JIS04): 2023-1-27\n"
                "Unicode Name: 15.0.0\nUnicode EAW: 15.0.0\nIVD_Sequences: 2022-09-13\n");
  WindowSourceVersions* window = WindowSourceVersions::Instance();
  EXPECT_EQ(WindowSourceVersions::Instance(), window);  // one window at most
  EXPECT_EQ(window->Label1->text(),
            "AJ1 CMap (UniJIS2004-H) : 1.022\nAJ1 GSUB (JIS04): 2023-1-27\n"
            "Unicode Name: 15.0.0\nUnicode EAW: 15.0.0\nIVD_Sequences: 2022-09-13");
  EXPECT_EQ(window->windowTitle(), "Source Versions");
  // Equal minimum and maximum sizes fix the window at 350 by 130.
  EXPECT_EQ(window->minimumSize(), QSize(350, 130));
  EXPECT_EQ(window->maximumSize(), QSize(350, 130));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(InfoWindowsTest, SourceVersionsWithoutItsFileShowsNothing) {
  EXPECT_EQ(WindowSourceVersions::Instance()->Label1->text(), "");
}

TEST_F(InfoWindowsTest, ChangeLogLoadsThePageIntoTheTopLeftCorner) {
  WriteResource("varentis-change-log.html",
                "<html><body><h1>Change Log</h1><p>2.4.1 first</p></body></html>");
  WindowChangeLog* window = WindowChangeLog::Instance();
  EXPECT_EQ(window->windowTitle(), "Change Log");
  EXPECT_EQ(window->HTMLViewer1->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_TRUE(window->HTMLViewer1->toPlainText().contains("2.4.1 first"));
  const QRect area = window->screen()->availableGeometry();
  // The frame's top-left corner must sit 18 pixels right of and below the corner of the screen's
  // available area.
  EXPECT_EQ(window->frameGeometry().topLeft(), area.topLeft() + QPoint(18, 18));

  // While it is open it stays where the user put it.
  window->move(area.topLeft() + QPoint(100, 120));
  const QPoint moved = window->frameGeometry().topLeft();
  EXPECT_EQ(WindowChangeLog::Instance(), window);
  // Calling Instance while the window is open returns the same window and leaves it where it was
  // moved.
  EXPECT_EQ(window->frameGeometry().topLeft(), moved);

  // A new instance returns to the corner.
  CloseNow(window);
  window = WindowChangeLog::Instance();
  EXPECT_EQ(window->frameGeometry().topLeft(), area.topLeft() + QPoint(18, 18));
}

TEST_F(InfoWindowsTest, ChangeLogWithoutThePageStaysEmpty) {
  WindowChangeLog* window = WindowChangeLog::Instance();
  EXPECT_TRUE(window->HTMLViewer1->toPlainText().isEmpty());
  EXPECT_EQ(window->HTMLViewer1->contextMenuPolicy(), Qt::NoContextMenu);
  // GetUUID must return 36 characters, the length of a UUID in its hyphenated text form.
  EXPECT_EQ(WindowChangeLog::GetUUID().size(), 36);
}

}  // namespace
