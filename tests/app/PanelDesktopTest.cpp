#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "AppTestEnvironment.h"
#include "mainwindow/DocumentWindow.h"
#include "panels/InfoPanel.h"
#include "platform/WindowStack.h"
#include "shared/DialogSeam.h"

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

}  // namespace
