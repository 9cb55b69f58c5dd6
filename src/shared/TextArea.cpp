#include "shared/TextArea.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <cmath>

#include "platform/FontLookup.h"
#include "shared/TextFindBar.h"

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent), findBar_(new TextFindBar(this, this)) {
  // The insets are viewport margins rather than document margins, which a new
  // plain text would reset; the widget paints them in the text's colour.
  document()->setDocumentMargin(0);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  SetMargin(10, 3);
  // Qt's plain text edit substitutes and corrects nothing by itself and
  // pastes only plain text: there is no automatic editing to switch off.
  connect(findBar_, &TextFindBar::closed, this, &TextArea::UpdateMargins);
}

bool TextArea::event(QEvent* event) {
  // Ctrl+F belongs to the focused text area: claimed before shortcuts are
  // looked up, so the Find menu item's shortcut never competes with it (the
  // menu item itself opens the same bar through the action router).
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Find)) {
    event->accept();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Find)) {
    ShowFindBar();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TextArea::SolvedSelectAll() { selectAll(); }

void TextArea::BreakUndo() {
  // The document joins consecutive typing into one undo step only while it
  // counts as modified, so clearing that flag ends the current step. Nothing
  // here reads the flag otherwise; the next edit sets it again.
  document()->setModified(false);
}

void TextArea::SetMargin(double vertical, double horizontal) {
  vertical_ = static_cast<int>(std::lround(vertical));
  horizontal_ = static_cast<int>(std::lround(horizontal));
  UpdateMargins();
}

void TextArea::UpdateMargins() {
  const int bar = findBar_->isHidden() ? 0 : findBar_->sizeHint().height();
  setViewportMargins(horizontal_, vertical_ + bar, horizontal_, vertical_);
  PlaceFindBar();
}

void TextArea::PlaceFindBar() {
  // Above the text and as wide as it with its side insets, so that a vertical
  // scroll bar, which runs the whole height, leaves the bar's buttons free.
  const int bar = findBar_->isHidden() ? 0 : findBar_->sizeHint().height();
  const QRect inside = contentsRect();
  const int right = qMin(inside.right(), viewport()->geometry().right() + horizontal_);
  findBar_->setGeometry(inside.left(), inside.top(), right - inside.left() + 1, bar);
}

void TextArea::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  UpdateMargins();
}

bool TextArea::viewportEvent(QEvent* event) {
  // The viewport narrows and widens as the vertical scroll bar comes and goes.
  if (event->type() == QEvent::Resize) PlaceFindBar();
  return QPlainTextEdit::viewportEvent(event);
}

void TextArea::SetFontPanelMenu(bool) {}

void TextArea::SetFontWithName(const QString& family, double size) {
  QFont f(family);
  f.setPixelSize(static_cast<int>(std::lround(size)));
  setFont(f);
}

void TextArea::SetSystemFont(double size) {
  // The application's font: the interface font with its Japanese face behind.
  QFont f = QApplication::font();
  f.setPixelSize(static_cast<int>(std::lround(size)));
  setFont(f);
}

void TextArea::SetFixedPitchFont(double size) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The system's monospace face rarely covers Japanese, and the fallback for
  // kanji and kana is then not twice its width: columns would not line up.
  if (const QString japanese = FontLookup::JapaneseMonospaceFamily();
      !japanese.isEmpty()) {
    f.setFamilies({japanese, f.family()});
  }
  f.setPixelSize(static_cast<int>(std::lround(size)));
  setFont(f);
}

double TextArea::GetFontSize() const { return font().pixelSize(); }

void TextArea::SetLineWrap(bool wrap) {
  setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  viewport()->update();
}

bool TextArea::LineWraps() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

QString TextArea::SolvedText() const { return toPlainText(); }

void TextArea::SetSolvedText(const QString& text) {
  // One edit block: the old text goes and the new one comes as a single step
  // of the user's Undo (setPlainText would empty the undo history instead).
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  cursor.insertText(text);
  cursor.endEditBlock();
  setTextCursor(cursor);
}

QString TextArea::SolvedSelText() const {
  // Qt separates selected paragraphs by U+2029; the text has line feeds.
  return textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                             QLatin1Char('\n'));
}

void TextArea::SetSolvedSelText(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  setTextCursor(cursor);
}

void TextArea::ShowFindBar() {
  findBar_->Open();
  UpdateMargins();
}
