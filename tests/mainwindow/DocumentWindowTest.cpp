#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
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

// The label is selectable: a copy of it gives the name as it is, not the
// elided line with its ellipsis, through the label's own menu and for a part
// of a line that takes in the ellipsis.
TEST_F(DocumentWindowTest, CopyingTheSemanticNameLabelGivesTheWholeName) {
  DocumentWindow* window = host_.CreateNewWindow();
  SemanticNameLabel* label = window->nameLabel();
  const QString name = QStringLiteral("a") + QString(150, u'x') +
                       QStringLiteral("MIDDLE") + QString(150, u'y') + u'z';
  const QString whole = QStringLiteral("Semantic: ") + name + QStringLiteral("\n(CID+1)");
  label->ShowText(whole);
  label->setEnabled(true);
  ASSERT_NE(label->text(), whole);
  ASSERT_FALSE(label->text().contains(QStringLiteral("MIDDLE")));

  label->setSelection(0, int(label->text().size()));
  QGuiApplication::clipboard()->clear();
  // The menu runs its own loop: its Copy is chosen from inside it.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QStringLiteral("&Copy"))) action->trigger();
    }
    menu->close();
  });
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                              label->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(label, &menuEvent);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);

  // The copy key, which a selectable label takes itself.
  QGuiApplication::clipboard()->clear();
  QTest::keySequence(label, QKeySequence::Copy);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);

  // A part of the elided line: the ellipsis stands for all it hides. The
  // name's x run begins at 11; the shown tail holds the last y's.
  const QString shown = label->text();
  const int inHead = 15;
  const int firstShownY = int(shown.indexOf(u'y'));
  const int shownYs = int(shown.count(u'y'));
  ASSERT_EQ(shown.mid(11, inHead + 2 - 11), QString(inHead + 2 - 11, u'x'));
  const struct {
    int start;
    int length;
    QString copied;
  } cases[] = {
      {0, 9, "Semantic:"},                    // inside the head
      {int(shown.size()) - 7, 7, "(CID+1)"},  // the line that fits
      {inHead, firstShownY + 1 - inHead,      // head, ellipsis and tail
       QString(161 - inHead, u'x') + "MIDDLE" + QString(151 - shownYs, u'y')},
      {10, int(shown.size()) - 10 - 8, name},            // the name
      {10, int(shown.size()) - 10, name + "\n(CID+1)"},  // across the lines
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.copied.left(20).toStdString());
    EXPECT_EQ(SemanticNameLabel::WholeOfSelection(shown, whole, c.start, c.length),
              c.copied);
    label->setSelection(c.start, c.length);
    EXPECT_EQ(label->SelectedWholeText(), c.copied);
  }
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
