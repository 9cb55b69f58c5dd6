#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/FakeDocumentHost.h"
#include "common/ScriptedDialogs.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphView.h"
#include "shared/ControlSize.h"
#include "shared/Preferences.h"
#include "shared/SearchField.h"

namespace {

class DocumentWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Preferences::ResetForTesting(); }
  void TearDown() override { Preferences::ResetForTesting(); }

  ScriptedDialogs dialogs_;  // selections look glyphs up without a database
  FakeDocumentHost host_;
};

GlyphRow Row(const QString& cid, const QString& name = QString()) {
  GlyphRow row;
  row.cid = cid;
  row.sup = QStringLiteral("0");
  row.w = QStringLiteral("full");
  row.h = QStringLiteral("full");
  row.name = name;
  return row;
}

// Every control keeps its design name, so that it can be found by it.
TEST_F(DocumentWindowTest, ControlsAreFoundByTheirDesignNames) {
  DocumentWindow* window = host_.CreateNewWindow();
  const QList<std::pair<const char*, QObject*>> controls = {
      {"GlyphView", window->glyphView()},
      {"ListBox1", window->glyphList()},
      {"PopupMenu1", window->supplementPopup()},
      {"PopupMenu2", window->cidListPopup()},
      {"SearchFieldCID", window->cidField()},
      {"SearchField2", window->codePointField()},
      {"SearchField3", window->characterField()},
      {"SearchField5", window->gsubField()},
      {"SearchField4", window->nameField()},
      {"CheckBoxAddGlyphs", window->addGlyphsBox()},
      {"CheckBoxReflectAllVORG", window->reflectAllVorgBox()},
      {"LabelCID", window->cidLabel()},
      {"LabelInfo", window->nameLabel()},
      {"LabelCount", window->countLabel()},
      {"PushButton1", window->infoButton()},
      {"PushButton2", window->listToolButton()},
      {"ShowInfoPanelTimer", window->infoPanelTimer()},
  };
  for (const auto& [name, control] : controls) {
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(window->findChild<QObject*>(QString::fromLatin1(name)), control) << name;
  }
}

// Each line of the semantic-name label stays on one line inside the label:
// a long name is shown whole in a smaller font; one too long even for the
// smallest font is elided in its middle, with the whole text as tooltip.
TEST_F(DocumentWindowTest, TheSemanticNameLabelKeepsEachLineInsideIt) {
  DocumentWindow* window = host_.CreateNewWindow();
  SemanticNameLabel* label = window->nameLabel();
  const int designSize = label->font().pixelSize();
  const QString huge = QStringLiteral("Semantic: a") + QString(200, u'x') + u'z';
  const struct {
    QString text;
    bool smaller;
    bool elided;
  } cases[] = {
      {"\nSemantic: Kana.Hiragana.a", false, false},
      {"Semantic: ProportionalRot.RomanSupp.greaterthanequivalent\n(CID+15904)", true,
       false},
      {huge + "\n(CID+1)", true, true},
      {"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.left(40).toStdString());
    label->ShowText(c.text);
    const QFontMetrics metrics(label->font());
    const QStringList shown = label->text().split(u'\n');
    EXPECT_EQ(shown.size(), c.text.split(u'\n').size());
    for (const QString& line : shown)
      EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width());
    EXPECT_LE(shown.size() * metrics.lineSpacing(), label->contentsRect().height());
    EXPECT_EQ(label->font().pixelSize() < designSize, c.smaller);
    EXPECT_GE(label->font().pixelSize(), SemanticNameLabel::kMinimumPixelSize);
    EXPECT_EQ(label->text() != c.text, c.elided);
    EXPECT_EQ(label->toolTip(), c.elided ? c.text : QString());
    EXPECT_EQ(label->WholeText(), c.text);
  }
  // The elided line keeps both its ends.
  label->ShowText(huge);
  EXPECT_TRUE(label->text().startsWith(QStringLiteral("Semantic: a")));
  EXPECT_TRUE(label->text().endsWith(u'z'));
}

