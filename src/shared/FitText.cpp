/*
 * Computes the frame a control needs for its whole text and applies it. Place and Fit take the
 * size from Needed. PlaceLines takes it from a line count. Both grow the design frame through
 * Grown.
 */
#include "shared/FitText.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace FitText {

QRect Grown(const QRect& design, const QSize& needed) {
  return {design.left(), design.top(), std::max(design.width(), needed.width()),
          std::max(design.height(), needed.height())};
}

QSize Needed(const QWidget* control, int designWidth) {
  if (const auto* label = qobject_cast<const QLabel*>(control);
      label != nullptr && label->wordWrap()) {
    // A wrapping label keeps its width and takes the lines its text needs.
    return {designWidth, label->heightForWidth(designWidth)};
  }
  return control->sizeHint();
}

void Place(QWidget* control, const QRect& design, Grow grow) {
  if (control == nullptr) return;
  QSize needed = Needed(control, design.width());
  // A zero width makes Grown keep the design width, so only the height can grow.
  if (grow == Grow::HeightOnly) needed.setWidth(0);
  control->setGeometry(Grown(design, needed));
}

void Fit(QWidget* control, Grow grow) {
  if (control == nullptr) return;
  // The current geometry serves as the design, so repeated calls never shrink a control that has
  // already grown.
  Place(control, control->geometry(), grow);
}

void PlaceLines(QLabel* label, const QRect& design, int lines) {
  if (label == nullptr) return;
  const QMargins margins = label->contentsMargins();
  // For example, two lines at a line spacing of 15, zero contents margins and margin() 2 give 2*15
  // + 0 + 0 + 2*2 = 34.
  const int height = lines * label->fontMetrics().lineSpacing() + margins.top() +
                     margins.bottom() + 2 * label->margin();
  label->setGeometry(Grown(design, {0, height}));
}

}  // namespace FitText
