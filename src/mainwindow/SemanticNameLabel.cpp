#include "mainwindow/SemanticNameLabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <utility>

#include "shared/StringEx.h"

namespace {

int WidestLine(const QStringList& lines, const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : lines)
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

QFont OfPixelSize(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  return font;
}

int PixelSizeOf(const QFont& font) {
  if (font.pixelSize() > 0) return font.pixelSize();
  return QFontMetrics(font).height();
}

// One line as shown against the line it stands for: the shown line keeps a
// head and a tail of the whole one and puts an ellipsis between them.
class ElidedLine {
 public:
  ElidedLine(const QString& shown, const QString& whole)
      : shownLength_(int(shown.size())), wholeLength_(int(whole.size())) {
    const int shorter = std::min(shownLength_, wholeLength_);
    while (head_ < shorter && shown[head_] == whole[head_]) ++head_;
    while (tail_ < shorter - head_ &&
           shown[shownLength_ - 1 - tail_] == whole[wholeLength_ - 1 - tail_]) {
      ++tail_;
    }
  }

  // A position of the shown line as a position of the whole one; a position
  // inside the ellipsis takes in all it hides, from either side.
  int SelectionStart(int shownPosition) const { return Map(shownPosition, head_); }
  int SelectionEnd(int shownPosition) const {
    return Map(shownPosition, wholeLength_ - tail_);
  }

 private:
  int Map(int shownPosition, int insideEllipsis) const {
    if (shownPosition <= head_) return shownPosition;
    if (shownPosition >= shownLength_ - tail_) {
      return wholeLength_ - (shownLength_ - shownPosition);
    }
    return insideEllipsis;
  }

  int shownLength_;
  int wholeLength_;
  int head_ = 0;
  int tail_ = 0;
};

// A position of the joined text as its line and the position within it.
std::pair<int, int> LineAndColumn(const QStringList& lines, int position) {
  int line = 0;
  while (line + 1 < lines.size() && position > lines[line].size()) {
    position -= int(lines[line].size()) + 1;
    ++line;
  }
  return {line, std::clamp(position, 0, int(lines[line].size()))};
}

int JoinedPosition(const QStringList& lines, int line, int column) {
  int position = column;
  for (int i = 0; i < line; ++i) position += int(lines[i].size()) + 1;
  return position;
}

}  // namespace

QString SemanticNameLabel::WholeOfSelection(const QString& shown, const QString& whole,
                                            int start, int length) {
  const QStringList shownLines = shown.split(QLatin1Char('\n'));
  const QStringList wholeLines = whole.split(QLatin1Char('\n'));
  if (shownLines.size() != wholeLines.size() || start < 0 || length <= 0) {
    return shown.mid(start, length);
  }
  const auto [firstLine, firstColumn] = LineAndColumn(shownLines, start);
  const auto [lastLine, lastColumn] = LineAndColumn(shownLines, start + length);
  const int from = JoinedPosition(wholeLines, firstLine,
                                  ElidedLine(shownLines[firstLine], wholeLines[firstLine])
                                      .SelectionStart(firstColumn));
  const int to = JoinedPosition(
      wholeLines, lastLine,
      ElidedLine(shownLines[lastLine], wholeLines[lastLine]).SelectionEnd(lastColumn));
  return whole.mid(from, std::max(0, to - from));
}

SemanticNameLabel::Fit SemanticNameLabel::FitLines(const QStringList& lines,
                                                   const QFont& design, int width) {
  const int designSize = PixelSizeOf(design);
  const int smallest = std::min(designSize, kMinimumPixelSize);
  for (int size = designSize; size >= smallest; --size) {
    if (WidestLine(lines, OfPixelSize(design, size)) <= width)
      return {size, lines, false};
  }
  Fit fit{smallest, {}, false};
  const QFontMetrics metrics(OfPixelSize(design, smallest));
  for (const QString& line : lines) {
    const QString shown = metrics.elidedText(line, Qt::ElideMiddle, width);
    fit.elided = fit.elided || shown != line;
    fit.lines.append(shown);
  }
  return fit;
}

SemanticNameLabel::SemanticNameLabel(QWidget* parent) : QLabel(parent), design_(font()) {
  // Names come from the table: never read as markup.
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

void SemanticNameLabel::SetDesignFont(const QFont& font) {
  design_ = font;
  setFont(font);
  Refit();
}

void SemanticNameLabel::ShowText(const QString& text) {
  whole_ = text;
  Refit();
}

void SemanticNameLabel::Refit() {
  if (whole_.isEmpty()) {
    setFont(design_);
    setToolTip(QString());
    clear();
    return;
  }
  const int width = contentsRect().width() - 2 * margin();
  const Fit fit = FitLines(whole_.split(QLatin1Char('\n')), design_, width);
  setFont(OfPixelSize(design_, fit.pixelSize));
  setText(fit.lines.join(QLatin1Char('\n')));
  setToolTip(fit.elided ? StringEx::PlainToolTip(whole_) : QString());
}

QString SemanticNameLabel::SelectedWholeText() const {
  if (!hasSelectedText()) return QString();
  return WholeOfSelection(text(), whole_, selectionStart(), int(selectedText().size()));
}

// Qt's own menu for a selectable label copies the text as shown, ellipsis
// and all; this one has the same two items and copies the whole name.
void SemanticNameLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(
      QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
      [this] { QGuiApplication::clipboard()->setText(SelectedWholeText()); });
  copy->setEnabled(hasSelectedText());
  QAction* selectAll =
      menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"),
                     this, [this] { setSelection(0, int(text().size())); });
  selectAll->setEnabled(!text().isEmpty());
  menu.exec(event->globalPos());
  event->accept();
}

// The copy key too: Qt's label would copy the text as shown.
void SemanticNameLabel::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && hasSelectedText()) {
    QGuiApplication::clipboard()->setText(SelectedWholeText());
    event->accept();
    return;
  }
  QLabel::keyPressEvent(event);
}

// A selection made with the mouse is also the X11 primary selection, which a
// middle click pastes: it gives the whole name as well.
void SemanticNameLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection() && hasSelectedText()) {
    clipboard->setText(SelectedWholeText(), QClipboard::Selection);
  }
}
