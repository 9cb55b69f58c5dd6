#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "AppTestEnvironment.h"
#include "mainwindow/DocumentWindow.h"
#include "panels/ListToolPanel.h"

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
  window->listToolButton()->click();
  EXPECT_TRUE(app.ListToolP.isNull());
  Settle();
  EXPECT_EQ(Preferences::pListToolPanelXYWH, Preferences::PanelFrame({80, 90, 320, 280}));
  EXPECT_EQ(Preferences::pListToolKind, 1);

  QAction* item = app.MenuItem(QStringLiteral("WindowListToolPanel"));
  EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
  item->trigger();
  ASSERT_FALSE(app.ListToolP.isNull());
  EXPECT_NE(app.ListToolP.data(), panel);
  EXPECT_EQ(app.ListToolP->geometry(), QRect(80, 90, 320, 280));
  EXPECT_EQ(app.ListToolP->Kind(), 1);
  // Its own close button ends it as well.
  app.ListToolP->close();
  EXPECT_TRUE(app.ListToolP.isNull());
  Settle();
}

TEST_F(ListToolAppTest, SearchNumbersCountOnIndependentlyOfTheWindows) {
  App& app = MakeApp();
  app.createNewWindow();
  app.createNewWindow();
  EXPECT_EQ(app.NextListToolNumber(), 1);
  EXPECT_EQ(app.NextListToolNumber(), 2);
  EXPECT_EQ(app.WindowCounter(), 2);
}

TEST_F(ListToolAppTest, FrameAndKindSurviveARestart) {
  ProvideResources({"tx", "spot"});
  ProvideResources(AllDatabases());
  ProvideFont(true);
  {
    App& app = MakeApp();
    ASSERT_TRUE(app.Start());
    app.ShowListToolPanel();
    ASSERT_FALSE(app.ListToolP.isNull());
    app.ListToolP->setGeometry(110, 120, 290, 330);
    app.ListToolP->SetKind(2);
    app.Close();  // quitting with the panel open
    Settle();
  }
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
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

}  // namespace
