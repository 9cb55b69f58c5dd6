/*
 * Drives the text area and its find bar with synthetic key events and direct calls, then checks
 * the text, the undo stack, the selection, the layout and the scroll bars. Type sends each
 * character as a key press with no key code, so it arrives as typed text; Press sends one key with
 * modifiers, as a shortcut or a command key. Tests that check geometry or layout show the widget
 * and process events first, so sizes and layouts are current.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "shared/TextArea.h"
#include "shared/TextFindBar.h"

namespace {

void Type(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    // Key code 0 with the character as the event's text makes each press an insertion of that
    // character.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
  }
}

void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
}

TEST(TextAreaTest, ReplacementsAreUndoneLikeTyping) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"1\n2\n3", "100\n200"},
      {"1\n2\n3", ""},
      {"", "inserted"},
  };
  for (const auto& c : cases) {
    TextArea area;
    area.setPlainText(c.before);
    int changes = 0;
    // Connected after setPlainText, so only the replacement's changes are counted.
    QObject::connect(&area, &TextArea::textChanged, [&] { ++changes; });
    // The cases cover replacing text with shorter text, replacing it with nothing and filling an
    // empty area; each must be one undo step.
    area.SetSolvedText(c.after);
    EXPECT_EQ(area.SolvedText(), c.after);
    EXPECT_GE(changes, 1) << "a change is reported";
    area.undo();
    EXPECT_EQ(area.SolvedText(), c.before) << "one undo step brings the old text back";
    area.redo();
    EXPECT_EQ(area.SolvedText(), c.after);
  }
}

TEST(TextAreaTest, BreakUndoStartsANewUndoStepForTheNextTyping) {
  for (const bool broken : {false, true}) {
    TextArea area;
    Type(&area, "abc");
    // Without a break, "abc" and "def" merge into one undo step and undo empties the area; with a
    // break, undo removes only "def".
    if (broken) area.BreakUndo();
    Type(&area, "def");
    ASSERT_EQ(area.SolvedText(), "abcdef");
    area.undo();
    EXPECT_EQ(area.SolvedText(), broken ? "abc" : "") << "broken=" << broken;
  }
}

TEST(TextAreaTest, SelectionReplacementAndInsertion) {
  TextArea area;
  area.setPlainText("CID 123 end");
  QTextCursor cursor = area.textCursor();
  cursor.setPosition(4);
  // Positions 4 to 7 of "CID 123 end" select "123".
  cursor.setPosition(7, QTextCursor::KeepAnchor);
  area.setTextCursor(cursor);
  EXPECT_EQ(area.SolvedSelText(), "123");
  area.SetSolvedSelText("4567");
  EXPECT_EQ(area.SolvedText(), "CID 4567 end");
  area.undo();
  EXPECT_EQ(area.SolvedText(), "CID 123 end");

  // setPosition without KeepAnchor moves the anchor too, leaving no selection.
  cursor.setPosition(0);  // no selection: insert at the insertion point
  area.setTextCursor(cursor);
  area.SetSolvedSelText(">");
  EXPECT_EQ(area.SolvedText(), ">CID 123 end");
  area.SolvedSelectAll();
  EXPECT_EQ(area.SolvedSelText(), ">CID 123 end");
}

TEST(TextAreaTest, TypedTextStaysAsTyped) {
  TextArea area;
  area.show();
  // Dashes, straight quotes and "teh" must not be replaced by typographic or corrected forms.
  Type(&area, "a--b \"q\" teh");
  EXPECT_EQ(area.SolvedText(), "a--b \"q\" teh");
}

TEST(TextAreaTest, LineWrapModes) {
  TextArea area;
  area.resize(200, 150);
  area.SetFixedPitchFont(11);
  // 300 fixed-pitch characters at size 11 are far wider than the 200-pixel area.
  area.setPlainText(QString(300, QLatin1Char('x')) + "\nshort");
  area.show();
  QApplication::processEvents();

  area.SetLineWrap(false);
  QApplication::processEvents();
  EXPECT_FALSE(area.LineWraps());
  EXPECT_EQ(area.document()->firstBlock().layout()->lineCount(), 1);
  EXPECT_TRUE(area.horizontalScrollBar()->isVisible());
  EXPECT_GT(area.horizontalScrollBar()->maximum(), 0);

  area.SetLineWrap(true);
  QApplication::processEvents();
  EXPECT_TRUE(area.LineWraps());
  EXPECT_GT(area.document()->firstBlock().layout()->lineCount(), 1);
  EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
}

TEST(TextAreaTest, InsetsAndFonts) {
  TextArea area;
  area.resize(200, 150);
  area.show();
  const QRect inner = area.contentsRect();
  const QRect view = area.viewport()->geometry();
  // The viewport is inset 3 pixels at the sides and 10 at the top and bottom of the contents
  // rectangle.
  EXPECT_EQ(view.left() - inner.left(), 3);
  EXPECT_EQ(inner.right() - view.right(), 3);
  EXPECT_EQ(view.top() - inner.top(), 10);
  EXPECT_EQ(inner.bottom() - view.bottom(), 10);

  area.SetFixedPitchFont(13);
  EXPECT_EQ(area.GetFontSize(), 13);
  // The system's monospace face, behind a Japanese one where one is installed.
  const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  // Either the font is the fixed face itself, or it lists that face among its families behind
  // another.
  EXPECT_TRUE(area.font().family() == fixed || area.font().families().contains(fixed))
      << area.font().families().join(',').toStdString();
  area.SetSystemFont(12);
  EXPECT_EQ(area.GetFontSize(), 12);
}

TEST(TextAreaTest, FindBarSearchesIncrementallyForwardAndBack) {
  TextArea area;
  area.resize(300, 200);
  // Case-insensitive matches of "abc" start at 0, at 4 ("Abc") and at 9, inside "xabc", which
  // begins at 8 after the newline at 7.
  area.setPlainText("abc Abc\nxabc");
  // The bar is kept visible so its left edge can be compared with the find bar's right edge.
  area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area.show();
  area.setFocus();
  QApplication::processEvents();
  Press(&area, Qt::Key_F, Qt::ControlModifier);
  TextFindBar* bar = area.FindBar();
  ASSERT_TRUE(bar->isVisible()) << "Ctrl+F opens the find bar";
  const QRect view = area.viewport()->geometry();
  EXPECT_GE(view.top(), bar->geometry().bottom()) << "the bar does not cover the text";
  const QScrollBar* scroll = area.verticalScrollBar();
  EXPECT_LT(bar->geometry().right(), scroll->mapTo(&area, QPoint(0, 0)).x())
      << "the scroll bar leaves the bar's buttons free";

  auto* line = bar->findChild<QLineEdit*>();
  ASSERT_TRUE(line);
  // The first match is selected while typing; adding "c" keeps it at 0.
  Type(line, "ab");
  EXPECT_EQ(area.textCursor().selectionStart(), 0);
  Type(line, "c");
  EXPECT_EQ(area.textCursor().selectionStart(), 0) << "the match grows in place";
  // Return steps 0 → 4 → 9 and then wraps to 0; Shift+Return steps back from 0 and wraps to 9.
  Press(line, Qt::Key_Return);
  EXPECT_EQ(area.textCursor().selectionStart(), 4) << "letter case is ignored";
  Press(line, Qt::Key_Return);
  EXPECT_EQ(area.textCursor().selectionStart(), 9);
  Press(line, Qt::Key_Return);
  EXPECT_EQ(area.textCursor().selectionStart(), 0) << "wraps around";
  Press(line, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(area.textCursor().selectionStart(), 9) << "previous wraps too";
  bar->SetSearchText("none");
  EXPECT_EQ(area.textCursor().selectionStart(), 9) << "no match leaves the selection";
  Press(line, Qt::Key_Escape);
  EXPECT_FALSE(bar->isVisible());
  // Closing the bar gives the viewport back its usual top inset of 10.
  EXPECT_EQ(area.viewport()->geometry().top() - area.contentsRect().top(), 10);
}

// A long list (the List Tool writes up to a million lines) shows at once and
// stays one undo step: only the lines that come into view are laid out.
TEST(TextAreaTest, ALongListIsLaidOutOnlyWhereItIsShown) {
  QStringList lines;
  // 200000 lines of upper-case hexadecimal, 0 to 30D3F.
  for (int i = 0; i < 200000; ++i) lines << QString::number(i, 16).toUpper();
  TextArea area;
  area.resize(282, 350);
  area.SetFixedPitchFont(11);
  area.SetLineWrap(false);
  // The old text is the one that the single undo at the end must bring back.
  area.setPlainText("0-30D3F");
  area.show();
  QApplication::processEvents();

  // Replaced in one call; processing events lets the visible part be laid out.
  area.SetSolvedText(lines.join(QLatin1Char('\n')));
  QApplication::processEvents();
  QTextDocument* document = area.document();
  EXPECT_EQ(document->blockCount(), 200000);
  EXPECT_EQ(document->findBlockByNumber(100000).layout()->lineCount(), 0)
      << "a line out of view waits until it is shown";
  EXPECT_EQ(area.verticalScrollBar()->value(), area.verticalScrollBar()->maximum())
      << "the insertion point after the new text is in view";
  // The scroll range covers every line even though most are not laid out.
  EXPECT_GT(area.verticalScrollBar()->maximum(), 199000) << "every line can be reached";
  EXPECT_GT(document->lastBlock().layout()->lineCount(), 0);

  area.undo();
  EXPECT_EQ(area.SolvedText(), "0-30D3F");
}
}  // namespace
