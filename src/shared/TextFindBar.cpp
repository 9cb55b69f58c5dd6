/*
 * Searches a text area and provides the bar that drives the search. Edits in the search line, its
 * keys and the previous and next buttons all go through Search. Search asks TextFind::Find for a
 * match from the editor's current selection and, when there is one, selects it and scrolls to it.
 * The bar starts hidden; Open shows it and focuses the line, Close hides it and gives the focus
 * back to the editor.
 */
#include "shared/TextFindBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>

namespace TextFind {

QTextCursor Find(const QTextDocument* document, const QTextCursor& selection,
                 const QString& text, Direction direction) {
  // With no document or an empty search text nothing is found, so clearing the line leaves the
  // editor's selection as it was.
  if (!document || text.isEmpty()) return {};
  const bool backward = direction == Direction::Previous;
  const QTextDocument::FindFlags flags =
      backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  // With "abc" selected at 10 to 13, Next searches from 13, while Incremental and Previous search
  // from 10. An incremental search can therefore match the selection itself again as it grows.
  int from = selection.selectionEnd();
  if (direction == Direction::Incremental) from = selection.selectionStart();
  if (backward) from = selection.selectionStart();
  QTextCursor found = document->find(text, from, flags);
  if (!found.isNull()) return found;
  // Wrap around to the other end of the document.
  const int end = document->characterCount() - 1;
  return document->find(text, backward ? end : 0, flags);
}

}  // namespace TextFind

TextFindBar::TextFindBar(QPlainTextEdit* editor, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      line_(new QLineEdit(this)),
      previous_(new QToolButton(this)),
      next_(new QToolButton(this)),
      close_(new QToolButton(this)) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  line_->setClearButtonEnabled(true);
  previous_->setArrowType(Qt::LeftArrow);
  next_->setArrowType(Qt::RightArrow);
  close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close_->setAutoRaise(true);
  layout->addWidget(line_, 1);
  layout->addWidget(previous_);
  layout->addWidget(next_);
  layout->addWidget(close_);
  // The filter sees the line's keys first, so Return, Escape and Ctrl+F are handled by the bar
  // before the line edit can use them.
  line_->installEventFilter(this);
  connect(line_, &QLineEdit::textEdited, this,
          [this] { Search(TextFind::Direction::Incremental); });
  connect(previous_, &QToolButton::clicked, this, &TextFindBar::FindPrevious);
  connect(next_, &QToolButton::clicked, this, &TextFindBar::FindNext);
  connect(close_, &QToolButton::clicked, this, &TextFindBar::Close);
  hide();
}

void TextFindBar::Open() {
  show();
  line_->setFocus(Qt::ShortcutFocusReason);
  line_->selectAll();
}

void TextFindBar::Close() {
  hide();
  // The focus moves back before closed is emitted, so receivers already find the editor focused.
  editor_->setFocus(Qt::OtherFocusReason);
  emit closed();
}

QString TextFindBar::SearchText() const { return line_->text(); }

void TextFindBar::SetSearchText(const QString& text) {
  line_->setText(text);
  // setText does not emit textEdited, so a text set here would not search on its own; the search
  // is run directly.
  Search(TextFind::Direction::Incremental);
}

bool TextFindBar::FindNext() { return Search(TextFind::Direction::Next); }

bool TextFindBar::FindPrevious() { return Search(TextFind::Direction::Previous); }

bool TextFindBar::Search(TextFind::Direction direction) {
  const QTextCursor found = TextFind::Find(editor_->document(), editor_->textCursor(),
                                           line_->text(), direction);
  // A failed search leaves the editor's cursor and selection untouched.
  if (found.isNull()) return false;
  editor_->setTextCursor(found);
  editor_->ensureCursorVisible();
  return true;
}

bool TextFindBar::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+F in the search line selects what it holds, as opening the bar does;
  // claimed before shortcuts are looked up, like the text area's own Ctrl+F.
  if (watched == line_ && event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Find)) {
    // Accepting the override stops Ctrl+F from firing a window shortcut and lets it arrive as the
    // KeyPress handled below.
    event->accept();
    return true;
  }
  if (watched == line_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Find)) {
      line_->selectAll();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      Close();
      return true;
    }
    // Both the main Return key and the keypad Enter key search; Shift reverses the direction.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers().testFlag(Qt::ShiftModifier))
        FindPrevious();
      else
        FindNext();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
