#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QTableView>

#include "AppTestEnvironment.h"
#include "app/WindowMenuItem.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "platform/ScreenArea.h"

namespace {

// The window list without a start-up: the Window menu's fixed items noted as
// the Open event notes them, nothing connected. The screen is 1600 x 1000,
// room for the sizes the tests give their windows.
class WindowListTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ScreenArea::SetMainAvailableForTesting(kScreen);
    App& app = MakeApp();
    app.windowMenuDefaultUbound = 9;
  }
  void TearDown() override {
    AppTest::TearDown();
    ScreenArea::SetMainAvailableForTesting(std::nullopt);
  }
  static constexpr QRect kScreen{0, 0, 1600, 1000};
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

// A title made from a pasted 300-digit search: the window keeps all of it,
// its entry is elided so that the Window menu stays narrower than half a
// 1600-wide screen.
TEST_F(WindowListTest, LongTitlesAreElidedInTheWindowMenuOnly) {
  DocumentWindow* window = app().createNewWindow();
  const QString digits = QString::fromLatin1("1234567890").repeated(30);
  window->setWindowTitle(digits);
  app().RefreshWindowMenuTitle();
  WindowMenuItem* entry = app().DocumentEntries().first();
  EXPECT_EQ(window->windowTitle(), digits);
  EXPECT_EQ(entry->Title(), digits);
  EXPECT_EQ(entry->text(), digits.left(30) + QChar(0x2026) + digits.right(29));
  EXPECT_EQ(entry->toolTip(), digits);
  EXPECT_LT(MainMenuBar::Instance().Menu("WindowMenu")->sizeHint().width(), 800);
}

// Notes where each document window is when it is first shown: a window
// manager frames and places a window at that size, and a size set later
// reaches the window only after that placement.
class FirstShowRecorder : public QObject {
 public:
  FirstShowRecorder() { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !shown.contains(watched)) {
      if (auto* window = qobject_cast<DocumentWindow*>(watched)) {
        shown.insert(watched, window->geometry());
      }
    }
    return false;
  }
  QHash<QObject*, QRect> shown;
};

// A base size kept from a larger monitor: the window opens inside the screen's
// available area, its list and count label on the screen. It is shown at
// that size from the start; only its frame may take a little off afterwards.
TEST_F(WindowListTest, ANewWindowOpensInsideTheScreen) {
  FirstShowRecorder shows;
  Preferences::pBaseWinWidth = 5000;
  Preferences::pBaseWinHeight = 4000;
  DocumentWindow* first = app().createNewWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(shows.shown.contains(first));
  const QRect shown = shows.shown.value(first);
  EXPECT_TRUE(kScreen.contains(shown)) << shown.width() << "x" << shown.height();
  EXPECT_LE(first->width(), shown.width());
  EXPECT_LE(first->height(), shown.height());
  EXPECT_TRUE(kScreen.contains(first->frameGeometry()));
  // The next one takes that size and cascades, still inside.
  DocumentWindow* second = app().createNewWindow();
  QCoreApplication::processEvents();
  EXPECT_EQ(second->ContentSize(), first->ContentSize());
  EXPECT_TRUE(kScreen.contains(second->frameGeometry()))
      << second->frameGeometry().x() << "," << second->frameGeometry().y();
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
