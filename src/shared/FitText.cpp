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

void Place(QWidget* control, const QRect& design) {
  if (control == nullptr) return;
  control->setGeometry(Grown(design, Needed(control, design.width())));
}

}  // namespace FitText
