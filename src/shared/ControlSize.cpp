/*
 * Records a control size as one of Qt's Mac size attributes on a widget, and gives a check box
 * that carries the small size from construction.
 */
#include "shared/ControlSize.h"

namespace ControlSize {

void setControlSize(QWidget* control, NSControlSize size) {
  if (!control) return;
  // The three attributes are cleared first so that only the one chosen below stays set.
  control->setAttribute(Qt::WA_MacSmallSize, false);
  control->setAttribute(Qt::WA_MacMiniSize, false);
  control->setAttribute(Qt::WA_MacNormalSize, false);
  switch (size) {
    case NSControlSize::Small:
      control->setAttribute(Qt::WA_MacSmallSize);
      break;
    case NSControlSize::Mini:
      control->setAttribute(Qt::WA_MacMiniSize);
      break;
    case NSControlSize::Regular:
    // Large shares the normal attribute.
    case NSControlSize::Large:
      control->setAttribute(Qt::WA_MacNormalSize);
      break;
  }
}

CheckBoxSmall::CheckBoxSmall(QWidget* parent) : QCheckBox(parent) {
  setControlSize(this, NSControlSize::Small);
}

CheckBoxSmall::CheckBoxSmall(const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
  setControlSize(this, NSControlSize::Small);
}

}  // namespace ControlSize