TEST_F(DocumentWindowTest, TheHostCountsAndTitlesWindows) {
  DocumentWindow* first = host_.CreateNewWindow();
  DocumentWindow* second = host_.CreateNewWindow();
  EXPECT_EQ(host_.counter, 2);
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Unsearched"));
  EXPECT_EQ(second->windowTitle(), QStringLiteral("Unsearched 2"));
  EXPECT_EQ(host_.DocumentWindows(), QList<DocumentWindow*>({first, second}));
}

// The one way a search shows its rows: sorted and selected as asked, titled
// with the count, and the typed rows kept beside the cells.
TEST_F(DocumentWindowTest, ShowResultSortsSelectsAndTitles) {
  DocumentWindow* window = host_.CreateNewWindow();
  ResultView view;
  view.sort = true;
  view.select = [](const GlyphRow& row) { return row.cid == QStringLiteral("20"); };
  view.title = QStringLiteral("CID+20");
  window->ShowResult({Row("100", "c"), Row("20", "b"), Row("3", "a")}, view);

  GlyphList* list = window->glyphList();
  EXPECT_EQ(list->RowCount(), 3);
  EXPECT_EQ(list->RowAt(0).cid, QStringLiteral("3"));
  EXPECT_EQ(list->RowAt(2).name, QStringLiteral("c"));
  EXPECT_EQ(list->SelectedRowIndex(), 1);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("CID+20"));
  EXPECT_EQ(window->countLabel()->text(), QStringLiteral("3"));

  // Unsorted, nothing selected, no title: the reset's title and no count.
  window->Initialize(DocumentWindow::Keep::Nothing);
  window->ShowResult({Row("100"), Row("20")}, ResultView{});
  EXPECT_EQ(list->RowAt(0).cid, QStringLiteral("100"));
  EXPECT_EQ(list->SelectedRowIndex(), -1);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Unsearched"));
  EXPECT_TRUE(window->countLabel()->text().isEmpty());
}

TEST_F(DocumentWindowTest, SemanticNamesAreRewrittenInEveryRowOfTheCid) {
  DocumentWindow* window = host_.CreateNewWindow();
  ResultView view;
  view.sort = true;
  window->ShowResult({Row("843", "old"), Row("7", "x"), Row("843", "old")}, view);
  GlyphList* list = window->glyphList();
  list->SetSemanticName(QStringLiteral("843"), QStringLiteral("new"));
  for (int row = 0; row < list->RowCount(); ++row) {
    const bool edited = list->RowAt(row).cid == QStringLiteral("843");
    const QString expected = edited ? QStringLiteral("new") : QStringLiteral("x");
    EXPECT_EQ(list->RowAt(row).name, expected);
    EXPECT_EQ(list->CellTextAt(row, GlyphList::SemanticName), expected);
  }
  EXPECT_EQ(list->RowsInOrder().size(), 3);
}

// Tab and Shift+Tab leave the list for the neighbours in the window's tab
// order, as from every other control, and leave the selection alone.
TEST_F(DocumentWindowTest, TabLeavesTheListForTheNextControl) {
  DocumentWindow* window = host_.CreateNewWindow();
  ResultView view;
  view.select = [](const GlyphRow& row) { return row.cid == QStringLiteral("7"); };
  window->ShowResult({Row("7", "a"), Row("8", "b")}, view);
  GlyphList* list = window->glyphList();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QWidget* next;
  } cases[] = {{Qt::Key_Tab, Qt::NoModifier, window->infoButton()},
               {Qt::Key_Backtab, Qt::ShiftModifier, window->nameField()}};
  for (const auto& c : cases) {
    list->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(window->focusWidget(), list);
    QTest::keyClick(list, c.key, c.modifiers);
    EXPECT_EQ(window->focusWidget(), c.next) << c.key;
    EXPECT_EQ(list->SelectedRowIndex(), 0) << c.key;
  }
}

}  // namespace
