/*
 * Exercises the list tool panel from the app. The tests toggle the panel with the window's button
 * and with the menu item, and check that its frame and kind are kept in Preferences across panels
 * and across a restart. They also send Ctrl+F to whichever text area has the focus, and check that
 * search numbers count independently of the window count. Settle flushes deferred deletes, so a
 * closed panel has been deleted before the next step reads stored values or opens a new panel.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AppTestEnvironment.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "panels/InfoPanel.h"
#include "panels/ListToolPanel.h"
#include "platform/WindowStack.h"
#include "shared/TextArea.h"
#include "shared/TextFindBar.h"

namespace {

class ListToolAppTest : public AppTest {
 protected:
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(ListToolAppTest, LTAndTheMenuItemToggleOnePanelAtTheRememberedFrameAndKind) {
  App& app = MakeApp();
  app.windowMenuDefaultUbound = 9;
  DocumentWindow* window = app.createNewWindow();
  ASSERT_TRUE(window->listToolButton()->isEnabled());
  // The stored frame and kind are set before the first open, and the panel must open with exactly
  // these values.
  Preferences::pListToolPanelXYWH = {60, 70, 300, 260};
  Preferences::pListToolKind = 2;

  window->listToolButton()->click();
  ASSERT_FALSE(app.ListToolP.isNull());
  ListToolPanel* panel = app.ListToolP.data();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->geometry(), QRect(60, 70, 300, 260));
  EXPECT_EQ(panel->Kind(), 2);

  // Resized, another kind, closed by LT: the next panel opens the same way.
  panel->setGeometry(80, 90, 320, 280);
  panel->SetKind(1);
  // A second click on the button closes the panel. ListToolP is null at once, before Settle, and
  // the stored frame and kind are read only after the panel has been deleted.
  window->listToolButton()->click();
  EXPECT_TRUE(app.ListToolP.isNull());
  Settle();
  EXPECT_EQ(Preferences::pListToolPanelXYWH, Preferences::PanelFrame({80, 90, 320, 280}));
  EXPECT_EQ(Preferences::pListToolKind, 1);

  QAction* item = app.MenuItem(QStringLiteral("WindowListToolPanel"));
  EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
  item->trigger();
  ASSERT_FALSE(app.ListToolP.isNull());
  // The menu item builds a new panel object instead of reusing the closed one, and gives it the
  // frame and kind stored from the old panel.
  EXPECT_NE(app.ListToolP.data(), panel);
  EXPECT_EQ(app.ListToolP->geometry(), QRect(80, 90, 320, 280));
  EXPECT_EQ(app.ListToolP->Kind(), 1);
  // Its own close button ends it as well.
  app.ListToolP->close();
  EXPECT_TRUE(app.ListToolP.isNull());
  Settle();
}

// Ctrl+F has one owner: the text area that has the focus, in either panel,
// opens its find bar, and what the user types next goes into the bar's search
// line. Edit > Find follows the same focus.
TEST_F(ListToolAppTest, CtrlFOpensTheFindBarOfTheFocusedTextArea) {
  App& app = MakeApp();
  DocumentWindow* window = app.createNewWindow();
  app.ShowListToolPanel();
  app.ToggleInfoPanel(window);
  ASSERT_FALSE(app.ListToolP.isNull());
  ASSERT_FALSE(app.InfoP.isNull());
  QAction* find = app.MenuItem(QStringLiteral("EditFind"));
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));

  // The same Ctrl+F sequence runs once for the list tool's text area and once for the info panel's
  // text area.
  const struct {
    QWidget* panel;
    TextArea* area;
  } cases[] = {
      {app.ListToolP.data(), app.ListToolP->listText()},
      {app.InfoP.data(), app.InfoP->infoText()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel->metaObject()->className());
    c.area->setPlainText(QStringLiteral("12\n4E00\n34"));
    // The panel is brought to the front and the area is given focus. Events are processed so that
    // the focus change has taken effect before it is asserted.
    WindowStack::Instance().ShowInFront(c.panel);
    c.area->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), c.area);
    // Menu enabling is computed in this pass, so it is run by hand after each focus change before
    // isEnabled is read.
    MainMenuBar::Instance().RunEnablingPass();
    EXPECT_TRUE(find->isEnabled()) << "Find is enabled while the text area has the focus";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(c.area->FindBar()->isVisible());
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(line, nullptr) << "the focus is in the search line";
    EXPECT_EQ(line->parentWidget(), c.area->FindBar());
    // Typing "4e" finds and selects "4E" in the line "4E00", so the match ignores case. "34" holds
    // a 4 but no "4e", so it is not matched.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4e"));
    EXPECT_EQ(c.area->FindBar()->SearchText(), "4e");
    EXPECT_EQ(c.area->toPlainText(), "12\n4E00\n34") << "the typing went to the bar";
    EXPECT_EQ(c.area->textCursor().selectedText(), "4E");

    // Escape closes the bar; the menu item opens it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(c.area->FindBar()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), c.area);
    MainMenuBar::Instance().RunEnablingPass();
    // With the bar closed and the focus back in the area, triggering Edit > Find opens that area's
    // bar again.
    find->trigger();
    EXPECT_TRUE(c.area->FindBar()->isVisible());
    // The bar is closed so that the next case starts with no find bar open.
    c.area->FindBar()->Close();
  }

  // A document window has no text area with a find bar: Find is off there.
  WindowStack::Instance().ShowInFront(window);
  window->glyphList()->setFocus();
  QCoreApplication::processEvents();
  MainMenuBar::Instance().RunEnablingPass();
  EXPECT_FALSE(find->isEnabled());
}

TEST_F(ListToolAppTest, SearchNumbersCountOnIndependentlyOfTheWindows) {
  App& app = MakeApp();
  app.createNewWindow();
  app.createNewWindow();
  // Search numbers start at 1 and rise by one on each call, while two windows leave WindowCounter
  // at 2.
  EXPECT_EQ(app.NextListToolNumber(), 1);
  EXPECT_EQ(app.NextListToolNumber(), 2);
  EXPECT_EQ(app.WindowCounter(), 2);
}

TEST_F(ListToolAppTest, FrameAndKindSurviveARestart) {
  ProvideResources({"tx", "spot"});
  ProvideResources(AllDatabases());
  // The resources, databases and font are provided so that Start can succeed in both app
  // instances.
  ProvideFont(true);
  {
    App& app = MakeApp();
    ASSERT_TRUE(app.Start());
    app.ShowListToolPanel();
    ASSERT_FALSE(app.ListToolP.isNull());
    app.ListToolP->setGeometry(110, 120, 290, 330);
    app.ListToolP->SetKind(2);
    // The app is closed while the panel is still open, and its frame and kind must be saved by
    // this close.
    app.Close();  // quitting with the panel open
    Settle();
  }
  // The first app and the module state are discarded before a second app starts, so the values
  // checked below must have come through the restart.
  app_.reset();
  ResetModules();
  App& app = MakeApp();
  ASSERT_TRUE(app.Start());
  EXPECT_EQ(Preferences::pListToolPanelXYWH,
            Preferences::PanelFrame({110, 120, 290, 330}));
  app.ShowListToolPanel();
  ASSERT_FALSE(app.ListToolP.isNull());
  EXPECT_EQ(app.ListToolP->geometry(), QRect(110, 120, 290, 330));
  EXPECT_EQ(app.ListToolP->Kind(), 2);
  // Neither start nor the close may raise an alert.
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

}  // namespace
