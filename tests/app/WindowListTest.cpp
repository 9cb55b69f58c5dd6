#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTableView>

#include "AppTestEnvironment.h"
#include "app/WindowMenuItem.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"

namespace {

// The window list without a start-up: the Window menu's fixed items noted as
// the Open event notes them, nothing connected.
class WindowListTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    App& app = MakeApp();
    app.windowMenuDefaultUbound = 9;
  }
  App& app() { return *app_; }

  QStringList EntryTitles() const {
    QStringList titles;
    for (WindowMenuItem* entry : app_->DocumentEntries()) titles << entry->Title();
    return titles;
  }

  // Closes a window as its close button would, and lets deferred deletes run.
  static void CloseWindow(DocumentWindow* window) {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(WindowListTest, NewWindowsAreCountedTitledAndListedWithTheFrontOneMarked) {
  DocumentWindow* first = app().createNewWindow();
  EXPECT_EQ(first->ContentSize(), QSize(680, 600));
  EXPECT_EQ(first->windowTitle(), "Unsearched");
  DocumentWindow* second = app().createNewWindow();
  EXPECT_EQ(second->windowTitle(), "Unsearched 2");
  EXPECT_EQ(EntryTitles(), QStringList({"Unsearched", "Unsearched 2"}));
  EXPECT_EQ(app().GetAllWindow1(), QList<DocumentWindow*>({first, second}));
  EXPECT_EQ(app().w.data(), second);
  EXPECT_EQ(app().FrontmostWindow1(), second);

  const QList<WindowMenuItem*> entries = app().DocumentEntries();
  EXPECT_EQ(entries[0]->CurrentMark(), WindowMenuItem::Mark::None);
  EXPECT_FALSE(entries[0]->isCheckable());
  EXPECT_EQ(entries[1]->CurrentMark(), WindowMenuItem::Mark::Selection);
  EXPECT_TRUE(entries[1]->isChecked());

  // Bringing the first to the front moves the mark.
  entries[0]->trigger();
  app().setWindowMenuStateImage();
  EXPECT_EQ(app().FrontmostWindow1(), first);
  EXPECT_EQ(entries[0]->CurrentMark(), WindowMenuItem::Mark::Selection);
  EXPECT_EQ(entries[1]->CurrentMark(), WindowMenuItem::Mark::None);

  // A minimised window shows the diamond.
  second->showMinimized();
  app().setWindowMenuStateImage();
  EXPECT_EQ(entries[1]->CurrentMark(), WindowMenuItem::Mark::Diamond);
}

TEST_F(WindowListTest, NewWindowTakesTheFrontWindowsSizeOrTheBaseSize) {
  DocumentWindow* first = app().createNewWindow();
  DocumentWindow* second = app().createNewWindow();
  second->SetContentSize(QSize(900, 700));
  EXPECT_EQ(app().createNewWindow()->ContentSize(), QSize(900, 700));

  // Closing one of several leaves the base size alone.
  CloseWindow(first);
  EXPECT_EQ(Preferences::pBaseWinWidth, 680);
  EXPECT_EQ(Preferences::pBaseWinHeight, 600);
}

TEST_F(WindowListTest, TheLastWindowClosingStoresItsSizeAndEndsTheApplication) {
  DocumentWindow* only = app().createNewWindow();
  only->SetContentSize(QSize(800, 550));
  CloseWindow(only);
  EXPECT_EQ(Preferences::pBaseWinWidth, 800);
  EXPECT_EQ(Preferences::pBaseWinHeight, 550);
  EXPECT_TRUE(app().DocumentEntries().isEmpty());
  EXPECT_TRUE(app().IsClosed());
  // The closed window is gone for everyone that pointed at it.
  EXPECT_TRUE(app().w.isNull());
}

// Quitting closes no window by itself, yet the next run opens at the size
// the user left: the window in front gives it, the others do not.
TEST_F(WindowListTest, QuittingStoresTheFrontWindowsSizeForTheNextRun) {
  Preferences::Read([] {});
  DocumentWindow* back = app().createNewWindow();
  DocumentWindow* front = app().createNewWindow();
  back->SetContentSize(QSize(700, 520));
  front->SetContentSize(QSize(800, 700));
  ASSERT_EQ(app().FrontmostWindow1(), front);
  app().Close();

  // The next run reads it back.
  Preferences::ResetForTesting();
  Preferences::Read([] {});
  EXPECT_EQ(Preferences::pBaseWinWidth, 800);
  EXPECT_EQ(Preferences::pBaseWinHeight, 700);
}

TEST_F(WindowListTest, ClosingTheSecondOfThreeKeepsOrderAndTheCountGoesOn) {
  DocumentWindow* first = app().createNewWindow();
  DocumentWindow* second = app().createNewWindow();
  DocumentWindow* third = app().createNewWindow();
  CloseWindow(second);
  EXPECT_EQ(app().GetAllWindow1(), QList<DocumentWindow*>({first, third}));
  // The window now in front is marked without waiting for an activation.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(app().DocumentEntries().last()->CurrentMark(),
            WindowMenuItem::Mark::Selection);
  CloseWindow(third);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(app().DocumentEntries().first()->CurrentMark(),
            WindowMenuItem::Mark::Selection);
  EXPECT_FALSE(app().DocumentEntries().first()->isCheckable() &&
               !app().DocumentEntries().first()->isChecked());
  third = app().createNewWindow();
  EXPECT_EQ(EntryTitles(), QStringList({"Unsearched", "Unsearched 4"}));
  EXPECT_FALSE(app().IsClosed());
  EXPECT_EQ(app().createNewWindow()->windowTitle(), "Unsearched 5");
  // A reset takes the counter of its moment.
  first->Initialize(DocumentWindow::Keep::Nothing);
  EXPECT_EQ(first->windowTitle(), "Unsearched 5");
  EXPECT_EQ(EntryTitles().first(), "Unsearched 5");
}

