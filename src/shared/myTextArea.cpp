#include "shared/myTextArea.h"

#include <QAction>
#include <QFontDatabase>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <cmath>

#include "shared/TextFindBar.h"

myTextArea::myTextArea(QWidget* parent)
    : QTextEdit(parent), findBar_(new TextFindBar(this, this)) {
  // The insets are viewport margins rather than document margins, which a new
  // plain text would reset; the widget paints them in the text's colour.
  document()->setDocumentMargin(0);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  SetMargin(10, 3);
  FindSetting();
  turnOffAutomatic();
  connect(findBar_, &TextFindBar::closed, this, &myTextArea::UpdateMargins);
}

void myTextArea::FindSetting() {
  auto* find = new QAction(this);
  find->setShortcut(QKeySequence::Find);
  find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(find, &QAction::triggered, this, &myTextArea::ShowFindBar);
  addAction(find);
}

void myTextArea::turnOffAutomatic() {
  // Qt's text edit substitutes and corrects nothing by itself; only pasted
  // rich text would change what the user gets, so paste stays plain.
  setAcceptRichText(false);
}

void myTextArea::SolvedSelectAll() { selectAll(); }

void myTextArea::BreakUndo() {
  // The document joins consecutive typing into one undo step only while it
  // counts as modified, so clearing that flag ends the current step. Nothing
  // here reads the flag otherwise; the next edit sets it again.
  document()->setModified(false);
}

void myTextArea::SetMargin(double vertical, double horizontal) {
  vertical_ = static_cast<int>(std::lround(vertical));
  horizontal_ = static_cast<int>(std::lround(horizontal));
  UpdateMargins();
}

void myTextArea::UpdateMargins() {
  const int bar = findBar_->isHidden() ? 0 : findBar_->sizeHint().height();
  setViewportMargins(horizontal_, vertical_ + bar, horizontal_, vertical_);
  const QRect inside = contentsRect();
  findBar_->setGeometry(inside.left(), inside.top(), inside.width(), bar);
}

void myTextArea::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  UpdateMargins();
}

void myTextArea::SetFontPanelMenu(bool) {}

void myTextArea::SetFontWithName(const QString& family, double size) {
  QFont f(family);
  f.setPixelSize(static_cast<int>(std::lround(size)));
  setFont(f);
}

void myTextArea::SetSystemFont(double size) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  f.setPixelSize(static_cast<int>(std::lround(size)));
  setFont(f);
}

void myTextArea::SetFixedPitchFont(double size) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPixelSize(static_cast<int>(std::lround(size)));
  setFont(f);
}

double myTextArea::GetFontSize() const { return font().pixelSize(); }

void myTextArea::SetLineWrap(bool wrap) {
  setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  viewport()->update();
}

bool myTextArea::LineWraps() const { return lineWrapMode() != QTextEdit::NoWrap; }

QString myTextArea::SolvedText() const { return toPlainText(); }

void myTextArea::SetSolvedText(const QString& text) {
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

QString myTextArea::SolvedSelText() const {
  // Qt separates selected paragraphs by U+2029; the text has line feeds.
  return textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                             QLatin1Char('\n'));
}

void myTextArea::SetSolvedSelText(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  setTextCursor(cursor);
}

void myTextArea::ShowFindBar() {
  findBar_->Open();
  UpdateMargins();
}
