/*
 * Drives a document window's search through to what the user sees: the glyph list, title, count,
 * CID and name labels, glyph view, the information panel and the popup on a selected row. SetUp
 * starts the application on the shipped databases and opens one window. TearDown closes every
 * window and the panel and flushes deferred deletes before the base class tears down. Expected
 * panel text comes from InfoText::Compose on the same row's CMap cell, so the panel is compared
 * with the composer rather than fixed strings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QThread>

#include "app/AppTestEnvironment.h"
#include "glyphdb/EAW.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/IVS.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/UnicodeName.h"
#include "mainwindow/CIDSearch.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphBrowser.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphView.h"
#include "mainwindow/InfoText.h"
#include "panels/InfoPanel.h"
#include "shared/TextArea.h"

namespace {

// The road of a search on the shipped databases and the stand-in reference
// font: a document window, its list, glyph view, labels and the panel.
class SearchRoadTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ProvideResources(AllDatabases() + QStringList{"tx", "spot"});
    StartOnShippedData();
    // A fatal failure inside StartOnShippedData only ends that helper, so SetUp returns here
    // itself and gtest skips the test body.
    if (HasFatalFailure()) return;
    window_ = app_->createNewWindow();
  }

  void TearDown() override {
    // The chooser is static, so clearing it keeps one test's lambda, which may capture that test's
    // locals, from running in the next.
    GlyphBrowser::SetPopupChooserForTesting(nullptr);
    for (DocumentWindow* w : app_->GetAllWindow1()) w->close();
    if (!app_->InfoP.isNull()) app_->InfoP->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppTest::TearDown();
  }

  GlyphList* List() const { return window_->glyphList(); }

  QStringList CIDs() const {
    QStringList cids;
    for (int r = 0; r < List()->RowCount(); ++r) cids << List()->CellTextAt(r, 0);
    return cids;
  }

  QString SelectedCID() const {
    const int row = List()->SelectedRowIndex();
    return row < 0 ? QString() : List()->CellTextAt(row, 0);
  }

  // Runs events until the panel is open (or closed), as the "i" button's
  // one-shot timer leaves it.
  void WaitForPanel(bool open) {
    // Polls for at most 2000 ms, each turn running events for 5 ms and sleeping 1 ms, because the
    // button opens or closes the panel from a timer.
    QElapsedTimer clock;
    clock.start();
    while (app_->InfoP.isNull() == open && clock.elapsed() < 2000) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(1);
    }
  }

  // The panel opened the way the "i" button opens it.
  InfoPanel* OpenPanel() {
    window_->infoButton()->click();
    WaitForPanel(true);
    return app_->InfoP.data();
  }

  QString ExpectedText(const QString& cid, bool skipAalt) const {
    // A linear scan for the row showing cid, whose CMap cell gives the composer the same data the
    // panel reads.
    const int row = [&] {
      for (int r = 0; r < List()->RowCount(); ++r) {
        if (List()->CellTextAt(r, 0) == cid) return r;
      }
      return -1;
    }();
    return InfoText::Compose(cid, List()->CellTextAt(row, GlyphList::CMap), skipAalt,
                             InfoText::DatabaseLookups());
  }

  DocumentWindow* window_ = nullptr;
};

TEST_F(SearchRoadTest, CIDSearchListsTheCIDAndItsRelativesSortedAndSelected) {
  // Surrounding and inner spaces and the escaped characters are accepted; the title shows the CID
  // the input is read as.
  window_->PressedSearchFieldCID(QString::fromUtf8(" \xEF\xBC\x91\xEF\xBC\x91 25 "));
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("CID+1125"));
  const QStringList cids = CIDs();
  ASSERT_GT(cids.size(), 1);
  EXPECT_TRUE(cids.contains(QStringLiteral("1125")));
  // Strictly increasing numbers mean the list is sorted numerically and holds no duplicates; the
  // set size checks the latter again.
  for (qsizetype i = 1; i < cids.size(); ++i)
    EXPECT_LT(cids[i - 1].toInt(), cids[i].toInt());
  EXPECT_EQ(cids.size(), QSet<QString>(cids.begin(), cids.end()).size());
  // Every listed relative is one the walk took and the table holds.
  for (const QString& cid :
       CIDSearch::RelationWalk("1125", CIDSearch::DatabaseSources())) {
    // A CID the walk reaches is listed exactly when the AJ1 table has a row for it.
    EXPECT_EQ(cids.contains(cid), InfoDB::FindDatabaseRowWithCID(cid).has_value())
        << cid.toStdString();
  }
  EXPECT_EQ(SelectedCID(), QStringLiteral("1125"));
  EXPECT_EQ(window_->countLabel()->text(), QString::number(cids.size()));
  EXPECT_EQ(window_->cidLabel()->text(), QStringLiteral("CID+1125"));
  EXPECT_TRUE(window_->cidLabel()->isEnabled());
  // The name label holds two lines, one of them carrying the semantic name.
  EXPECT_EQ(window_->nameLabel()->text().count(QLatin1Char('\n')), 1);
  EXPECT_TRUE(window_->nameLabel()->text().contains(QStringLiteral("Semantic: ")));
  EXPECT_EQ(window_->glyphView()->GID(), 1125);
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

// The longest semantic name of the collection and its vrt2 line: both lines
// whole, each on one line inside the label, above the list.
TEST_F(SearchRoadTest, TheLongestNameStaysWholeInTheLabel) {
  window_->PressedSearchFieldCID(QStringLiteral("16707"));
  ASSERT_EQ(SelectedCID(), QStringLiteral("16707"));
  QLabel* label = window_->nameLabel();
  EXPECT_EQ(
      label->text(),
      QStringLiteral(
          "Semantic: ProportionalRot.RomanSupp.greaterthanequivalent\n(CID+15904)"));
  // Each line must fit the label's width and two line spacings its height, so nothing is elided or
  // wrapped, and the label must end above the list.
  const QFontMetrics metrics(label->font());
  for (const QString& line : label->text().split(u'\n'))
    EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width());
  EXPECT_LE(2 * metrics.lineSpacing(), label->contentsRect().height());
  EXPECT_LE(label->geometry().bottom(), List()->geometry().top());
}

TEST_F(SearchRoadTest, InputThatIsNoCIDListsNothingButTitlesTheWindow) {
  // Only a bare decimal CID found in the table lists rows: a prefix, a leading zero or an unknown
  // number still titles the window with the input and counts 0, while blank input leaves it
  // Unsearched with no count.
  const struct {
    const char* input;
    const char* title;
    const char* count;
  } cases[] = {{"CID+1125", "CID+CID+1125", "0"},
               {"01125", "CID+01125", "0"},
               {"99999", "CID+99999", "0"},
               {"   ", "Unsearched", ""}};
  for (const auto& c : cases) {
    window_->PressedSearchFieldCID(QString::fromLatin1(c.input));
    EXPECT_EQ(window_->windowTitle(), QString::fromLatin1(c.title)) << c.input;
    EXPECT_EQ(window_->countLabel()->text(), QString::fromLatin1(c.count)) << c.input;
    EXPECT_EQ(List()->RowCount(), 0) << c.input;
    EXPECT_EQ(window_->glyphView()->GID(), -1) << c.input;
  }
}

TEST_F(SearchRoadTest, DeselectingEmptiesTheLabelsAndTheView) {
  window_->PressedSearchFieldCID(QStringLiteral("1125"));
  // Index -1 clears the selection, which must empty and disable both labels and clear the view.
  List()->SetSelectedRowIndex(-1);
  EXPECT_EQ(window_->glyphView()->GID(), -1);
  EXPECT_TRUE(window_->cidLabel()->text().isEmpty());
  EXPECT_FALSE(window_->cidLabel()->isEnabled());
  EXPECT_TRUE(window_->nameLabel()->text().isEmpty());
  EXPECT_FALSE(window_->nameLabel()->isEnabled());
}

TEST_F(SearchRoadTest, OpeningThePanelComposesAtOnceAndSelectionsFollow) {
  window_->PressedSearchFieldCID(QStringLiteral("1125"));
  InfoPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->w(), window_);
  // The panel matches the composer for the selected row under the panel's current skip-aalt
  // setting.
  EXPECT_EQ(panel->Text(), ExpectedText("1125", panel->IsSkipAALT()));
  EXPECT_TRUE(panel->Text().contains(QStringLiteral("CMap: UniJIS2004-H")));

  // Skip aalt re-composes through the feeding window's selection.
  panel->skipAaltBox()->setChecked(!panel->IsSkipAALT());
  EXPECT_EQ(panel->Text(), ExpectedText("1125", panel->IsSkipAALT()));

  // Lock keeps the text through selections; unlocking shows the current row.
  const QString locked = panel->Text();
  panel->lockBox()->setChecked(true);
  // Selecting the last row would change an unlocked panel; a locked one keeps its text.
  List()->SetSelectedRowIndex(List()->RowCount() - 1);
  EXPECT_EQ(panel->Text(), locked);
  const QString last = SelectedCID();
  panel->lockBox()->setChecked(false);
  // Unlocking composes the row selected meanwhile, not the one shown when the lock was set.
  EXPECT_EQ(panel->Text(), ExpectedText(last, panel->IsSkipAALT()));

  // A reset before a search empties even a locked panel.
  panel->lockBox()->setChecked(true);
  // "abc" is no CID, so the search resets the window and empties the panel despite the lock.
  window_->PressedSearchFieldCID(QStringLiteral("abc"));
  EXPECT_TRUE(panel->Text().isEmpty());
}

TEST_F(SearchRoadTest, PanelClosesAndReopensWithItsFrameAndSkipAalt) {
  window_->PressedSearchFieldCID(QStringLiteral("1125"));
  InfoPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  panel->skipAaltBox()->setChecked(false);
  panel->lockBox()->setChecked(true);
  // setGeometry sets the size without the frame, so the stored width and height must be 310 and
  // 420.
  panel->setGeometry(120, 130, 310, 420);
  window_->infoButton()->click();  // the toggle closes it
  WaitForPanel(false);
  ASSERT_TRUE(app_->InfoP.isNull());
  // Closing stores skip aalt and the frame in the preferences; the lock is not kept, as the
  // reopened panel shows.
  EXPECT_FALSE(Preferences::pIsSkipAALT);
  EXPECT_EQ(Preferences::pInfoPanelXYWH[2], 310);
  EXPECT_EQ(Preferences::pInfoPanelXYWH[3], 420);

  panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsSkipAALT());
  EXPECT_FALSE(panel->IsLocked());
  EXPECT_EQ(panel->size(), QSize(310, 420));
  EXPECT_EQ(panel->Text(), ExpectedText("1125", false));
}

TEST_F(SearchRoadTest, AClosedFeedingWindowCountsAsNone) {
  window_->PressedSearchFieldCID(QStringLiteral("1125"));
  InfoPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  const QString text = panel->Text();
  window_->close();
  // Closing the window clears the panel's feeding window at once, before deferred deletion.
  EXPECT_EQ(panel->w(), nullptr);
  // With no feeding window, neither toggling skip aalt nor unlocking changes the text, both before
  // and after deferred deletion.
  panel->skipAaltBox()->setChecked(!panel->IsSkipAALT());
  panel->lockBox()->setChecked(true);
  EXPECT_EQ(panel->Text(), text);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  panel->lockBox()->setChecked(false);
  EXPECT_EQ(panel->Text(), text);
}

TEST_F(SearchRoadTest, PopupOpensANewWindowOnTheSelectedCID) {
  window_->PressedSearchFieldCID(QStringLiteral("1125"));
  List()->SetSelectedRowIndex(0);
  const QString cid = SelectedCID();
  QString caption;
  // The chooser stands in for showing the popup: it receives the built menu, records the first
  // item's caption and returns the action to run, nullptr for none.
  GlyphBrowser::SetPopupChooserForTesting([&](QMenu& menu) -> QAction* {
    caption = menu.actions().value(0)->text();
    return nullptr;
  });
  emit List()->DoublePressed();
  EXPECT_EQ(caption, QStringLiteral("Find CID+") + cid);
  EXPECT_EQ(app_->GetAllWindow1().size(), 1);

  GlyphBrowser::SetPopupChooserForTesting(
      [](QMenu& menu) { return menu.actions().value(0); });
  // A context-menu request raises the same popup; choosing its first item opens a second window
  // searched on the selected CID, while the first keeps its title and selection.
  emit List()->ContextMenuRequested();
  const QList<DocumentWindow*> windows = app_->GetAllWindow1();
  ASSERT_EQ(windows.size(), 2);
  EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("CID+") + cid);
  EXPECT_EQ(
      windows[1]->glyphList()->CellTextAt(windows[1]->glyphList()->SelectedRowIndex(), 0),
      cid);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("CID+1125"));
  EXPECT_EQ(SelectedCID(), cid);

  // Without a selected row there is no popup.
  List()->SetSelectedRowIndex(-1);
  caption.clear();
  GlyphBrowser::SetPopupChooserForTesting([&](QMenu& menu) -> QAction* {
    caption = menu.actions().value(0)->text();
    return nullptr;
  });
  emit List()->DoublePressed();
  // Without a selected row the chooser is never called, so the caption stays empty.
  EXPECT_TRUE(caption.isEmpty());
}

TEST(GlyphBrowserTest, PopupCaptionFollowsTheLanguageCode) {
  // The caption's form depends only on the language code.
  EXPECT_EQ(GlyphBrowser::PopupCaption("1125", "en"), QStringLiteral("Find CID+1125"));
  EXPECT_EQ(GlyphBrowser::PopupCaption("1125", "ja"),
            QString::fromUtf8("CID+1125 \xE3\x82\x92\xE6\xA4\x9C\xE7\xB4\xA2"));
}

// Which relatives are listed never depends on how the database answers: the
// reverse lookup answers in the GSUB table's row order.
TEST_F(SearchRoadTest, ReverseRelationsComeInTableRowOrder) {
  Sqlite::Connection db;
  ASSERT_TRUE(db.Open(Resource("GSUB.sqlite"), Sqlite::OpenMode::ReadOnly));
  // Each CID is looked up with LIKE between colons in cidfind, ordered by rowid, as the expected
  // answer.
  for (const char* cid : {"1125", "1", "14", "7887", "13706"}) {
    Sqlite::Statement query(
        db,
        QStringLiteral(
            "SELECT cid FROM GSUB WHERE cidfind LIKE '%:' || ?1 || ':%' ORDER BY rowid"));
    query.BindText(1, QString::fromLatin1(cid));
    QStringList expected;
    while (query.Step() == Sqlite::StepResult::Row) expected << query.ColumnText(0);
    EXPECT_EQ(GSUB::FindALLCIDInGSUBWithCID(QString::fromLatin1(cid)), expected) << cid;
  }
}

}  // namespace

namespace {

// Every search of the window takes input.
TEST_F(SearchRoadTest, EverySearchTakesInput) {
  // Object names of the search controls; each must be found and enabled.
  const QStringList searches = {"PopupMenu1",   "PopupMenu2",       "SearchFieldCID",
                                "SearchField2", "SearchField3",     "SearchField4",
                                "SearchField5", "CheckBoxAddGlyphs"};
  for (const QString& name : searches) {
    QWidget* control = window_->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    EXPECT_TRUE(control->isEnabled()) << name.toStdString();
  }
}

}  // namespace