TEST_F(WindowListTest, AWindowWithoutAnEntryIsNotClosed) {
  app().createNewWindow();
  QWidget panel;
  panel.show();
  app().closeThisWindow(&panel);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(app().DocumentEntries().size(), 1);
}

TEST_F(WindowListTest, EntriesShowTitlesLiterally) {
  DocumentWindow* window = app().createNewWindow();
  window->setWindowTitle("R&D");
  app().RefreshWindowMenuTitle();
  WindowMenuItem* entry = app().DocumentEntries().first();
  EXPECT_EQ(entry->Title(), "R&D");
  EXPECT_EQ(entry->text(), "R&&D");
}

TEST_F(WindowListTest, DefaultSizeSetsThePreferenceAndTheFrontWindow) {
  MainMenuBar& bar = MainMenuBar::Instance();
  bar.Dispatch(bar.Item("DefaultSize", 0));
  EXPECT_EQ(Preferences::pListSize, 11);
  bar.Dispatch(bar.Item("DefaultSize", 9));
  EXPECT_EQ(Preferences::pListSize, 20);
  // With no window only the setting changed; the next window takes it.
  DocumentWindow* first = app().createNewWindow();
  EXPECT_EQ(first->glyphList()->FontSize(), 20);
  EXPECT_EQ(bar.Item("ListSizeNow")->text(), "20 pt");
  DocumentWindow* second = app().createNewWindow();
  bar.Dispatch(bar.Item("DefaultSize", 4));
  EXPECT_EQ(second->glyphList()->FontSize(), 15);
  EXPECT_EQ(first->glyphList()->FontSize(), 20);
}

TEST_F(WindowListTest, ItemsAreDispatchedByNameAndEnabledOnlyWhenServed) {
  MainMenuBar& bar = MainMenuBar::Instance();
  bar.Item("FileNew")->trigger();
  ASSERT_EQ(app().GetAllWindow1().size(), 1);
  DocumentWindow* window = app().GetAllWindow1().first();
  window->SetListSize(11);
  bar.RunEnablingPass();
  // Application and window handlers bound by name.
  EXPECT_TRUE(bar.Item("FileNew")->isEnabled());
  EXPECT_TRUE(bar.Item("ViewSwitchDarkMode")->isEnabled());
  EXPECT_TRUE(bar.Item("ListBigger")->isEnabled());
  EXPECT_FALSE(bar.Item("ListSmaller")->isEnabled());
  EXPECT_FALSE(bar.Item("ListSizeNow")->isEnabled());
  // Commands nobody serves stay disabled.
  EXPECT_FALSE(bar.Item("FileExportPNG")->isEnabled());
  EXPECT_FALSE(bar.Item("GlyphListExportCIDOnly")->isEnabled());
  EXPECT_TRUE(bar.Item("FileQuit")->isEnabled());

  bar.Item("ListBigger")->trigger();
  EXPECT_EQ(window->glyphList()->FontSize(), 12);
  EXPECT_EQ(Preferences::pListSize, 11);
  window->SetListSize(20);
  bar.RunEnablingPass();
  EXPECT_FALSE(bar.Item("ListBigger")->isEnabled());
  EXPECT_TRUE(bar.Item("ListSmaller")->isEnabled());

  const bool dark = Preferences::pUseDarkMode;
  bar.Item("ViewSwitchDarkMode")->trigger();
  EXPECT_EQ(Preferences::pUseDarkMode, !dark);

  // Closing through the File menu's system action closes the front window.
  bar.RunEnablingPass();
  EXPECT_TRUE(bar.Item("FileClose")->isEnabled());
  bar.Dispatch(bar.Item("FileClose"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(app().GetAllWindow1().isEmpty());
}

TEST_F(WindowListTest, NewWindowControlsStartUnsearched) {
  Preferences::pGlyphsVerInfo = "3.2";
  DocumentWindow* window = app().createNewWindow();
  EXPECT_EQ(window->glyphList()->RowCount(), 0);
  EXPECT_EQ(window->glyphList()->HeaderAt(6), "Glyphs 3.2");
  EXPECT_FALSE(window->cidLabel()->isEnabled());
  EXPECT_TRUE(window->countLabel()->text().isEmpty());
  EXPECT_EQ(window->glyphList()->geometry(), QRect(-1, 232, 682, 348));
  EXPECT_EQ(window->countLabel()->geometry(), QRect(8, 581, 100, 17));
  window->SetContentSize(QSize(800, 700));
  EXPECT_EQ(window->glyphList()->geometry(), QRect(-1, 232, 802, 448));
  EXPECT_EQ(window->countLabel()->geometry(), QRect(8, 681, 100, 17));
}

}  // namespace
