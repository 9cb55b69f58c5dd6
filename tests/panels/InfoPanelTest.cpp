/*
 * Checks InfoPanel's initial design, its layout after resizing, how its Lock and Skip aalt boxes
 * call back into the window that feeds it, and what it stores in Preferences on close. FakeFeed
 * plays that feeding window and records each row the panel asks it to reselect.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "mainwindow/InfoPanelFeed.h"
#include "panels/InfoPanel.h"
#include "shared/Preferences.h"
#include "shared/TextArea.h"

namespace {

// A feeding window that records what the panel asks of it.
class FakeFeed : public QWidget, public InfoPanelFeed {
 public:
  int FeedSelectedRowIndex() const override { return selected; }
  void FeedReselectRow(int row) override { reselected << row; }
  void SetInfoToPanel() override {}

  // A value of -1 means no row is selected.
  int selected = -1;
  QList<int> reselected;
};

class InfoPanelTest : public ::testing::Test {
 protected:
  // Preferences are reset before and after each test, since closing a panel writes to them.
  void SetUp() override { Preferences::ResetForTesting(); }
  void TearDown() override { Preferences::ResetForTesting(); }
};

TEST_F(InfoPanelTest, DesignOfANewPanel) {
  InfoPanel panel;
  EXPECT_EQ(panel.windowTitle(), QStringLiteral("Info"));
  EXPECT_TRUE(panel.windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(panel.size(), QSize(300, 400));
  EXPECT_EQ(panel.minimumSize(), QSize(200, 150));
  EXPECT_TRUE(panel.infoText()->isReadOnly());
  EXPECT_FALSE(panel.infoText()->LineWraps());
  EXPECT_EQ(panel.skipAaltBox()->text(), QStringLiteral("Skip aalt"));
  EXPECT_EQ(panel.lockBox()->text(), QStringLiteral("Lock"));
  EXPECT_FALSE(panel.IsLocked());
  EXPECT_EQ(panel.w(), nullptr);
}

TEST_F(InfoPanelTest, ResizingGrowsTheTextAndKeepsTheBoxesBottomLeft) {
  InfoPanel panel;
  panel.resize(500, 600);
  panel.show();
  // The text fills the width and all but the bottom 20 pixels, where both boxes sit.
  EXPECT_EQ(panel.infoText()->geometry(), QRect(0, 0, 500, 580));
  EXPECT_EQ(panel.lockBox()->geometry().topLeft(), QPoint(7, 580));
  EXPECT_EQ(panel.skipAaltBox()->geometry().topLeft(), QPoint(63, 580));
}

TEST_F(InfoPanelTest, BoxesReselectTheFeedingWindowsRowOrEmptyTheText) {
  InfoPanel panel;
  panel.SetText(QStringLiteral("old"));
  // Toggling a box while there is no feed empties the text.
  panel.lockBox()->setChecked(true);  // no feeding window yet
  EXPECT_TRUE(panel.Text().isEmpty());

  FakeFeed feed;
  feed.show();
  panel.SetFeed(&feed);
  EXPECT_EQ(panel.w(), &feed);
  panel.SetText(QStringLiteral("old"));
  panel.skipAaltBox()->setChecked(false);  // no row selected: emptied
  EXPECT_TRUE(panel.Text().isEmpty());
  EXPECT_TRUE(feed.reselected.isEmpty());

  feed.selected = 4;
  panel.skipAaltBox()->setChecked(true);
  panel.lockBox()->setChecked(false);
  // Each box toggle with a selected row asks the feed to reselect that row, once per toggle.
  EXPECT_EQ(feed.reselected, QList<int>({4, 4}));
}

TEST_F(InfoPanelTest, AClosedFeedingWindowIsNoFeed) {
  InfoPanel panel;
  auto* feed = new FakeFeed;
  feed->selected = 2;
  feed->show();
  panel.SetFeed(feed);
  // Once its feeding window closes, the panel drops it and leaves the text as it is, unlike the
  // no-feed case, which empties it.
  feed->close();
  panel.SetText(QStringLiteral("kept"));
  panel.lockBox()->setChecked(true);
  EXPECT_EQ(panel.w(), nullptr);
  EXPECT_TRUE(feed->reselected.isEmpty());
  EXPECT_EQ(panel.Text(), QStringLiteral("kept"));
  // After the closed window is deleted, toggling again must not reach it and must keep the text.
  delete feed;
  panel.lockBox()->setChecked(false);
  EXPECT_EQ(panel.Text(), QStringLiteral("kept"));
}

TEST_F(InfoPanelTest, ClosingStoresTheFrameAndSkipAalt) {
  auto* panel = new InfoPanel;
  panel->setGeometry(40, 50, 320, 410);
  panel->skipAaltBox()->setChecked(true);
  panel->show();
  panel->close();
  // Only the stored width, the height and the skip flag are checked here.
  EXPECT_EQ(Preferences::pInfoPanelXYWH[2], 320);
  EXPECT_EQ(Preferences::pInfoPanelXYWH[3], 410);
  EXPECT_TRUE(Preferences::pIsSkipAALT);
}

}  // namespace
