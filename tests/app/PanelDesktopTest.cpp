#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "AppTestEnvironment.h"
#include "app/WindowChangeLog.h"
#include "app/WindowSourceVersions.h"
#include "mainwindow/DocumentWindow.h"
#include "panels/InfoPanel.h"
#include "panels/ListToolPanel.h"
#include "platform/ScreenArea.h"
#include "platform/WindowStack.h"
#include "shared/DialogSeam.h"
#include "shared/TextArea.h"

namespace {

// The application with its information panel open, as a user has it on the
// desktop: the panel floats beside the document window that opened it.
class PanelDesktopTest : public AppTest {
 protected:
  // frame: the panel's frame as the preferences file gave it, if any.
  DocumentWindow* StartWithThePanel(std::optional<Preferences::PanelFrame> frame = {}) {
    ProvideResources({"tx", "spot"});
    ProvideResources(AllDatabases());
    ProvideFont(true);
    App& app = MakeApp();
    if (!app.Start() || app.GetAllWindow1().isEmpty()) return nullptr;
    DocumentWindow* window = app.GetAllWindow1().first();
    if (frame) Preferences::pInfoPanelXYWH = *frame;
    app.ToggleInfoPanel(window);
    QCoreApplication::processEvents();
    return app.InfoP.isNull() ? nullptr : window;
  }
  InfoPanel* Panel() const { return app_->InfoP.data(); }
};

// A stay-on-top panel would hide every dialog beneath it: the panel is
// instead transient for its document window, and a dialog belongs to the
// window the user acts in, so the window manager stacks the dialog above both.
TEST_F(PanelDesktopTest, DialogsBelongToTheActiveWindowAndThePanelToItsDocument) {
  DocumentWindow* window = StartWithThePanel();
  ASSERT_NE(window, nullptr);
  InfoPanel* panel = Panel();
  EXPECT_FALSE(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(panel->windowType(), Qt::Tool);
  EXPECT_FALSE(panel->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(panel->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  ASSERT_NE(panel->windowHandle(), nullptr);
  EXPECT_EQ(panel->windowHandle()->transientParent(), window->windowHandle());

  // A real alert, shown by the Qt dialogs while the panel is open.
  WindowStack::Instance().ShowInFront(window);
  QCoreApplication::processEvents();  // the activation arrives
  DialogSeam::Install(nullptr);
  QWidget* owner = nullptr;
  bool modal = false;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    owner = box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
    modal = box->isModal();
    static_cast<QDialog*>(box)->reject();
  });
  General::ShowAlertOK(QStringLiteral("An alert"), QString());
  DialogSeam::Install(&dialogs_);
  EXPECT_EQ(owner, window);
  EXPECT_TRUE(modal);

  // Acting in the panel makes the panel the dialogs' owner: still above it.
  WindowStack::Instance().ShowInFront(panel);
  QCoreApplication::processEvents();
  EXPECT_EQ(DialogSeam::DefaultParent(), panel);
}

// The menu bar lives in the document windows; its shortcuts work from the
// panel too, also once the last document window has closed.
TEST_F(PanelDesktopTest, ShortcutsWorkWhileOnlyThePanelIsOpen) {
  DocumentWindow* window = StartWithThePanel();
  ASSERT_NE(window, nullptr);
  window->close();
  QCoreApplication::sendPostedEvents();
  ASSERT_TRUE(app_->GetAllWindow1().isEmpty());
  ASSERT_FALSE(app_->IsClosed());

  InfoPanel* panel = Panel();
  WindowStack::Instance().ShowInFront(panel);
  QCoreApplication::processEvents();
  QTest::keyClick(panel, Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(app_->GetAllWindow1().size(), 1);

  app_->GetAllWindow1().first()->close();
  QCoreApplication::sendPostedEvents();
  WindowStack::Instance().ShowInFront(panel);
  QCoreApplication::processEvents();
  QTest::keyClick(panel, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(app_->IsClosed());
}

// A frame read from the preferences file that lies off every screen: the
// panel opens on the screen, its title bar included.
TEST_F(PanelDesktopTest, ARestoredFrameOffTheScreenIsMovedOntoIt) {
  DocumentWindow* window =
      StartWithThePanel(Preferences::PanelFrame{-2500, -900, 300, 400});
  ASSERT_NE(window, nullptr);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(Panel()->frameGeometry())) << Panel()->frameGeometry().x();
  EXPECT_EQ(Panel()->size(), QSize(300, 400));
}

// A first start on a 1600 x 1000 screen: no frames of the user's yet, the
// document window in the middle of the screen.
class FirstStartTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ScreenArea::SetMainAvailableForTesting(QRect(0, 0, 1600, 1000));
    Preferences::pInfoPanelXYWH = Preferences::DefaultInfoPanelFrame();
    Preferences::pListToolPanelXYWH = Preferences::DefaultListToolPanelFrame();
    App& app = MakeApp();
    app.windowMenuDefaultUbound = 9;
    window_ = app.createNewWindow();
    window_->move(460, 200);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    ScreenArea::SetMainAvailableForTesting(std::nullopt);
    AppTest::TearDown();
  }
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  DocumentWindow* window_ = nullptr;
};

TEST_F(FirstStartTest, PanelsOpenBesideTheWindowWithoutCoveringItOrEachOther) {
  app_->ToggleInfoPanel(window_);
  app_->ShowListToolPanel();
  ASSERT_FALSE(app_->InfoP.isNull());
  ASSERT_FALSE(app_->ListToolP.isNull());
  const QRect document = window_->frameGeometry();
  const QRect info = app_->InfoP->frameGeometry();
  const QRect listTool = app_->ListToolP->frameGeometry();
  EXPECT_FALSE(info.intersects(document)) << info.x() << "," << info.y();
  EXPECT_FALSE(listTool.intersects(document)) << listTool.x() << "," << listTool.y();
  EXPECT_FALSE(listTool.intersects(info));
  const QRect area(0, 0, 1600, 1000);
  EXPECT_TRUE(area.contains(info));
  EXPECT_TRUE(area.contains(listTool));
  EXPECT_EQ(app_->InfoP->size(), QSize(300, 400));
  EXPECT_EQ(app_->ListToolP->size(), QSize(280, 400));

  // Once closed where the user left them, they come back there.
  app_->InfoP->move(40, 50);
  app_->ToggleInfoPanel(window_);
  Settle();
  app_->ToggleInfoPanel(window_);
  ASSERT_FALSE(app_->InfoP.isNull());
  EXPECT_EQ(app_->InfoP->pos(), QPoint(40, 50));
}

TEST_F(FirstStartTest, ANewWindowOpensOffsetFromTheFrontOne) {
  DocumentWindow* second = app_->createNewWindow();
  EXPECT_EQ(second->frameGeometry().topLeft(), QPoint(484, 224));
  EXPECT_EQ(second->size(), window_->size());
  // The next one steps on from the new front window.
  DocumentWindow* third = app_->createNewWindow();
  EXPECT_EQ(third->frameGeometry().topLeft(), QPoint(508, 248));
}

// Minimised panels and windows come back on their commands; the toggles close
// only a panel that is shown.
TEST_F(FirstStartTest, CommandsBringBackMinimisedPanelsAndWindows) {
  app_->ShowListToolPanel();
  QPointer<ListToolPanel> listTool = app_->ListToolP.data();
  ASSERT_FALSE(listTool.isNull());
  listTool->listText()->SetSolvedText(QStringLiteral("1\n2\n3"));
  listTool->showMinimized();
  app_->MenuItem(QStringLiteral("WindowListToolPanel"))->trigger();
  ASSERT_FALSE(listTool.isNull());
  EXPECT_EQ(app_->ListToolP.data(), listTool.data());
  EXPECT_FALSE(listTool->isMinimized());
  EXPECT_TRUE(listTool->isVisible());
  EXPECT_EQ(listTool->listText()->SolvedText(), QStringLiteral("1\n2\n3"));
  window_->listToolButton()->click();  // shown now: LT closes it
  EXPECT_TRUE(app_->ListToolP.isNull());

  app_->ToggleInfoPanel(window_);
  QPointer<InfoPanel> info = app_->InfoP.data();
  ASSERT_FALSE(info.isNull());
  info->showMinimized();
  app_->ToggleInfoPanel(window_);
  ASSERT_FALSE(info.isNull());
  EXPECT_FALSE(info->isMinimized());
  EXPECT_TRUE(info->isVisible());
  app_->ToggleInfoPanel(window_);
  EXPECT_TRUE(app_->InfoP.isNull());

  app_->MenuItem(QStringLiteral("HelpChangeLog"))->trigger();
  QPointer<WindowChangeLog> changeLog = WindowChangeLog::Instance();
  changeLog->showMinimized();
  app_->MenuItem(QStringLiteral("HelpChangeLog"))->trigger();
  EXPECT_EQ(WindowChangeLog::Instance(), changeLog.data());
  EXPECT_FALSE(changeLog->isMinimized());
  changeLog->close();

  app_->MenuItem(QStringLiteral("FileSourceVersions"))->trigger();
  QPointer<WindowSourceVersions> versions = WindowSourceVersions::Instance();
  versions->showMinimized();
  app_->MenuItem(QStringLiteral("FileSourceVersions"))->trigger();
  EXPECT_EQ(WindowSourceVersions::Instance(), versions.data());
  EXPECT_FALSE(versions->isMinimized());
  versions->close();
  Settle();
}

}  // namespace
