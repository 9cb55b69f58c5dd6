#include "mainwindow/SemanticNameLabel.h"

#include <QFontMetrics>
#include <algorithm>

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

}  // namespace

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
  setToolTip(fit.elided ? whole_ : QString());
}
